/*
 * Checks the service that swaps small placeholder textures for real images. A placeholder carries
 * the image name; the service builds a path from it, prefers "@2x" on a dense screen, looks in
 * TexturesContainer() before it decodes, and keeps the sprite material it makes in the same entry
 * for the next sprite. Cache, unload exceptions, pause flag and screen size are shared static
 * state, so the fixture puts them back before and after each test. The later tests follow scene
 * loads: pictures are requested from PictureStore, decoded by a manually run worker, taken over by
 * the cache, and lose their pixels when nothing draws them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/MaterialSet.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureStore.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "textures/AssetFolder.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;
using STC = SpriteTexturesController;

namespace {

// Stands in for the bone animation: several materials, swapped through the interface.
class FakeBones : public Component, public MaterialSet {
public:
    std::vector<std::shared_ptr<Material>> slots;
    // Counts calls, not slots changed: one call covers every slot that holds the old material.
    int swaps = 0;

    std::vector<std::shared_ptr<Material>> Materials() const override { return slots; }
    void SwapMaterial(const std::shared_ptr<Material>& old, std::shared_ptr<Material> replacement) override {
        ++swaps;
        for (auto& slot : slots) {
            // Copied, not moved: the same material may sit in further slots, and moving would
            // leave those with null.
            if (slot == old) slot = replacement;
        }
    }
};

std::shared_ptr<Material> MaterialOn(std::shared_ptr<Texture> texture, std::string name = "mat") {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->mainTexture = std::move(texture);
    return m;
}

class TextureServiceTest : public enginetest::EngineTest {
protected:
    TextureServiceTest() {
        // Reset() comes first so that nothing left by an earlier test is used here; Mount()
        // follows the last file because it indexes what is there, and clearing the log last keeps
        // set-up messages out of the tests' log checks.
        Reset();
        // Normal images are 64 px squares; "twin" also comes at double density.
        assets_.Image("Images/Atlas/red", 64, 64, 0xFF0000FF);
        // Each image has its own colour, and the two densities of "twin" differ as well: green at
        // 64, blue at 128. One pixel is then enough to tell which file was decoded.
        assets_.Image("Images/Atlas/twin", 64, 64, 0x00FF00FF);
        assets_.Image("Images/Atlas/twin@2x", 128, 128, 0x0000FFFF);
        assets_.Bytes("Images/Atlas/broken", "not a picture at all");
        assets_.Mount();
        Log::Clear();
    }
    ~TextureServiceTest() override { Reset(); }

    static void Reset() {
        // These statics outlive a test. The exception list goes back to its default, under which
        // removeAllTextures() keeps the cache entries, and 1280 x 720 has a reference side of 720,
        // which selects the normal images.
        STC::TexturesContainer().clear();
        STC::ExceptionUnloadingTextures() = {""};
        STC::isPause() = false;
        Screen::SetSize(1280, 720);
    }

    // An object whose sprite draws a placeholder named after an atlas image.
    static SpriteRenderer* Sprite(const std::string& name, const std::string& image, int w = 4, int h = 4,
                                  GameObject* parent = nullptr) {
        // The texture's name is what the service looks up, and the 4 x 4 default is small enough
        // to count as a placeholder. Each sprite gets its own material, so any sharing a test
        // finds was made by the service.
        auto* sprite = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        sprite->SetSharedMaterial(MaterialOn(Texture::Solid(w, h, 0x808080FF, image), "sprites"));
        return sprite;
    }
    static std::string MainTextureName(const Renderer* r) { return r->GetSharedMaterial()->mainTexture->Name(); }

    // Built before the constructor body, which writes into it, and destroyed after the
    // destructor's Reset(), when it gives the resource root back and deletes its files.
    texturestest::AssetFolder assets_;
};

TEST_F(TextureServiceTest, ReferenceSideChoosesTheImageDensity) {
    struct Case {
        int width, height;
        const char* image;
        const char* expectedName;
        int expectedWidth;
    };
    // The shorter side decides, and the limit is strict: 1024 x 768 gives 768 and the normal
    // image, 769 x 1024 gives 769 and "twin@2x". Turning the screen changes nothing.
    const Case cases[] = {
        {720, 1280, "twin", "twin", 64},       // portrait phone: the width is the reference
        {1280, 720, "twin", "twin", 64},       // landscape: the height
        {1024, 768, "twin", "twin", 64},       // exactly 768 is not more than 768
        {768, 1024, "twin", "twin", 64},
        {769, 1024, "twin", "twin@2x", 128},
        {1536, 2048, "twin", "twin@2x", 128},  // tablet: the double-density image first
        {2560, 1440, "twin", "twin@2x", 128},
        {1536, 2048, "red", "red", 64},        // no "@2x" image: the normal one, quietly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.image);
        // Reset() sets the screen back to 1280 x 720 and empties the cache, so the case's size has
        // to be set after it. Without the emptied cache the entry count below would include the
        // images of earlier cases.
        Reset();
        Log::Clear();
        Screen::SetSize(c.width, c.height);
        const auto texture = STC::LoadTexture(c.image, "Images/Atlas");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Name(), c.expectedName);
        EXPECT_EQ(texture->Width(), c.expectedWidth);
        ASSERT_EQ(STC::TexturesContainer().size(), 1u);
        // The entry is filed under the image really found, so both densities of one picture can be
        // cached side by side.
        EXPECT_EQ(STC::TexturesContainer()[0].name, std::string("Images/Atlas/") + c.expectedName);
        EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
    }
}

TEST_F(TextureServiceTest, LoadByPathCachesByTheWholePathAndLogsFailures) {
    const auto first = STC::LoadTexture("Images/Atlas/red");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "red");
    EXPECT_EQ(STC::LoadTexture("Images/Atlas/red"), first) << "decoded once, then served from the cache";
    ASSERT_EQ(STC::TexturesContainer().size(), 1u);
    EXPECT_EQ(STC::TexturesContainer()[0].name, "Images/Atlas/red");
    // Loading by path makes no material; that part of the entry is filled when a sprite is
    // swapped.
    EXPECT_EQ(STC::TexturesContainer()[0].material, nullptr);

    EXPECT_EQ(STC::LoadTexture("Images/Atlas/missing"), nullptr);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, Log::Level::Error);
    EXPECT_EQ(Log::Lines().back().text, "Images/Atlas/missing Load Error text");

    EXPECT_EQ(STC::LoadTexture("Images/Atlas/broken"), nullptr);
    EXPECT_EQ(Log::Lines().back().text.rfind("Create Error texture Images/Atlas/broken: not a picture", 0), 0u)
        << Log::Lines().back().text;
    EXPECT_EQ(STC::TexturesContainer().size(), 1u) << "failures are not cached";
}

TEST_F(TextureServiceTest, AnAtlasImageOfAnotherSizeThanItsLayoutKeepsThePlaceholderAndSaysSo) {
    // A 1 x 1 picture where the layout gives 64 x 64 (and 128 x 128 at double density); the
    // right-sized double-density image loads, and a picture no layout describes is taken as it is.
    const std::string layout = R"({"name": "shrunk", "pixelsPerUnit": 1, "image": "Images/Atlas/shrunk", "imageSize": [64, 64],
        "textures": [{"name": "dot", "id": "d", "size": [8, 8], "pivotOffset": [0, 0], "rect": [0, 0, 8, 8]}]})";
    // Written under the path the error message names. The 64 x 64 it gives is for the normal
    // image; a "@2x" image must be twice that.
    assets_.Bytes("Atlases/shrunk", layout);
    assets_.Image("Images/Atlas/shrunk", 1, 1, 0xFF00FFFF);
    assets_.Image("Images/Atlas/shrunk@2x", 128, 128, 0xFF00FFFF);
    assets_.Image("Images/Atlas/loose", 1, 1, 0xFF00FFFF);
    assets_.Mount();
    Log::Clear();

    auto* sprite = Sprite("s", "shrunk");
    STC::ChangeTextures(sprite->Owner());
    EXPECT_EQ(sprite->GetSharedMaterial()->mainTexture->Width(), 4) << "the placeholder stays";
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, Log::Level::Error);
    EXPECT_EQ(Log::Lines().back().text,
              "Create Error texture Images/Atlas/shrunk: the picture is 1 x 1 pixels where its atlas Atlases/shrunk gives 64 x 64");

    // The shorter side is now 1536, so the "@2x" image is taken; its 128 x 128 is twice the
    // layout's 64 x 64 and raises no error.
    Screen::SetSize(2048, 1536);
    Log::Clear();
    ASSERT_NE(STC::LoadTexture("shrunk", "Images/Atlas"), nullptr);
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_NE(STC::LoadTexture("Images/Atlas/loose"), nullptr);
}

TEST_F(TextureServiceTest, AnEmptyImageNameLooksNothingUp) {
    // A cache entry under exactly the path an empty name would build: a look-up would find it.
    STC::TexturesContainer().push_back({Texture::Solid(64, 64, 0xFFFFFFFF, ""), nullptr, "Images/Atlas/"});
    EXPECT_EQ(STC::LoadTexture("", "Images/Atlas"), nullptr);
    EXPECT_EQ(STC::TexturesContainer().size(), 1u);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextureServiceTest, OnlyTexturesThinOnEitherSideArePlaceholders) {
    struct Case {
        int w, h;
        bool swapped;
    };
    // A shorter side of at most 32 makes a placeholder: 32 x 64 is swapped, 33 x 33 is not.
    const Case cases[] = {{4, 4, true},   {64, 16, true},  {16, 64, true},   {32, 64, true},
                          {64, 32, true}, {33, 33, false}, {64, 64, false}, {200, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SpriteRenderer* sprite = Sprite("s", "red", c.w, c.h);
        // Identity has to be compared as well as width: the 64 x 16 placeholder is already as wide
        // as the real image.
        const Texture* before = sprite->GetSharedMaterial()->mainTexture.get();
        STC::ChangeTextures(sprite->Owner());
        const Texture* after = sprite->GetSharedMaterial()->mainTexture.get();
        if (c.swapped) {
            EXPECT_NE(after, before);
            EXPECT_EQ(after->Width(), 64);
        } else {
            EXPECT_EQ(after, before);
        }
        GameObject::Destroy(sprite->Owner());
    }
}

TEST_F(TextureServiceTest, SpritesOfOneImageEndUpSharingOneMaterial) {
    // Both start on one placeholder material, as scene builders make them.
    auto placeholder = MaterialOn(Texture::Placeholder("red"), "red");
    placeholder->mainTexture->SetFilter(Texture::Filter::Point);
    placeholder->color = {1, 1, 1, 0.5f};
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(placeholder);
    b->SetSharedMaterial(placeholder);

    // The swap replaces the material on this one sprite and leaves the placeholder material alone,
    // since other sprites may still draw with it, as b does here.
    STC::ChangeTextures(a->Owner());
    const auto shared = a->GetSharedMaterial();
    ASSERT_NE(shared, placeholder) << "the first sprite gets a material of its own";
    EXPECT_EQ(shared->mainTexture->Name(), "red");
    EXPECT_EQ(shared->mainTexture->GetFilter(), Texture::Filter::Point) << "the placeholder's filter carries over";
    EXPECT_EQ(shared->color.a, 0.5f) << "copied from the placeholder material";
    EXPECT_EQ(shared->name, "red");
    EXPECT_EQ(placeholder->mainTexture->Width(), 4) << "the placeholder material itself is left as it was";
    EXPECT_EQ(b->GetSharedMaterial(), placeholder);

    // b's placeholder names the same image, so the look-up finds the entry made for a and hands
    // out the material kept in it.
    STC::ChangeTextures(b->Owner());
    EXPECT_EQ(b->GetSharedMaterial(), shared) << "the second sprite reuses the cached material";
    ASSERT_EQ(STC::TexturesContainer().size(), 1u);
    EXPECT_EQ(STC::TexturesContainer()[0].material, shared);

    STC::ChangeTextures(a->Owner());  // no placeholder any more: nothing to do
    EXPECT_EQ(a->GetSharedMaterial(), shared);
}

TEST_F(TextureServiceTest, SceneSwapReachesInactiveAndPersistentObjectsAndSkipsTheRest) {
    SpriteRenderer* active = Sprite("active", "red");
    SpriteRenderer* inactiveRoot = Sprite("inactive", "red");
    // Active itself but under an inactive parent, so a search that skips inactive branches would
    // miss it.
    SpriteRenderer* underInactive = Sprite("child", "twin", 4, 4, inactiveRoot->Owner());
    inactiveRoot->Owner()->SetActive(false);
    SpriteRenderer* persistent = Sprite("persistent", "twin");
    GameObject::DontDestroyOnLoad(persistent->Owner());
    SpriteRenderer* missing = Sprite("missing", "nowhere");
    GameObject::Create("bare");                                          // no renderer at all
    GameObject::Create("noTexture")->AddComponent<SpriteRenderer>()->SetSharedMaterial(MaterialOn(nullptr));

    STC::ChangeAllTexturesInScene();
    for (const Renderer* r : {static_cast<Renderer*>(active), static_cast<Renderer*>(inactiveRoot),
                              static_cast<Renderer*>(underInactive), static_cast<Renderer*>(persistent)}) {
        SCOPED_TRACE(r->Owner()->Name());
        EXPECT_EQ(r->GetSharedMaterial()->mainTexture->Width(), 64);
    }
    EXPECT_EQ(missing->GetSharedMaterial()->mainTexture->Width(), 4) << "a missing image keeps the placeholder";
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Images/Atlas/nowhere Load Error text"));
    EXPECT_EQ(STC::TexturesContainer().size(), 2u);
}

TEST_F(TextureServiceTest, ChildSwapAndSceneListingFollowActivity) {
    SpriteRenderer* root = Sprite("root", "red");
    SpriteRenderer* shown = Sprite("shown", "red", 4, 4, root->Owner());
    SpriteRenderer* hidden = Sprite("hidden", "red", 4, 4, root->Owner());
    SpriteRenderer* belowHidden = Sprite("belowHidden", "red", 4, 4, hidden->Owner());
    hidden->Owner()->SetActive(false);

    // belowHidden's own flag is on; it is left out of the first list because its parent is off.
    // The full list has the four sprites' objects, without repeats from walking parents and
    // children.
    const auto activeOnes = STC::FindObjectsInScene(false);
    const auto all = STC::FindObjectsInScene(true);
    auto has = [](const std::vector<GameObject*>& list, const SpriteRenderer* s) {
        return std::find(list.begin(), list.end(), s->Owner()) != list.end();
    };
    EXPECT_TRUE(has(activeOnes, shown));
    EXPECT_FALSE(has(activeOnes, hidden));
    EXPECT_FALSE(has(activeOnes, belowHidden));
    EXPECT_TRUE(has(all, hidden));
    EXPECT_TRUE(has(all, belowHidden));
    EXPECT_EQ(all.size(), 4u) << "each object once";

    STC::ChangeTexturesAllChild(root->Owner());
    EXPECT_EQ(MainTextureName(root), "red");
    EXPECT_EQ(root->GetSharedMaterial()->mainTexture->Width(), 64);
    EXPECT_EQ(shown->GetSharedMaterial(), root->GetSharedMaterial());
    EXPECT_EQ(hidden->GetSharedMaterial()->mainTexture->Width(), 4);
    EXPECT_EQ(belowHidden->GetSharedMaterial()->mainTexture->Width(), 4);

    hidden->Owner()->SetActive(true);
    // hidden was made active first, so that its unchanged width cannot be put down to its being
    // inactive.
    STC::LoadAllTexturesInScene();  // loads only: nothing is swapped
    EXPECT_EQ(hidden->GetSharedMaterial()->mainTexture->Width(), 4);
}

TEST_F(TextureServiceTest, TheComponentSwapsItsOwnObjectWhenItStarts) {
    SpriteRenderer* sprite = Sprite("button", "red");
    sprite->Owner()->AddComponent<SpriteTexturesController>();
    // Adding the component does nothing yet: the swap happens at its start, in the first frame.
    EXPECT_EQ(sprite->GetSharedMaterial()->mainTexture->Width(), 4);
    StepFrames(1);
    EXPECT_EQ(sprite->GetSharedMaterial()->mainTexture->Width(), 64);
}

TEST_F(TextureServiceTest, AtlasSpritesTakeTheirAtlasImage) {
    std::string error;
    const auto atlas = TextureAtlas::Parse(
        R"({"name": "twin", "pixelsPerUnit": 1, "image": "Images/Atlas/twin", "imageSize": [64, 64],
            "textures": [{"name": "a", "id": "1", "size": [32, 32], "pivotOffset": [0, 0], "rect": [0, 0, 32, 32]},
                         {"name": "b", "id": "2", "size": [32, 32], "pivotOffset": [0, 0], "rect": [32, 0, 32, 32]}]})",
        error);
    ASSERT_NE(atlas, nullptr) << error;
    auto* a = GameObject::Create("a")->AddComponent<AtlasSprite>();
    auto* b = GameObject::Create("b")->AddComponent<AtlasSprite>();
    a->Set(atlas, "a");
    b->Set(atlas, "b");
    ASSERT_EQ(a->GetSharedMaterial(), b->GetSharedMaterial()) << "one placeholder material per atlas";
    EXPECT_EQ(MainTextureName(a), "twin");

    Screen::SetSize(2048, 1536);
    STC::ChangeAllTexturesInScene();
    EXPECT_EQ(a->GetSharedMaterial(), b->GetSharedMaterial());
    // A sprite's texture goes by the name of the image loaded, "@2x" included; bone materials keep
    // the placeholder's name instead, as tested below.
    EXPECT_EQ(MainTextureName(a), "twin@2x");
    EXPECT_EQ(a->GetSharedMaterial()->mainTexture->Width(), 128);
}

TEST_F(TextureServiceTest, BoneMaterialsSwapOnlyListedPlaceholdersOncePerMaterial) {
    auto* bones = GameObject::Create("tooth")->AddComponent<FakeBones>();
    auto redSlot = MaterialOn(Texture::Placeholder("red"), "teeth-red");
    auto twinSlot = MaterialOn(Texture::Placeholder("twin"), "teeth-twin");
    auto real = MaterialOn(Texture::Solid(64, 64, 0xFFFFFFFF, "red"), "already");
    // Set up to cover three awkward inputs: a null slot, one material in two slots, and a texture
    // that has the right name but is no placeholder because it is 64 x 64.
    bones->slots = {redSlot, nullptr, twinSlot, redSlot, real};

    const SpriteTexturesController::TextureList onlyTwin = {"twin"};
    EXPECT_TRUE(STC::ChangeMaterials(bones->Owner(), &onlyTwin));
    EXPECT_EQ(bones->swaps, 1);
    EXPECT_EQ(bones->slots[0], redSlot) << "not listed: left alone";
    ASSERT_NE(bones->slots[2], twinSlot);
    EXPECT_EQ(bones->slots[2]->name, "teeth-twin");
    EXPECT_EQ(bones->slots[2]->shader, MeshRenderer::kAlphaBlendedParticleShader);
    EXPECT_EQ(bones->slots[2]->mainTexture->Width(), 64);

    // Without a list every placeholder is open to change; twin is real by now, so red is the only
    // one left and the count goes from 1 to 2.
    EXPECT_TRUE(STC::ChangeMaterials(bones->Owner()));
    EXPECT_EQ(bones->swaps, 2) << "the red placeholder in two slots is swapped once; the real one never";
    EXPECT_EQ(bones->slots[0], bones->slots[3]);
    EXPECT_EQ(bones->slots[0]->name, "teeth-red");
    EXPECT_EQ(bones->slots[4], real);

    // The result is true though nothing was swapped, so it does not tell whether anything changed;
    // below, false comes back for an empty set and for an object without one.
    EXPECT_TRUE(STC::ChangeMaterials(*bones));
    EXPECT_EQ(bones->swaps, 2) << "repeating finds no placeholders";

    // The image takes the placeholder's name, even the double-density one.
    Screen::SetSize(1536, 2048);
    auto* dense = GameObject::Create("dense")->AddComponent<FakeBones>();
    dense->slots = {MaterialOn(Texture::Placeholder("twin"), "m")};
    STC::ChangeMaterials(*dense);
    EXPECT_EQ(dense->slots[0]->mainTexture->Width(), 128);
    EXPECT_EQ(dense->slots[0]->mainTexture->Name(), "twin");

    auto* empty = GameObject::Create("empty")->AddComponent<FakeBones>();
    EXPECT_FALSE(STC::ChangeMaterials(*empty));
    EXPECT_FALSE(STC::ChangeMaterials(GameObject::Create("no bones")));
}

TEST_F(TextureServiceTest, MaterialSwapsReachChildrenAndTheWholeScene) {
    GameObject* root = GameObject::Create("root");
    auto* top = root->AddComponent<FakeBones>();
    auto* child = GameObject::Create("child", root)->AddComponent<FakeBones>();
    auto* hidden = GameObject::Create("hidden", root)->AddComponent<FakeBones>();
    hidden->Owner()->SetActive(false);
    for (FakeBones* b : {top, child, hidden}) b->slots = {MaterialOn(Texture::Placeholder("red"))};

    STC::ChangeMaterialsAllChild(root);
    EXPECT_EQ(top->swaps, 1);
    EXPECT_EQ(child->swaps, 1);
    EXPECT_EQ(hidden->swaps, 0);
    // top and child hold real images by now, so only hidden is left to change and the count of top
    // stays at 1.
    STC::ChangeAllMaterialsInScene();
    EXPECT_EQ(hidden->swaps, 1) << "inactive objects are included";
    EXPECT_EQ(top->swaps, 1);
}

TEST_F(TextureServiceTest, MemoryReportLines) {
    texturestest::AssetFolder big;
    // Size is width x height x 4 bytes, reported in whole megabytes: 600 x 600 x 4 = 1,440,000
    // bytes is 1.37 MB and comes out as 1, 64 x 64 x 4 = 16,384 bytes as 0. The sum is 4 + 1 + 1 +
    // 0.
    big.Image("Images/Atlas/big", 1024, 1024, 0x112233FF);    // exactly 4 MB
    big.Image("Images/Atlas/odd", 600, 600, 0x445566FF);      // 1.37 MB: 1
    big.Image("Images/Atlas/odd2", 600, 600, 0x778899FF);     // the sum adds the whole figures: 6, not 6.7
    big.Image("Images/Atlas/tiny", 64, 64, 0xAABBCCFF);       // 0
    big.Mount();
    for (const char* path : {"Images/Atlas/big", "Images/Atlas/odd", "Images/Atlas/odd2", "Images/Atlas/tiny"}) {
        ASSERT_NE(STC::LoadTexture(path), nullptr);
    }
    Log::Clear();
    STC::GetLoadTextureCount();
    std::vector<std::string> lines;
    for (const auto& line : Log::Lines()) {
        EXPECT_EQ(line.level, Log::Level::Info);
        lines.push_back(line.text);
    }
    const std::string dashes(25, '-');
    // Between the dashes come the number of cached textures, one line per texture in the order of
    // loading, and the sum.
    const std::vector<std::string> expected = {dashes,        "4",          "big = 4Mb", "odd = 1Mb", "odd2 = 1Mb",
                                               "tiny = 0Mb", "size = 6Mb", dashes};
    EXPECT_EQ(lines, expected);
}

TEST_F(TextureServiceTest, UnloadingKeepsWhatTheExceptionsName) {
    const auto red = STC::LoadTexture("Images/Atlas/red");
    STC::LoadTexture("Images/Atlas/twin");
    STC::LoadTexture("Images/Atlas/twin@2x");
    auto paths = [] {
        std::vector<std::string> out;
        for (const auto& e : STC::TexturesContainer()) out.push_back(e.name);
        return out;
    };

    STC::removeAllTextures();  // the one empty exception is in every name
    EXPECT_EQ(paths(), (std::vector<std::string>{"Images/Atlas/red", "Images/Atlas/twin", "Images/Atlas/twin@2x"}));

    // An exception keeps an entry when it occurs anywhere in the path, so "twin" also covers
    // "twin@2x".
    STC::ExceptionUnloadingTextures() = {"twin"};
    STC::removeAllTextures();
    EXPECT_EQ(paths(), (std::vector<std::string>{"Images/Atlas/twin", "Images/Atlas/twin@2x"}));

    // One matching exception is enough; "nothing" matches no path and changes nothing, and plain
    // twin lacks "@2x" and goes.
    STC::ExceptionUnloadingTextures() = {"@2x", "nothing"};
    STC::removeAllTextures();
    EXPECT_EQ(paths(), (std::vector<std::string>{"Images/Atlas/twin@2x"}));

    STC::ExceptionUnloadingTextures() = {};
    STC::removeAllTextures();
    EXPECT_TRUE(STC::TexturesContainer().empty());
    // red still holds the old texture, so the new one cannot have landed at its address, and the
    // inequality proves a new decode.
    EXPECT_NE(STC::LoadTexture("Images/Atlas/red"), red) << "an unloaded image is decoded afresh";
}

TEST_F(TextureServiceTest, RemovingOneTextureLeavesItsSpritesDrawing) {
    SpriteRenderer* sprite = Sprite("s", "red");
    STC::ChangeTextures(sprite->Owner());
    STC::LoadTexture("Images/Atlas/twin");
    const auto red = sprite->GetSharedMaterial()->mainTexture;

    // The cache is not the only owner: the sprite's material shares the texture, so dropping the
    // entry does not take the picture away.
    STC::removeTexture(red);
    ASSERT_EQ(STC::TexturesContainer().size(), 1u);
    EXPECT_EQ(STC::TexturesContainer()[0].name, "Images/Atlas/twin");
    EXPECT_EQ(sprite->GetSharedMaterial()->mainTexture, red);
    STC::removeTexture(Texture::Solid(64, 64, 0, "red"));  // not cached: nothing happens
    EXPECT_EQ(STC::TexturesContainer().size(), 1u);
}

TEST_F(TextureServiceTest, ReloadPutsFreshImagesOnSpritesAndKeepsSharing) {
    SpriteRenderer* a = Sprite("a", "red");
    auto* bones = GameObject::Create("bones")->AddComponent<FakeBones>();
    bones->slots = {MaterialOn(Texture::Placeholder("twin"))};
    STC::ChangeTextures(a->Owner());
    STC::ChangeMaterials(*bones);
    const auto material = a->GetSharedMaterial();
    const auto oldRed = material->mainTexture;
    // Changed on the loaded texture, so the reload has to carry over what was set since loading,
    // not what the file gives.
    oldRed->SetFilter(Texture::Filter::Point);
    const auto oldTwin = bones->slots[0]->mainTexture;

    // With the default exception nothing is unloaded, so nothing changes.
    STC::UpdateLoadedTextureInScene();
    EXPECT_EQ(a->GetSharedMaterial()->mainTexture, oldRed);
    EXPECT_EQ(STC::TexturesContainer().size(), 2u);

    // Without it every image is decoded again and put back where the old one was.
    STC::ExceptionUnloadingTextures() = {};
    // A reload needs a true first and a false after it; a lone false does nothing, and repeating
    // true does not reload either. The fixture clears isPause(), so this test starts out as not
    // paused.
    STC::WP8UpdateAllTexturesAndMaterials(false);  // not paused before: nothing
    EXPECT_EQ(a->GetSharedMaterial()->mainTexture, oldRed);
    STC::WP8UpdateAllTexturesAndMaterials(true);   // pausing: nothing yet
    EXPECT_EQ(a->GetSharedMaterial()->mainTexture, oldRed);
    STC::WP8UpdateAllTexturesAndMaterials(true);
    STC::WP8UpdateAllTexturesAndMaterials(false);  // resuming reloads
    ASSERT_EQ(STC::TexturesContainer().size(), 2u);
    const auto& entry = STC::TexturesContainer()[0];
    EXPECT_EQ(entry.name, "Images/Atlas/red");
    EXPECT_NE(entry.texture, oldRed);
    // The reload changes the texture inside the existing material instead of making a new one.
    // Whatever draws with that material gets the fresh picture without being touched, and the
    // entry still offers it to later sprites.
    EXPECT_EQ(a->GetSharedMaterial(), material);
    EXPECT_EQ(material->mainTexture, entry.texture);
    EXPECT_EQ(entry.material, material) << "later sprites still share the material";
    EXPECT_EQ(entry.texture->GetFilter(), Texture::Filter::Point);
    EXPECT_EQ(entry.texture->Name(), "red");
    EXPECT_NE(bones->slots[0]->mainTexture, oldTwin);
    EXPECT_EQ(bones->slots[0]->mainTexture, STC::TexturesContainer()[1].texture);

    SpriteRenderer* later = Sprite("later", "red");
    STC::ChangeTextures(later->Owner());
    EXPECT_EQ(later->GetSharedMaterial(), material);
}

}  // namespace

// The first pixel of a texture's picture, as 0xRRGGBBAA.
std::uint32_t FirstPixel(const Texture& texture) {
    // Asking for the pixels reads them back if the texture had let go of them, so calling this can
    // cost a decode.
    const auto px = texture.Pixels();
    if (px.size() < 4) return 0;
    // Widened before the shift: a byte of 255 moved up 24 places would overflow int. Red, {255, 0,
    // 0, 255}, comes out as 0xFF0000FF.
    return (std::uint32_t{px[0]} << 24) | (std::uint32_t{px[1]} << 16) | (std::uint32_t{px[2]} << 8) | px[3];
}

TEST_F(TextureServiceTest, AScenesAtlasesAreDecodedAheadForItsDensityAndTakenWithoutADecode) {
    // The worker runs nothing by itself now; its jobs wait for RunPendingNow(), so the test
    // decides what is ready at each check.
    Eng().Worker().SetManual(true);
    Eng().Scenes().Register("Dressed", [] {});
    // The listener runs within LoadSceneAsync() below, so the requests are in the store as soon as
    // that call returns. "missing" is listed on purpose, to take a failing image through the whole
    // path.
    Eng().Scenes().AddLoadListener([](AsyncOperation& op) {
        static constexpr const char* kAtlases[] = {"twin", "red", "missing"};
        STC::PrefetchAtlases(op, kAtlases);
    });
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "dense" : "normal");
        Reset();
        // The density is chosen when the request is made, so the screen size has to be set before
        // the load starts.
        if (dense) Screen::SetSize(1536, 2048);
        auto op = Eng().Scenes().LoadSceneAsync("Dressed");
        auto& store = Eng().System<PictureStore>();
        EXPECT_TRUE(store.Has(dense ? "Images/Atlas/twin@2x" : "Images/Atlas/twin"));
        EXPECT_FALSE(store.Has(dense ? "Images/Atlas/twin" : "Images/Atlas/twin@2x"));
        EXPECT_TRUE(store.Has("Images/Atlas/red")) << "no @2x image: the normal one";
        Eng().Worker().RunPendingNow();
        StepSeconds(0.5f);
        ASSERT_TRUE(op->IsDone());

        // The count rises when a picture has to be decoded on the spot, so an unchanged figure
        // means both came from the store.
        const long long before = Texture::ResourceDecodesNow();
        SpriteRenderer* sprite = Sprite("s", "twin");
        STC::ChangeTextures(sprite->Owner());
        const auto& shown = *sprite->GetSharedMaterial()->mainTexture;
        EXPECT_EQ(shown.Width(), dense ? 128 : 64);
        EXPECT_EQ(FirstPixel(shown), dense ? 0x0000FFFFu : 0x00FF00FFu);
        EXPECT_NE(STC::LoadTexture("red", "Images/Atlas"), nullptr);
        EXPECT_EQ(Texture::ResourceDecodesNow(), before) << "both came decoded from the worker";
        // A missing image listed is what it always was: one error line, the placeholder stays.
        Log::Clear();
        EXPECT_EQ(STC::LoadTexture("missing", "Images/Atlas"), nullptr);
        ASSERT_FALSE(Log::Lines().empty());
        EXPECT_EQ(Log::Lines().back().text, "Images/Atlas/missing Load Error text");
        EXPECT_EQ(store.Count(), 0u);
        // In memory already: nothing more to decode ahead.
        auto again = Eng().Scenes().LoadSceneAsync("Dressed");
        EXPECT_FALSE(store.Has(dense ? "Images/Atlas/twin@2x" : "Images/Atlas/twin"));
        Eng().Worker().RunPendingNow();
        StepSeconds(0.5f);  // the new scene replaces the sprite's
        EXPECT_TRUE(again->IsDone());
    }
}

TEST_F(TextureServiceTest, APictureNothingDrawsLetsGoOfItsPixelsAndKeepsItsCacheEntry) {
    SpriteRenderer* shown = Sprite("shown", "red");
    SpriteRenderer* gone = Sprite("gone", "twin");
    STC::ChangeTextures(shown->Owner());
    STC::ChangeTextures(gone->Owner());
    // Plain pointers: the test must not hold the pictures itself. The cache keeps them alive.
    const Texture* twin = gone->GetSharedMaterial()->mainTexture.get();
    const Material* twinMaterial = gone->GetSharedMaterial().get();
    const Texture* red = shown->GetSharedMaterial()->mainTexture.get();
    STC::LoadTexture("Images/Atlas/twin@2x");  // cached, never drawn
    // Once its sprite is gone the cache is twin's only holder; the frame lets the destroying
    // finish before the release looks for users.
    GameObject::Destroy(gone->Owner());
    StepFrames(1);

    const std::string keep[] = {"Images/Atlas/twin@2x"};
    // Three cached images, three outcomes: twin has no user and loses its pixels, red is drawn by
    // a sprite, and twin@2x is unused too but named in keep. The entries stay in each case; only
    // pixels go.
    STC::ReleaseUnusedTextures(keep);
    ASSERT_EQ(STC::TexturesContainer().size(), 3u) << "the cache lives for the whole run";
    EXPECT_FALSE(twin->HasStorage()) << "only the cache held it";
    EXPECT_TRUE(red->HasStorage()) << "a live sprite draws it";
    EXPECT_TRUE(STC::TexturesContainer()[2].texture->HasStorage()) << "kept for the scene to come";
    STC::removeAllTextures();  // the release after a game: the same rule, nothing kept now
    // No keep list this time, so twin@2x goes the way of twin, while red still has its sprite to
    // hold it.
    EXPECT_FALSE(STC::TexturesContainer()[2].texture->HasStorage());
    EXPECT_TRUE(red->HasStorage());

    // A later sprite of that image shares the same texture and material, and its pixels come back.
    SpriteRenderer* later = Sprite("later", "twin");
    STC::ChangeTextures(later->Owner());
    EXPECT_EQ(later->GetSharedMaterial().get(), twinMaterial);
    EXPECT_EQ(later->GetSharedMaterial()->mainTexture.get(), twin);
    EXPECT_EQ(FirstPixel(*twin), 0x00FF00FFu);
    // Made in memory: nothing to read it back from, so it is never let go.
    auto solid = Texture::Solid(8, 8, 0x11223344u, "solid");
    solid->ReleaseStorage();
    EXPECT_EQ(FirstPixel(*solid), 0x11223344u);
}

TEST_F(TextureServiceTest, WhereFramesAreDrawnAHeldLoadsPicturesGoToTheCacheAndTheDriverOneAFrame) {
    Eng().Worker().SetManual(true);
    // Decoded pictures are handed over through this loader; pointing it at LoadTexture() puts them
    // into the service's cache, where sprites look.
    Texture::SetSharedLoader([](const std::string& path) { return STC::LoadTexture(path); });
    std::vector<const Texture*> uploaded;
    std::vector<std::size_t> budgets;
    Eng().System<PictureStore>().SetBandBytes(3000);
    // Returning true reports a picture as done, which is why each shows up once although its 64 x
    // 64 x 4 = 16,384 bytes exceed the budget of 3000. The lambda writes to this test's locals, so
    // it must not be called once the test is over.
    Eng().System<PictureStore>().SetUploader([&](const Texture& t, std::size_t budget) {
        uploaded.push_back(&t);
        budgets.push_back(budget);
        return true;
    });
    Eng().Scenes().Register("Dressed", [] {}, 10.0f);
    Eng().Scenes().AddLoadListener([](AsyncOperation& op) {
        static constexpr const char* kAtlases[] = {"twin", "red"};
        STC::PrefetchAtlases(op, kAtlases);
    });
    auto op = Eng().Scenes().LoadSceneAsync("Dressed");
    StepFrames(1);
    EXPECT_TRUE(uploaded.empty()) << "nothing decoded yet";
    Eng().Worker().RunPendingNow();
    StepFrames(1);
    ASSERT_EQ(uploaded.size(), 1u);
    StepFrames(1);
    ASSERT_EQ(uploaded.size(), 2u);
    StepFrames(1);
    EXPECT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(budgets, (std::vector<std::size_t>{3000, 3000})) << "a band a frame, of the size asked for";
    ASSERT_EQ(STC::TexturesContainer().size(), 2u);
    // The order in which the two are sent is left open; what counts is that the uploader saw the
    // very textures the cache holds.
    for (const Texture* t : uploaded) {
        EXPECT_TRUE(t == STC::TexturesContainer()[0].texture.get() || t == STC::TexturesContainer()[1].texture.get());
    }
    EXPECT_LT(op->Progress(), 0.9f) << "the load goes on for its time";
    const long long before = Texture::ResourceDecodesNow();
    SpriteRenderer* sprite = Sprite("s", "twin");
    STC::ChangeTextures(sprite->Owner());
    EXPECT_EQ(Texture::ResourceDecodesNow(), before);
    // The loader is static, so it would stay set for later tests.
    Texture::SetSharedLoader(nullptr);
}

// The run's first picture on a dense screen: while its "@2x" copy is still being decoded the
// normal one shows (the load waits for that one only), and the "@2x" pixels replace it in the same
// texture once they are there, so every sprite of it turns sharp without being touched.
TEST_F(TextureServiceTest, ADensePictureStillDecodingShowsTheNormalOneUntilItIsThere) {
    Screen::SetSize(1920, 1080);
    Eng().Worker().SetManual(true);
    auto& store = Eng().System<PictureStore>();
    AsyncOperation op("Intro", 0.0f);
    store.RequestWithStandIn("Images/Atlas/twin@2x", "Images/Atlas/twin", op);
    EXPECT_EQ(store.Count(), 1u) << "the dense one waits for the normal one, which the first frame needs";
    const long long decodes = Texture::ResourceDecodesNow();
    SpriteRenderer* sprite = Sprite("s", "twin");
    STC::ChangeTextures(sprite->Owner());  // the normal picture is decoded here; the dense one waits
    EXPECT_TRUE(op.HeldWorkDone()) << "the load waited for the normal picture only";
    const std::shared_ptr<Texture> shown = sprite->GetSharedMaterial()->mainTexture;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), 64);
    EXPECT_EQ(FirstPixel(*shown), 0x00FF00FFu);
    // Unchanged although RunPendingNow() has not been called: finishing the store's own request
    // early is not counted as a decode on demand.
    EXPECT_EQ(Texture::ResourceDecodesNow(), decodes) << "both decoded by the worker";
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "twin")) << "no layout complaint about the stand-in";
    StepFrames(1);
    EXPECT_EQ(shown->Width(), 64) << "still decoding";
    // Two steps are needed: the worker decodes the dense pixels, and the next frame puts them into
    // the texture.
    Eng().Worker().RunPendingNow();
    StepFrames(1);
    EXPECT_EQ(sprite->GetSharedMaterial()->mainTexture, shown) << "the same texture";
    EXPECT_EQ(shown->Width(), 128);
    // The source path changes with the pixels. If it still named the normal image, letting go of
    // the pixels and reading them back would return the 64-pixel picture.
    EXPECT_EQ(shown->Source(), "Images/Atlas/twin@2x");
    EXPECT_EQ(FirstPixel(*shown), 0x0000FFFFu);
    shown->ReleaseStorage();
    EXPECT_EQ(FirstPixel(*shown), 0x0000FFFFu) << "read back from the dense picture";

    // Once the dense one is decoded first, it is shown at once.
    STC::TexturesContainer().clear();
    // With the cache emptied the image is looked up anew. The requests are chained: the first run
    // decodes the normal picture, the frame starts the dense one, and the second run decodes that,
    // so both are ready when the texture is asked for.
    store.RequestWithStandIn("Images/Atlas/twin@2x", "Images/Atlas/twin", op);
    Eng().Worker().RunPendingNow();
    StepFrames(1);
    EXPECT_EQ(store.Count(), 2u) << "the normal one is decoded: the dense one has started";
    Eng().Worker().RunPendingNow();
    EXPECT_EQ(STC::LoadTexture("twin", STC::kAtlasFolder)->Width(), 128);
    EXPECT_EQ(store.Count(), 0u) << "the normal one is let go unseen";
}

// Pictures a scene showed before and let go of come back through a held load: each takes the
// pixels the worker decoded as it is handed over, so sending them to the driver in the frames
// after decodes nothing on the main thread.
TEST_F(TextureServiceTest, PicturesLetGoOfAndDecodedAheadAgainAreNotDecodedAgainOnTheirWayUp) {
    Texture::SetSharedLoader([](const std::string& path) { return STC::LoadTexture(path); });
    // Leaves cached entries without pixels: the case where the store's decode has to fill existing
    // textures and not create new ones.
    for (const char* path : {"Images/Atlas/twin", "Images/Atlas/red"}) STC::LoadTexture(path)->ReleaseStorage();
    Eng().Worker().SetManual(true);
    int sent = 0;
    Eng().System<PictureStore>().SetUploader([&](const Texture& t, std::size_t) {
        // Pixels() would decode on the spot if the texture had none, so reading here makes a
        // missed hand-over show in the count below.
        sent += t.Pixels().empty() ? 0 : 1;  // what the driver's upload reads
        return true;
    });
    Eng().Scenes().Register("Again", [] {}, 10.0f);
    Eng().Scenes().AddLoadListener([](AsyncOperation& op) {
        static constexpr const char* kAtlases[] = {"twin", "red"};
        STC::PrefetchAtlases(op, kAtlases);
    });
    Eng().Scenes().LoadSceneAsync("Again");
    Eng().Worker().RunPendingNow();
    const long long before = Texture::ResourceDecodesNow();
    // One picture goes up per frame, so two frames do the work and the third would show one sent
    // twice.
    StepFrames(3);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(Texture::ResourceDecodesNow(), before);
    Texture::SetSharedLoader(nullptr);
}
