#include <gtest/gtest.h>

#include "platform/render/TextureAtlas.h"

using engine::TextureAtlas;

TEST(TextureAtlasTest, LooksUpNamesToIdsToIndicesWithEmptyAndMinusOneForMissing) {
    const std::string json = R"({"name": "ui", "pixelsPerUnit": 0.5, "image": "Images/Atlas/ui", "imageSize": [256, 128],
        "textures": [
          {"name": "a", "id": "11", "size": [100, 50], "pivotOffset": [0, -0.5], "rect": [0, 0, 50, 25]},
          {"name": "b", "id": "22", "size": [10, 10], "pivotOffset": [0, 0], "rect": [128, 64, 5, 5]}
        ]})";
    std::string error;
    auto atlas = TextureAtlas::Parse(json, error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->GetTextureId("b"), "22");
    EXPECT_EQ(atlas->GetTextureIndex("22"), 1);
    EXPECT_EQ(atlas->GetTextureId("missing"), "");
    EXPECT_EQ(atlas->GetTextureIndex("33"), -1);
    EXPECT_EQ(atlas->Find("a")->pivotOffset.y, -0.5f);
    float u0, v0, u1, v1;
    atlas->Uv(*atlas->Find("b"), u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u0, 0.5f);
    EXPECT_FLOAT_EQ(v0, 0.5f);
}

TEST(TextureAtlasTest, MalformedDataIsRefusedWithAReason) {
    const char* bad[] = {
        "not json",
        R"({"name": "x"})",
        R"({"name": "x", "pixelsPerUnit": 1, "image": "i", "imageSize": [0, 10], "textures": []})",
        R"({"name": "x", "pixelsPerUnit": 1, "image": "i", "imageSize": [8, 8], "textures": [{"name": 3}]})",
    };
    for (const char* json : bad) {
        std::string error;
        EXPECT_EQ(TextureAtlas::Parse(json, error), nullptr) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}
