#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/backend/sdl/SdlDrawer.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;

namespace {

constexpr int kSide = 64;
constexpr std::size_t kRowBytes = kSide * 4;

// A picture red in its top half and blue in its bottom half, so a band never sent shows.
std::shared_ptr<Texture> TwoHalves() {
    std::vector<std::uint8_t> rgba(kRowBytes * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* p = &rgba[y * kRowBytes + x * 4];
            p[0] = y < kSide / 2 ? 255 : 0;
            p[2] = y < kSide / 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    return std::make_shared<Texture>(kSide, kSide, std::move(rgba), "halves");
}

// A software renderer of its own and a camera one unit to the pixel, so the picture fills it.
class UploadBandsTest : public ::testing::Test {
protected:
    UploadBandsTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        GameObject* eye = GameObject::Create("Camera");
        eye->SetPosition({0, 0, -100});
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(kSide / 2.0f);
    }
    ~UploadBandsTest() override {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Draws the picture over the whole frame and reads back the colour at the top and the bottom.
    void DrawAndRead(const Texture& texture, std::uint8_t top[3], std::uint8_t bottom[3]) {
        const float h = kSide / 2.0f;
        const Rgba8 white{255, 255, 255, 255};
        const DrawList::Vertex corners[4] = {
            {-h, h, 0, 0, white}, {h, h, 1, 0, white}, {h, -h, 1, 1, white}, {-h, -h, 0, 1, white}};
        DrawList list;
        list.AddQuad(&texture, 0, 0.0f, corners);
        list.Sort();
        drawer->Draw(list, camera, kSide, kSide);
        std::vector<std::uint8_t> rgb;
        ASSERT_TRUE(drawer->ReadPixels(kSide, kSide, rgb));
        const std::size_t mid = kSide / 2 * 3;
        std::copy_n(&rgb[(8 * kSide) * 3 + mid], 3, top);
        std::copy_n(&rgb[((kSide - 8) * kSide) * 3 + mid], 3, bottom);
    }

    Bench bench{kSide, kSide};  // the engine the camera's object lives in
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlDrawer> drawer = std::make_unique<SdlDrawer>(renderer);
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(UploadBandsTest, APictureLargerThanTheBudgetGoesUpInBandsOfWholeRows) {
    ASSERT_TRUE(renderer);
    auto texture = TwoHalves();
    // 16 rows a call: four calls for 64 rows, the last one completes it.
    const std::size_t budget = 16 * kRowBytes;
    EXPECT_FALSE(drawer->Prepare(*texture, budget));
    EXPECT_FALSE(drawer->Prepare(*texture, budget));
    EXPECT_FALSE(drawer->Prepare(*texture, budget));
    EXPECT_TRUE(drawer->Prepare(*texture, budget));
    EXPECT_TRUE(drawer->Prepare(*texture, budget)) << "up to date: nothing more to send";
    std::uint8_t top[3], bottom[3];
    DrawAndRead(*texture, top, bottom);
    EXPECT_EQ(top[0], 255);
    EXPECT_EQ(bottom[2], 255);
    EXPECT_EQ(bottom[0], 0);
    // A budget under one row still sends a row a call; none at all sends the whole picture.
    auto other = TwoHalves();
    EXPECT_FALSE(drawer->Prepare(*other, 1));
    EXPECT_TRUE(drawer->Prepare(*other));
}

TEST_F(UploadBandsTest, ADrawBeforeTheLastBandSendsTheRestAtOnce) {
    ASSERT_TRUE(renderer);
    auto texture = TwoHalves();
    ASSERT_FALSE(drawer->Prepare(*texture, 16 * kRowBytes));  // only the top quarter is there
    std::uint8_t top[3], bottom[3];
    DrawAndRead(*texture, top, bottom);
    EXPECT_EQ(top[0], 255);
    EXPECT_EQ(bottom[2], 255) << "the bottom half was sent by the draw";
    EXPECT_TRUE(drawer->Prepare(*texture, 16 * kRowBytes));
    // New pixels start again from the top.
    texture->SetPixels(kSide, kSide, std::vector<std::uint8_t>(kRowBytes * kSide, 255));
    EXPECT_FALSE(drawer->Prepare(*texture, 16 * kRowBytes));
}

// A driver texture let go of serves the next picture of its size, which shows its own pixels, not
// the old ones; one of another size is made anew; a spare nobody takes is destroyed after a while.
TEST_F(UploadBandsTest, ATextureLetGoOfServesTheNextPictureOfItsSize) {
    ASSERT_TRUE(renderer);
    auto first = TwoHalves();
    ASSERT_TRUE(drawer->Prepare(*first));
    const std::uint64_t made = SdlDrawer::TexturesMade();
    first.reset();
    EXPECT_EQ(SdlDrawer::SpareCount(), 1u);
    auto white = std::make_shared<Texture>(kSide, kSide, std::vector<std::uint8_t>(kRowBytes * kSide, 255), "white");
    EXPECT_FALSE(drawer->Prepare(*white, 16 * kRowBytes)) << "its own pixels still go up in bands";
    EXPECT_EQ(SdlDrawer::TexturesMade(), made) << "the spare was taken";
    EXPECT_EQ(SdlDrawer::SpareCount(), 0u);
    std::uint8_t top[3], bottom[3];
    DrawAndRead(*white, top, bottom);
    EXPECT_EQ(top[2], 255) << "white, not the old red";
    EXPECT_EQ(bottom[0], 255) << "white, not the old blue";

    auto small = std::make_shared<Texture>(kSide / 2, kSide / 2, std::vector<std::uint8_t>(kRowBytes * kSide / 4, 255), "small");
    white.reset();
    ASSERT_TRUE(drawer->Prepare(*small));
    EXPECT_EQ(SdlDrawer::TexturesMade(), made + 1) << "no spare of its size";
    EXPECT_EQ(SdlDrawer::SpareCount(), 1u);
    for (int i = 0; i < 300; ++i) DrawAndRead(*small, top, bottom);
    EXPECT_EQ(SdlDrawer::SpareCount(), 0u) << "destroyed once nobody took it";
}
