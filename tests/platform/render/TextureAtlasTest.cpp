/*
 * Checks that TextureAtlas::Parse turns a JSON layout into an atlas that can be searched, and that
 * it turns down bad layouts. Parse returns null on failure and puts the reason in the caller's
 * string. The first test follows a name to its id and on to its index; the second builds layouts
 * from small JSON pieces, spoils one piece at a time and looks for the expected words in the
 * reason.
 */
#include <gtest/gtest.h>

#include <string>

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
    // The index is the place in the "textures" array, counted from 0.
    EXPECT_EQ(atlas->GetTextureIndex("22"), 1);
    EXPECT_EQ(atlas->GetTextureId("missing"), "");
    EXPECT_EQ(atlas->GetTextureIndex("33"), -1);
    EXPECT_EQ(atlas->Find("a")->pivotOffset.y, -0.5f);
    float u0, v0, u1, v1;
    atlas->Uv(*atlas->Find("b"), u0, v0, u1, v1);
    // The rectangle's corner over the image size: 128 / 256 across and 64 / 128 down.
    EXPECT_FLOAT_EQ(u0, 0.5f);
    EXPECT_FLOAT_EQ(v0, 0.5f);
}

// Valid JSON of nested arrays: Deep(2) is "[[]]".
std::string Deep(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(TextureAtlasTest, MalformedDataIsRefusedWithAReasonThatSaysWhere) {
    // One good texture in a 64 x 32 image, and a way to spoil each part of it.
    auto layout = [](const std::string& image, const std::string& texture) {
        // The image piece goes in as bare members, so a case can spoil "imageSize" or add
        // "denseScale" after it.
        return R"({"name": "x", "pixelsPerUnit": 1, "image": "i", )" + image + R"(, "textures": [)" + texture + "]}";
    };
    const std::string size = R"("imageSize": [64, 32])";
    auto texture = [](const std::string& name, const std::string& rect, const std::string& extra = "") {
        // The name serves as the id too, so two textures called "a" clash on both.
        return R"({"name": ")" + name + R"(", "id": ")" + name + R"(", "size": [10, 10], "pivotOffset": [0, 0], "rect": )" +
               rect + extra + "}";
    };
    std::string fits;
    // 54 + 10 = 64 and 22 + 10 = 32: the far edges equal the image size, the largest values
    // allowed.
    ASSERT_NE(TextureAtlas::Parse(layout(size, texture("a", "[54, 22, 10, 10]")), fits), nullptr)
        << "a rectangle touching the image's far corner fits: " << fits;
    // Without a dense scale the "@2x" image is twice the normal one; a background's says less.
    const auto doubled = TextureAtlas::Parse(layout(size, ""), fits);
    const auto scaled = TextureAtlas::Parse(layout(size + R"(, "denseScale": 1.5)", ""), fits);
    ASSERT_NE(scaled, nullptr) << fits;
    // 64 x 2 = 128 by default; with the scale of 1.5, 64 x 1.5 = 96 and 32 x 1.5 = 48.
    EXPECT_EQ(doubled->DenseImageWidth(), 128);
    EXPECT_EQ(scaled->DenseImageWidth(), 96);
    EXPECT_EQ(scaled->DenseImageHeight(), 48);

    struct Case {
        std::string json;
        // A fragment of the expected reason, so the rest of the wording is free to change.
        const char* fault;
    };
    // Messages count textures from 1. The huge rectangles guard the range check against overflow:
    // 2147483600 + 100 is past the largest 32-bit int, and a sum that wrapped to a negative number
    // would seem to fit in 64. 1e400 is too big for a double, so it fails as JSON. The NUL is
    // added as a char, which keeps the text after it; the object before it is 13 bytes long, so it
    // stands at byte 13.
    const Case cases[] = {
        {"not json", "not valid JSON"},
        {R"({"name": "x"})", "missing \"image\""},
        {R"({"name": "x", "pixelsPerUnit": 1e400})", "not valid JSON"},
        {layout(R"("imageSize": [0, 10])", ""), "\"imageSize\" width"},
        {layout(R"("imageSize": [64.5, 10])", ""), "expected a whole number"},
        {layout(R"("imageSize": [99999999999, 10])", ""), "\"imageSize\" width"},
        {layout(R"("imageSize": [64])", ""), "\"imageSize\""},
        {layout(size + R"(, "denseScale": 1)", ""), "\"denseScale\": must be above 1"},
        {layout(size + R"(, "denseScale": 2.5)", ""), "\"denseScale\": 2.5 is outside"},
        {layout(size + R"(, "denseScale": "1.5")", ""), "\"denseScale\": expected a number"},
        {layout(size, R"({"name": 3})"), "texture 1 \"name\""},
        {layout(size, texture("a", "[2147483600, 0, 100, 10]")), "texture 1 \"a\" \"rect\" x"},
        {layout(size, texture("a", "[60, 0, 2147483647, 10]")), "texture 1 \"a\" \"rect\" width"},
        {layout(size, texture("a", "[0, 0, 10, 33]")), "\"rect\" height"},
        {layout(size, texture("a", "[-1, 0, 10, 10]")), "\"rect\" x"},
        {layout(size, texture("a", "[0, 0, 10]")), "\"rect\""},
        {layout(size, texture("a", "[0, 0, 1e400, 10]")), "not valid JSON"},
        {layout(size, texture("a", "[0, 0, 1, 1]") + "," + texture("a", "[1, 1, 1, 1]")), "texture 2 \"a\": a second"},
        {layout(size, R"({"name": "a", "id": "a", "size": [1e300, 1], "pivotOffset": [0, 0], "rect": [0, 0, 1, 1]})"),
         "texture 1 \"a\" \"size\""},
        {layout(size, R"({"name": "a", "id": "a", "size": [1, 1], "pivotOffset": [0, 0]})"), "missing \"rect\""},
        // Nesting the stack cannot follow is refused before it is parsed; nesting it can is shown cut.
        {R"({"name": "x", "image": "i", "pixelsPerUnit": )" + Deep(100000) + "}", "not valid JSON: nested deeper than 64 levels"},
        {R"({"name": "x", "image": "i", "pixelsPerUnit": )" + Deep(60) + "}", "\"pixelsPerUnit\": expected a number, found [[[[[["},
        {std::string("{\"name\": \"x\"}") + '\0' + "{\"more\": 1}", "not valid JSON: a NUL byte at byte 13"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_EQ(TextureAtlas::Parse(c.json, error), nullptr) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << "\n  gave: " << error;
    }
}
