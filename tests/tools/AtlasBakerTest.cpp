/*
 * Bakes small atlases of generated SVG pictures inside a fixture folder and checks the images, the
 * layout text and the error messages that result. A test writes an atlas.json and its pictures
 * below Root(), hands that folder to AtlasBaker::Bake, then finds the results through
 * AtlasBaker::OutputsFor and reads them back. Bakes that must fail run inside ErrorOf, whose
 * returned message is searched with Contains. One test starts the command line program instead, to
 * check its exit status and what it prints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <string>
#include <vector>

#include "AtlasBaker.h"
#include "BakeError.h"
#include "BakerFixture.h"
#include "ContactSheet.h"
#include "Image.h"
#include "PngFile.h"

namespace {

using baker::AtlasBaker;
using baker::AtlasDescription;
using baker::BakeError;
using baker::Image;
using baker::PngFile;
using baker::Rgba8;

// Binary mode keeps the bytes as they are on disk, so comparing two results compares the files
// byte by byte. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The message of the BakeError that `bake` throws, or a failure when it does not.
template <typename F>
std::string ErrorOf(F&& bake) {
    // Only a BakeError is caught. An exception of another type passes through to GoogleTest, which
    // fails the test with it.
    try {
        bake();
    } catch (const BakeError& e) {
        return e.what();
    }
    // ADD_FAILURE records the failure without returning, so it works in a function that returns a
    // value, where the ASSERT macros do not compile. The empty message then fails the caller's
    // searches for expected text too.
    ADD_FAILURE() << "no BakeError";
    return {};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A rectangle of one colour, measured in SVG units and not in pixels: 40 units at 1.5 pixels per
// unit bake to 60 pixels. The alpha never reaches the SVG, so it has to be 255 for the baked
// pixels to equal `colour`.
struct Solid {
    std::string name;
    double width;
    double height;
    Rgba8 colour;
};

class AtlasBake : public BakerFixture {
protected:
    // An atlas folder of solid rectangles, each in its own colour. They fill
    // their frames, so the settings mark every one of them edge to edge.
    std::filesystem::path SolidAtlas(const std::string& atlas, const std::vector<Solid>& textures,
                                     const std::string& settings) {
        // The settings must be a JSON object. They need no "edgeToEdge" of their own: the first
        // push_back turns the missing entry into a list, and a list already there is extended.
        nlohmann::json json = nlohmann::json::parse(settings);
        for (const Solid& t : textures) {
            json["edgeToEdge"].push_back(t.name);
        }
        Write(atlas + "/atlas.json", json.dump());
        for (const Solid& t : textures) {
            char colour[8];
            // Seven characters and the closing zero fill the buffer exactly: {250, 40, 30} becomes
            // "#fa281e".
            std::snprintf(colour, sizeof colour, "#%02x%02x%02x", t.colour.r, t.colour.g, t.colour.b);
            Write(atlas + "/" + t.name + ".svg", SolidSvg(t.width, t.height, colour));
        }
        return Root() / atlas;
    }

    // Lies beside the atlas folders and not within one, so baked files never mix with the pictures
    // of an atlas.
    std::filesystem::path Out() const { return Root() / "out"; }

    // Sizes picked to exercise rounding. At 1.5 pixels per unit "odd" is 49.5 x 25.5 and becomes
    // 50 x 26, "fraction" is 10.95 x 8.4 and becomes 11 x 8, and "dot" becomes 2 x 2. The colours
    // all differ, so a pixel taken from a neighbour shows up.
    const std::vector<Solid> solids_ = {
        {"wide", 40, 12, {250, 40, 30, 255}},
        {"odd", 33, 17, {20, 200, 60, 255}},
        {"fraction", 7.3, 5.6, {30, 60, 240, 255}},
        {"tall", 9, 50, {240, 200, 20, 255}},
        {"dot", 1, 1, {120, 20, 160, 255}},
    };
};

// Doubling has to start from the rounded rectangle, not from the art. "odd" is 33 units wide: its
// normal rectangle has 50 pixels and its double one 100, whereas 33 units at 3 pixels per unit
// would make 99 and leave a column unfilled.
TEST_F(AtlasBake, TheDoubleImageHasEveryTextureAtExactlyTwiceItsNormalRectangle) {
    const auto folder = SolidAtlas("solids", solids_, R"({"pixelsPerUnit": 1.5, "padding": 2})");
    const AtlasDescription atlas = AtlasBaker::Bake(folder, Out());
    const auto outputs = AtlasBaker::OutputsFor(Out(), "solids");
    const Image normal = PngFile::Read(outputs.image);
    const Image doubled = PngFile::Read(outputs.image2x);

    // These checks are fatal because the loops below index pixels by the layout's rectangles,
    // which only makes sense when the images have the sizes the layout states.
    ASSERT_EQ(normal.Width(), atlas.imageSize.width);
    ASSERT_EQ(normal.Height(), atlas.imageSize.height);
    ASSERT_EQ(doubled.Width(), 2 * normal.Width());
    ASSERT_EQ(doubled.Height(), 2 * normal.Height());
    ASSERT_EQ(atlas.textures.size(), solids_.size());

    for (const auto& texture : atlas.textures) {
        SCOPED_TRACE(texture.name);
        // Looked up by name, because the layout is sorted by name and solids_ is not.
        const Solid& solid = *std::find_if(solids_.begin(), solids_.end(),
                                           [&](const Solid& s) { return s.name == texture.name; });
        // lround takes halves away from zero, so 49.5 gives 50. It returns a long, hence 1l:
        // std::max needs both arguments to be of one type.
        EXPECT_EQ(texture.rect.width, std::max(1l, std::lround(solid.width * 1.5)));
        EXPECT_EQ(texture.rect.height, std::max(1l, std::lround(solid.height * 1.5)));
        // Every pixel of the rectangle and of its padding is the texture's own
        // colour, at both densities: the picture fills its rectangle exactly
        // and the extrusion repeats its edge.
        for (int scale : {1, 2}) {
            const Image& image = scale == 1 ? normal : doubled;
            const int padding = 2 * scale;
            // The padding lies outside the rectangle and scales with it. A rectangle at y 2 with
            // height 18 covers rows 0 to 21 with its padding in the normal image, and rows 0 to 43
            // in the double one; `bottom` and `right` are exclusive.
            const int top = scale * texture.rect.y - padding;
            const int bottom = scale * (texture.rect.y + texture.rect.height) + padding;
            const int left = scale * texture.rect.x - padding;
            const int right = scale * (texture.rect.x + texture.rect.width) + padding;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    // Fatal, so a misplaced picture reports its first wrong pixel and not
                    // thousands of them.
                    ASSERT_EQ(image.At(x, y), solid.colour) << "scale " << scale << " pixel " << x << ", " << y;
                }
            }
        }
    }
}

// A background needs no more than 1.5 times the normal density on a dense screen: its "@2x"
// image is then the layout scaled by 1.5, every rectangle and its padding on whole pixels in
// their own colour (an odd size is rounded up to an even one for it), and the layout says so for
// the game's check of the image's size.
TEST_F(AtlasBake, ADenseScaleBelowTwoScalesTheWholeLayoutOntoWholePixels) {
    // Two pictures have even sizes already and must keep them; "odd" has to grow from 33 x 17 to
    // 34 x 18, which 1.5 turns into 51 x 27.
    const std::vector<Solid> even = {
        {"wide", 40, 12, {250, 40, 30, 255}}, {"tall", 10, 50, {240, 200, 20, 255}}, {"odd", 33, 17, {20, 200, 60, 255}}};
    const auto folder = SolidAtlas("even", even, R"({"pixelsPerUnit": 1, "padding": 2, "denseScale": 1.5})");
    const AtlasDescription atlas = AtlasBaker::Bake(folder, Out());
    const auto outputs = AtlasBaker::OutputsFor(Out(), "even");
    const Image dense = PngFile::Read(outputs.image2x);
    EXPECT_EQ(atlas.denseScale, 1.5);
    // Multiplied out to stay in whole numbers: a width of 64 needs a dense width of 96, as 96 * 2
    // = 64 * 3. An odd normal size could never pass.
    ASSERT_EQ(dense.Width() * 2, atlas.imageSize.width * 3);
    ASSERT_EQ(dense.Height() * 2, atlas.imageSize.height * 3);
    for (const auto& texture : atlas.textures) {
        SCOPED_TRACE(texture.name);
        const Solid& solid = *std::find_if(even.begin(), even.end(), [&](const Solid& s) { return s.name == texture.name; });
        // Rounds up to even: (33 + 1) / 2 * 2 is 34, while (40 + 1) / 2 * 2 stays 40 because the
        // integer division drops the half.
        EXPECT_EQ(texture.rect.width, (static_cast<int>(solid.width) + 1) / 2 * 2);
        EXPECT_EQ(texture.rect.height, (static_cast<int>(solid.height) + 1) / 2 * 2);
        // The division is exact only while positions, sizes and padding are even. With y 4 and
        // height 18 the rows run from 3 up to but not including 36: 27 rows of picture and 3 of
        // padding on either side.
        for (int y = (texture.rect.y - 2) * 3 / 2; y < (texture.rect.y + texture.rect.height + 2) * 3 / 2; ++y) {
            for (int x = (texture.rect.x - 2) * 3 / 2; x < (texture.rect.x + texture.rect.width + 2) * 3 / 2; ++x) {
                ASSERT_EQ(dense.At(x, y), solid.colour) << "pixel " << x << ", " << y;
            }
        }
    }
    std::ifstream in(outputs.layout);
    const nlohmann::json json = nlohmann::json::parse(in);
    // Checked in the raw JSON and again through FromJson, so both the writing and the reading of
    // the value are covered.
    EXPECT_EQ(json.at("denseScale"), 1.5);
    EXPECT_EQ(AtlasDescription::FromJson(json.dump(), "layout").denseScale, 1.5);
}

// A scene's packed atlas takes the pictures it names from the atlases beside it, under their own
// names (so the game finds them as it finds them there), with its own pictures and density; a
// pattern that matches nothing stops the bake, naming it.
TEST_F(AtlasBake, PicturesTakenFromOtherAtlasesJoinTheAtlasUnderTheirOwnNames) {
    // These two atlases are written but never baked: "from" takes the pictures out of the source
    // folders beside "packed", not out of finished output.
    SolidAtlas("suits", {{"pirat_top", 40, 12, {250, 40, 30, 255}}, {"pirat_hat", 10, 10, {20, 200, 60, 255}},
                         {"king_top", 40, 12, {30, 60, 240, 255}}},
               R"({"pixelsPerUnit": 1})");
    SolidAtlas("fruits", {{"apple", 8, 8, {240, 200, 20, 255}}}, R"({"pixelsPerUnit": 1})");
    // The folder holds no pictures of its own and its settings have no "edgeToEdge", although the
    // pictures it takes fill their frames. The bake therefore succeeds only if taken pictures need
    // no mark in these settings.
    Write("packed/atlas.json", R"({"pixelsPerUnit": 0.5, "from": {"suits": ["pirat_*"], "fruits": ["apple"]}})");
    const AtlasDescription atlas = AtlasBaker::Bake(Root() / "packed", Out());
    std::vector<std::string> names;
    for (const auto& texture : atlas.textures) names.push_back(texture.name);
    // Sorted across both sources, and without "king_top", which no pattern matches. The last entry
    // is thus "pirat_top", whose 40 units at 0.5 give the 20 pixels expected below; its home
    // atlas's density would give 40.
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "pirat_hat", "pirat_top"}));
    EXPECT_EQ(atlas.textures.back().rect.width, 20);  // at the packed atlas's own density

    // The extra "e" keeps the pattern from matching "pirat_top" and "pirat_hat".
    Write("stale/atlas.json", R"({"pixelsPerUnit": 1, "from": {"suits": ["pirate_*"]}})");
    const std::string message = ErrorOf([&] { AtlasBaker::Bake(Root() / "stale", Out()); });
    EXPECT_TRUE(Contains(message, "\"pirate_*\" matches no picture")) << message;
}

TEST_F(AtlasBake, WritesTheLayoutTheGameReads) {
    // "button" comes first in the list and is written first, yet must come second in the layout,
    // so the order checked below can only come from sorting.
    Write("shapes/atlas.json",
          R"({"pixelsPerUnit": 0.5, "maxSize": 1024, "padding": 1, "edgeToEdge": ["button", "a_first"]})");
    Write("shapes/button.svg", SolidSvg(160, 100, "#ff8800", "data-pivot=\"80 100\""));
    Write("shapes/a_first.svg", SolidSvg(30, 30, "#0088ff"));
    const AtlasDescription baked = AtlasBaker::Bake(Root() / "shapes", Out());

    const std::string text = ReadText(AtlasBaker::OutputsFor(Out(), "shapes").layout);
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json.at("name"), "shapes");
    EXPECT_EQ(json.at("pixelsPerUnit"), 0.5);
    EXPECT_EQ(json.at("image"), "Images/Atlas/shapes");
    EXPECT_EQ(json.at("imageSize"), nlohmann::json::array({baked.imageSize.width, baked.imageSize.height}));
    ASSERT_EQ(json.at("textures").size(), 2u);

    // Sorted by name; sizes in art units, written as floats.
    const auto& first = json.at("textures").at(0);
    // at() throws on a missing key or index, so a layout lacking an entry fails the test and does
    // not read a made-up null.
    const auto& button = json.at("textures").at(1);
    EXPECT_EQ(first.at("name"), "a_first");
    EXPECT_EQ(button.at("name"), "button");
    EXPECT_EQ(button.at("id"), "43b27471");
    // The library treats 160 and 160.0 as equal, so the comparison on the next line would accept
    // an integer. Only this check sees the written form.
    EXPECT_TRUE(button.at("size").at(0).is_number_float());
    EXPECT_EQ(button.at("size"), nlohmann::json::array({160.0, 100.0}));
    // The offset is a fraction of the size, measured from the centre with y pointing up. The pivot
    // (80, 100) of a 160 x 100 picture is the middle of its lower edge: 80 / 160 - 0.5 = 0 across
    // and 0.5 - 100 / 100 = -0.5 up. Without data-pivot the pivot is the centre.
    EXPECT_EQ(button.at("pivotOffset"), nlohmann::json::array({0.0, -0.5}));
    EXPECT_EQ(first.at("pivotOffset"), nlohmann::json::array({0.0, 0.0}));
    const auto& rect = button.at("rect");
    // Width and height in pixels: 160 and 100 units at 0.5. The position is left out because it
    // depends on the packing.
    EXPECT_EQ(rect.at(2), 80);
    EXPECT_EQ(rect.at(3), 50);

    // The keys in the documented order, and the text reads back into the same layout.
    EXPECT_LT(text.find("\"name\""), text.find("\"pixelsPerUnit\""));
    // The order is looked up in the text because parsing into nlohmann::json sorts the keys. find
    // returns the first match, which for "name" is the atlas's own, and the closing quote keeps
    // "image" from matching "imageSize".
    EXPECT_LT(text.find("\"pixelsPerUnit\""), text.find("\"image\""));
    EXPECT_LT(text.find("\"image\""), text.find("\"imageSize\""));
    EXPECT_LT(text.find("\"imageSize\""), text.find("\"textures\""));
    const AtlasDescription read = AtlasDescription::FromJson(text, "shapes.json");
    ASSERT_EQ(read.textures.size(), baked.textures.size());
    for (std::size_t i = 0; i < read.textures.size(); ++i) {
        EXPECT_EQ(read.textures[i].rect, baked.textures[i].rect);
        EXPECT_EQ(read.textures[i].pivotOffset, baked.textures[i].pivotOffset);
    }
}

TEST_F(AtlasBake, ImagesHoldStraightAlpha) {
    Write("glass/atlas.json", R"({"pixelsPerUnit": 1, "edgeToEdge": ["half"]})");
    Write("glass/half.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\">"
                            "<rect width=\"8\" height=\"8\" fill=\"#ff8040\" fill-opacity=\"0.5\"/></svg>");
    const AtlasDescription atlas = AtlasBaker::Bake(Root() / "glass", Out());
    const Image image = PngFile::Read(AtlasBaker::OutputsFor(Out(), "glass").image);
    // Four pixels in from the corner is the middle of the 8 x 8 picture, away from its edges.
    const Rgba8 c = image.At(atlas.textures[0].rect.x + 4, atlas.textures[0].rect.y + 4);
    // Premultiplied it would read about (128, 64, 32, 128).
    EXPECT_NEAR(c.r, 255, 1);
    // The wider tolerance leaves room for rounding: an error of one step in a premultiplied colour
    // grows to about two when it is divided by an alpha of one half.
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 64, 2);
    EXPECT_NEAR(c.a, 128, 1);
}

TEST_F(AtlasBake, OutputDoesNotDependOnTheNumberOfThreads) {
    std::vector<Solid> many;
    // Widths grow from 5 to 74 while heights shrink from 40 to 17, so no two pictures share a
    // size. The red value ends at 230 and fits its byte.
    for (int i = 0; i < 24; ++i) {
        const auto red = static_cast<std::uint8_t>(i * 10);
        many.push_back({"t" + std::to_string(i), 5.0 + i * 3, 40.0 - i, {red, 80, 90, 255}});
    }
    const auto folder = SolidAtlas("many", many, R"({"pixelsPerUnit": 1})");
    // The last argument is the number of threads. Each run gets its own output folder, so the
    // second cannot overwrite what the first is compared by.
    AtlasBaker::Bake(folder, Root() / "one", 1);
    AtlasBaker::Bake(folder, Root() / "eight", 8);
    for (const char* file : {"Images/Atlas/many.png", "Images/Atlas/many@2x.png", "Atlases/many.json"}) {
        EXPECT_EQ(ReadText(Root() / "one" / file), ReadText(Root() / "eight" / file)) << file;
    }
}

// `name` only labels a failure; `reason` is a piece of text that the error message has to contain.
struct BadSvgCase {
    std::string name;
    std::string text;
    std::string reason;
};

TEST_F(AtlasBake, ABadSvgStopsTheBakeNamingTheFile) {
    const std::vector<BadSvgCase> cases = {
        {"not xml", "this is not a picture", "not an SVG"},
        {"truncated", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"4\"",
         "not a valid SVG"},
        {"another document", "<html><body>hello</body></html>", "not an SVG"},
        {"empty", "", "not an SVG"},
        {"no viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>", "viewBox"},
        {"empty viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 10\"/>", "viewBox"},
    };
    // Every case gets its own folder, so neither its pictures nor its output can be mistaken for
    // those of an earlier case.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadSvgCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string atlas = "bad" + std::to_string(i);
        Write(atlas + "/atlas.json", R"({"pixelsPerUnit": 1})");
        // A readable picture next to the broken one: the bake must still stop, and must not write
        // an atlas of what it could read.
        Write(atlas + "/good.svg", SolidSvg(10, 10, "#123456"));
        const auto bad = Write(atlas + "/broken.svg", c.text);
        const std::string message = ErrorOf([&] { AtlasBaker::Bake(Root() / atlas, Out()); });
        EXPECT_TRUE(Contains(message, bad.string())) << message;
        EXPECT_TRUE(Contains(message, c.reason)) << message;
        EXPECT_FALSE(std::filesystem::exists(AtlasBaker::OutputsFor(Out(), atlas).layout));
        EXPECT_FALSE(std::filesystem::exists(AtlasBaker::OutputsFor(Out(), atlas).image));
    }
}

TEST_F(AtlasBake, TheCommandLineFailsWithTheFileNameAndKeepsOldOutput) {
    Write("cli/atlas.json", R"({"pixelsPerUnit": 1, "edgeToEdge": ["fine"]})");
    Write("cli/fine.svg", SolidSvg(10, 10, "#123456"));
    // The quotes keep each path one argument for the shell. popen with "r" reads standard output
    // only, so 2>&1 is needed to see error messages as well.
    const std::string command =
        std::string(ATLAS_BAKER_EXE) + " '" + (Root() / "cli").string() + "' '" + Out().string() + "' 2>&1";
    // Appends to `output` until the program closes its end, which also joins lines longer than the
    // buffer. The result is the wait status from pclose, not the plain exit code.
    auto run = [&](std::string& output) {
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        return pclose(pipe);
    };
    std::string output;
    ASSERT_EQ(run(output), 0) << output;
    const auto layout = AtlasBaker::OutputsFor(Out(), "cli").layout;
    const std::string before = ReadText(layout);

    const auto bad = Write("cli/oops.svg", "<svg><unclosed></svg>");
    // run only appends, so without this the text of the first, successful run would still be
    // searched below.
    output.clear();
    const int status = run(output);
    // WIFEXITED is false when a signal ends the program, so a crash does not pass for an orderly
    // failure with code 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_TRUE(Contains(output, bad.string())) << output;
    // The layout of the successful run must survive the failed one unchanged.
    EXPECT_EQ(ReadText(layout), before);
}

TEST_F(AtlasBake, TexturesThatDoNotFitNameTheAtlasAndTheSizes) {
    // One texture too large for the "@2x" image on its own.
    Write("huge/atlas.json", R"({"pixelsPerUnit": 1, "maxSize": 256})");
    // maxSize limits the "@2x" image: 200 x 100 units at 1 pixel per unit double to 400 x 200,
    // wider than 256.
    Write("huge/backdrop.svg", SolidSvg(200, 100, "#ffffff"));
    std::string message = ErrorOf([&] { AtlasBaker::Bake(Root() / "huge", Out()); });
    EXPECT_TRUE(Contains(message, "atlas 'huge'")) << message;
    EXPECT_TRUE(Contains(message, "backdrop")) << message;
    EXPECT_TRUE(Contains(message, "400 x 200 px at @2x")) << message;
    EXPECT_TRUE(Contains(message, "maxSize 256")) << message;

    // Each fits, all together do not: four 64-pixel cells fill 128 x 128.
    std::vector<Solid> five;
    for (int i = 0; i < 5; ++i) {
        // Each tile takes 60 pixels and 2 of padding on either side, 64 in all. The limit of 256
        // at "@2x" leaves 128 normal pixels, two tiles each way, so the fifth finds no place. The
        // message counts in "@2x" pixels, hence 120 x 120.
        five.push_back({"tile" + std::to_string(i), 60, 60, {50, 50, 50, 255}});
    }
    const auto folder = SolidAtlas("crowded", five, R"({"pixelsPerUnit": 1, "maxSize": 256, "padding": 2})");
    message = ErrorOf([&] { AtlasBaker::Bake(folder, Out()); });
    EXPECT_TRUE(Contains(message, "atlas 'crowded'")) << message;
    EXPECT_TRUE(Contains(message, "5 textures do not fit into 256 x 256")) << message;
    EXPECT_TRUE(Contains(message, "120 x 120 px")) << message;
}

TEST_F(AtlasBake, TwoTexturesWithTheSameIdAreRefused) {
    // "costarring" and "liquid" are a known collision of 32-bit FNV-1a.
    const auto folder = SolidAtlas("clash", {{"costarring", 4, 4, {1, 2, 3, 255}}, {"liquid", 4, 4, {1, 2, 3, 255}}},
                                   R"({"pixelsPerUnit": 1})");
    // The message has to give both names, since renaming either texture ends the clash, and the
    // shared id in hexadecimal.
    const std::string message = ErrorOf([&] { AtlasBaker::Bake(folder, Out()); });
    EXPECT_TRUE(Contains(message, "'costarring'")) << message;
    EXPECT_TRUE(Contains(message, "'liquid'")) << message;
    EXPECT_TRUE(Contains(message, "5e4daa9d")) << message;
}

struct SettingsCase {
    std::string name;
    std::string text;  // empty: no atlas.json at all
    std::string reason;
};

TEST_F(AtlasBake, BadSettingsNameTheSettingsFile) {
    // "onyl" can only be refused by comparing the list with the folder's pictures, here just
    // "only". A dense scale of 1.25 lies within the range but turns 2 pixels into 2.5, whereas 1.5
    // turns them into 3.
    const std::vector<SettingsCase> cases = {
        {"missing", "", "cannot read"},
        {"not json", "pixelsPerUnit: 1", "not a JSON object"},
        {"misspelt key", R"({"pixelPerUnit": 1})", "unknown setting \"pixelPerUnit\""},
        {"no density", R"({"maxSize": 1024})", "pixelsPerUnit is missing"},
        {"zero density", R"({"pixelsPerUnit": 0})", "positive"},
        {"fractional padding", R"({"pixelsPerUnit": 1, "padding": 1.5})", "padding"},
        {"edge list not a list", R"({"pixelsPerUnit": 1, "edgeToEdge": "only"})", "list of texture names"},
        {"edge list of numbers", R"({"pixelsPerUnit": 1, "edgeToEdge": [3]})", "list of texture names"},
        {"edge list misspelt", R"({"pixelsPerUnit": 1, "edgeToEdge": ["onyl"]})", "'onyl', which is not a texture"},
        {"dense scale above two", R"({"pixelsPerUnit": 1, "denseScale": 3})", "denseScale must be"},
        {"dense scale of one", R"({"pixelsPerUnit": 1, "denseScale": 1})", "denseScale must be"},
        {"dense scale off the pixels", R"({"pixelsPerUnit": 1, "denseScale": 1.25})", "between whole pixels"},
        {"from not a map", R"({"pixelsPerUnit": 1, "from": ["suits"]})", "from must map"},
        {"from without patterns", R"({"pixelsPerUnit": 1, "from": {"suits": []}})", "from must map"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SettingsCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string atlas = "settings" + std::to_string(i);
        Write(atlas + "/only.svg", SolidSvg(10, 10, "#123456"));
        // An empty text leaves the folder without settings; the error must still give the path
        // where atlas.json was expected.
        if (!c.text.empty()) {
            Write(atlas + "/atlas.json", c.text);
        }
        const std::string message = ErrorOf([&] { AtlasBaker::Bake(Root() / atlas, Out()); });
        EXPECT_TRUE(Contains(message, (Root() / atlas / "atlas.json").string())) << message;
        EXPECT_TRUE(Contains(message, c.reason)) << message;
    }
}

// A shape inset by `margin` units from every side of a 40 x 30 frame, with a
// round stroke 4 units wide: at margin 0 the stroke runs out of the frame.
std::string InsetSvg(double margin) {
    const std::string m = std::to_string(margin);
    // SVG centres a stroke on the outline, so 2 of its 4 units lie outside the rectangle. At
    // margin 3 the ink ends 1 unit inside the frame, which is 2 clear pixels at 2 pixels per unit.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\"><rect x=\"" + m + "\" y=\"" + m +
           "\" width=\"" + std::to_string(40 - 2 * margin) + "\" height=\"" + std::to_string(30 - 2 * margin) +
           "\" rx=\"6\" fill=\"#e08040\" stroke=\"#4a2030\" stroke-width=\"4\"/></svg>\n";
}

TEST_F(AtlasBake, APictureCutOffAtItsBorderStopsTheBakeUnlessMarkedEdgeToEdge) {
    Write("cut/atlas.json", R"({"pixelsPerUnit": 2})");
    Write("cut/framed.svg", InsetSvg(3));
    // Only its left side runs out: a lock of hair that leaves the frame.
    Write("cut/lock.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\">"
                          "<circle cx=\"4\" cy=\"15\" r=\"9\" fill=\"#703020\"/></svg>\n");
    Write("cut/strip.svg", InsetSvg(0));
    // Soft antialiasing that only brushes the frame is no cut.
    Write("cut/brushing.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\">"
                              "<circle cx=\"20\" cy=\"15\" r=\"14.7\" fill=\"#2080e0\"/></svg>\n");
    const std::string message = ErrorOf([&] { AtlasBaker::Bake(Root() / "cut", Out()); });
    EXPECT_TRUE(Contains(message, "atlas 'cut'")) << message;
    // All offending pictures are reported in one message, so one bake shows everything that needs
    // a mark.
    EXPECT_TRUE(Contains(message, "2 pictures have opaque pixels on the border")) << message;
    // The circle spans x from -5 to 13 and y from 6 to 24, so it leaves the 40 x 30 frame on the
    // left only. "strip" is cut on all four sides and its list starts with the top.
    EXPECT_TRUE(Contains(message, "'lock' (left ")) << message;
    EXPECT_FALSE(Contains(message, "'lock' (top")) << message;
    EXPECT_TRUE(Contains(message, "'strip' (top ")) << message;
    EXPECT_FALSE(Contains(message, "'framed'")) << message;
    // The circle stops 0.3 units short of the top. The first pixel row is 0.5 units high, so at
    // most about 40 percent of a pixel there is covered, too little to count as opaque.
    EXPECT_FALSE(Contains(message, "'brushing'")) << message;
    EXPECT_TRUE(Contains(message, "edgeToEdge")) << message;
    EXPECT_TRUE(Contains(message, (Root() / "cut" / "atlas.json").string())) << message;
    EXPECT_FALSE(std::filesystem::exists(AtlasBaker::OutputsFor(Out(), "cut").layout));

    // Marking the strip leaves the lock to blame; marking both bakes.
    Write("cut/atlas.json", R"({"pixelsPerUnit": 2, "edgeToEdge": ["strip"]})");
    const std::string lockOnly = ErrorOf([&] { AtlasBaker::Bake(Root() / "cut", Out()); });
    EXPECT_TRUE(Contains(lockOnly, "1 picture has opaque pixels")) << lockOnly;
    EXPECT_TRUE(Contains(lockOnly, "'lock'")) << lockOnly;
    EXPECT_FALSE(Contains(lockOnly, "'strip'")) << lockOnly;

    Write("cut/atlas.json", R"({"pixelsPerUnit": 2, "edgeToEdge": ["strip", "lock"]})");
    // All four pictures count, the marked ones included: a mark lifts the border check and does
    // not drop the picture.
    EXPECT_EQ(AtlasBaker::Bake(Root() / "cut", Out()).textures.size(), 4u);

    // A generated background may carry the mark on its own root element instead.
    Write("cut/atlas.json", R"({"pixelsPerUnit": 2, "edgeToEdge": ["strip"]})");
    Write("cut/lock.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\" data-edges=\"cut\">"
                          "<circle cx=\"4\" cy=\"15\" r=\"9\" fill=\"#703020\"/></svg>\n");
    EXPECT_EQ(AtlasBaker::Bake(Root() / "cut", Out()).textures.size(), 4u);
    Write("cut/lock.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\" data-edges=\"yes\">"
                          "<circle cx=\"4\" cy=\"15\" r=\"9\" fill=\"#703020\"/></svg>\n");
    // An unknown value is refused and not ignored, and the message names the picture, because the
    // mistake is there and not in atlas.json.
    const std::string badMark = ErrorOf([&] { AtlasBaker::Bake(Root() / "cut", Out()); });
    EXPECT_TRUE(Contains(badMark, "lock.svg")) << badMark;
    EXPECT_TRUE(Contains(badMark, "data-edges can only be \"cut\"")) << badMark;
}

TEST_F(AtlasBake, AContactSheetShowsEveryBakedAtlas) {
    SolidAtlas("first", solids_, R"({"pixelsPerUnit": 1})");
    SolidAtlas("second", {{"only", 500, 20, {9, 9, 9, 255}}}, R"({"pixelsPerUnit": 1})");
    AtlasBaker::Bake(Root() / "first", Out());
    AtlasBaker::Bake(Root() / "second", Out());

    // Sheets are made from baked output, so both bakes must come first. An empty list of names
    // asks for every atlas found there.
    const auto sheets = baker::ContactSheet::WriteAll(Out(), Root() / "sheets", {});
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].filename(), "first.png");
    EXPECT_EQ(sheets[1].filename(), "second.png");
    for (const auto& sheet : sheets) {
        const Image image = PngFile::Read(sheet);
        // Lower bounds only, so the exact arrangement of a sheet may change without breaking this
        // test.
        EXPECT_GT(image.Width(), 300);
        EXPECT_GT(image.Height(), 100);
    }
    const std::string message =
        ErrorOf([&] { baker::ContactSheet::WriteAll(Out(), Root() / "sheets", {"third"}); });
    EXPECT_TRUE(Contains(message, "third.json")) << message;
}

}  // namespace
