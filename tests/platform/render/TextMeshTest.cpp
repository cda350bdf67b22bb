/*
 * Checks how TextMesh measures, anchors, rasterises and draws text, and which font it picks. The
 * TextMeshTest cases share a fixture that loads real fonts and sets up one camera; they build text
 * objects and compare widths, heights, bounds, raster counts and draw commands without looking at
 * pixels. The TextMeshDrawingTest cases use a Bench instead: they register a scene, load it,
 * capture the frame and count pixels by colour or by row. Screen size and camera size together set
 * the pixels per unit, which many of the expected numbers rest on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/Resources.h"
#include "support/Bench.h"
#include "support/EngineTest.h"

using namespace engine;
using Anchor = TextMesh::Anchor;

namespace {

// Sample sentences full of each language's own letters and marks.
struct Sample {
    // Used only to label failure messages.
    const char* language;
    const char* text;
};
// Each text holds one line break, so the font test can check a two-line height as well as the
// glyphs.
const Sample kSamples[] = {
    {"ru", "Съешь же ещё этих мягких\nфранцузских булок, да выпей чаю!"},
    {"de", "Zwölf Boxkämpfer jagen Viktor\nquer über den großen Sylter Deich."},
    {"es", "¿Quién es el pingüino? ¡Él sueña\ncon la cigüeña y el ñandú!"},
    {"fr", "Où dîner? À la fenêtre, près\ndu cœur de l'été: «ça ira»."},
};

// Decodes UTF-8 (the samples are well formed).
std::u32string Codepoints(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow: none below 0x80, one below 0xE0,
        // two below 0xF0, otherwise three.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask drops the length bits of the lead byte. For ё, bytes D1 91: extra is 1, the
        // mask is 0x1F and D1 leaves 0x11; shifted by six and joined with 0x11 from the second
        // byte that gives 0x451.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// Fixture for the tests that measure text. Its objects are made through GameObject::Create and
// held by plain pointers, which the fixture does not delete.
class TextMeshTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        const char* assets = std::getenv("GRINWICK_ASSET_DIR");
        // The skip returns from SetUp at once and the test body does not run, so no test meets a
        // null camera_. SetRoot is called only when the variable is set.
        if (!assets || !Resources::SetRoot(assets)) GTEST_SKIP() << "no baked assets";
        Screen::SetSize(1280, 720);
        camera_ = GameObject::Create("Main Camera")->AddComponent<Camera>();
        // The orthographic size is half the view's height: 720 pixels over 2 x 360 units.
        camera_->SetOrthographicSize(360.0f);  // one pixel per unit
    }

    TextMesh* MakeText(const std::string& text, float size, Anchor anchor = Anchor::UpperLeft) {
        auto* t = GameObject::Create("text")->AddComponent<TextMesh>();
        t->SetText(text);
        t->SetCharacterSize(size);
        t->SetAnchor(anchor);
        return t;
    }

    // Null until SetUp gets past its skip. Tests change its orthographic size to change the pixel
    // density.
    Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(TextMeshTest, BoundsGrowWithLinesAndSize) {
    TextMesh* one = MakeText("Hello", 40);
    TextMesh* longer = MakeText("Hello, hello", 40);
    TextMesh* two = MakeText("Hello\nHello", 40);
    TextMesh* three = MakeText("Hello\nHello\nHello", 40);
    TextMesh* big = MakeText("Hello", 80);
    // An ASSERT, because with a zero width the comparisons by ratio below would prove little.
    ASSERT_GT(one->Width(), 40.0f);
    EXPECT_GT(one->Height(), 30.0f);
    EXPECT_LT(one->Height(), 80.0f);
    // Twelve characters against five; 1.8 leaves room for the narrow comma and space.
    EXPECT_GT(longer->Width(), one->Width() * 1.8f);
    EXPECT_NEAR(longer->Height(), one->Height(), 0.5f);
    // Lines share the width of the widest and add a line skip each.
    EXPECT_NEAR(two->Width(), one->Width(), 0.5f);
    // The cost of one more line, measured rather than assumed, and used below as the yardstick for
    // the third line and for the wider spacing.
    const float skip = two->Height() - one->Height();
    EXPECT_GT(skip, 30.0f);
    EXPECT_NEAR(three->Height() - two->Height(), skip, 1.0f);
    // Twice the character size is twice the box, to within a pixel of rounding.
    EXPECT_NEAR(big->Width(), 2.0f * one->Width(), 2.0f);
    EXPECT_NEAR(big->Height(), 2.0f * one->Height(), 2.0f);
    // More spacing, taller; an empty line still counts.
    TextMesh* spaced = MakeText("Hello\nHello", 40);
    spaced->SetLineSpacing(1.5f);
    // Two lines have one gap between them, so a spacing of 1.5 adds one and a half skips to the
    // height of a single line.
    EXPECT_NEAR(spaced->Height() - one->Height(), 1.5f * skip, 1.5f);
    EXPECT_NEAR(MakeText("Hello\n", 40)->Height(), two->Height(), 0.5f);
    // The object's scale shows in the world bounds.
    big->Owner()->SetLocalScale({0.5f, 0.5f, 1});
    // Width() stays in the object's own units, so the scale of 0.5 has to be applied by hand to
    // match the world size.
    EXPECT_NEAR(big->WorldBounds().Size().x, big->Width() * 0.5f, 1e-3f);
}

TEST_F(TextMeshTest, TheAnchorPutsThatPointOfTheBoxOnTheOrigin) {
    struct Case {
        Anchor anchor;
        float column;  // the origin's place across the box, 0 left .. 1 right
        float row;     // and down it, 0 top .. 1 bottom
    };
    const Case cases[] = {
        {Anchor::UpperLeft, 0, 0},   {Anchor::UpperCenter, 0.5f, 0},   {Anchor::UpperRight, 1, 0},
        {Anchor::MiddleLeft, 0, 0.5f}, {Anchor::MiddleCenter, 0.5f, 0.5f}, {Anchor::MiddleRight, 1, 0.5f},
        {Anchor::LowerLeft, 0, 1},   {Anchor::LowerCenter, 0.5f, 1},   {Anchor::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        TextMesh* t = MakeText("Anchor\nplaced", 50, c.anchor);
        t->Owner()->SetPosition({100, 50, 2});
        const Bounds b = t->WorldBounds();
        const float w = t->Width(), h = t->Height();
        // The left edge lies the anchor's share of the width to the left of the object. With a
        // width of 200, UpperCenter puts it at 100 - 0.5 x 200 = 0.
        EXPECT_NEAR(b.Min().x, 100 - c.column * w, 1e-3f) << static_cast<int>(c.anchor);
        // World y points up, so the top edge is Max().y. With a height of 120, LowerLeft puts it
        // at 50 + 120 = 170 and the bottom edge on the object at 50.
        EXPECT_NEAR(b.Max().y, 50 + c.row * h, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(b.Size().x, w, 1e-3f);
        EXPECT_NEAR(b.Size().y, h, 1e-3f);
        EXPECT_NEAR(b.center.z, 2.0f, 1e-4f);
        // A point at exactly the text's own depth has to count as inside, however thin the box is
        // in z.
        EXPECT_TRUE(b.Contains({b.center.x, b.center.y, 2.0f}));
    }
}

TEST_F(TextMeshTest, RasterisesOnlyWhenThePixelsWouldChange) {
    TextMesh* t = MakeText("Again", 40);
    t->Width();
    // Measuring needs the raster, so the count is already 1 before anything is submitted.
    ASSERT_EQ(t->RasterCount(), 1);
    DrawList list;
    t->Submit(list);
    t->SetColor({1, 0, 0, 0.5f});
    t->WorldBounds();
    t->SetAnchor(Anchor::MiddleCenter);
    t->Submit(list);
    EXPECT_EQ(t->RasterCount(), 1) << "colour and anchor are not in the pixels";

    struct Change {
        const char* what;
        std::function<void()> apply;
        // True if the change must cost exactly one new raster, false if it must cost none.
        bool rasterises;
    };
    // The order matters, since each change acts on the state left by those before it: "same text"
    // repeats the text just set, and "outline colour" keeps the width of 3. At size 180 the
    // density is 720 / 360 = 2, so 60 units make 120 pixels; at 180.1 they make 119.93, which
    // rounds to 120 again.
    const Change changes[] = {
        {"text", [&] { t->SetText("Again and again"); }, true},
        {"same text", [&] { t->SetText("Again and again"); }, false},
        {"size", [&] { t->SetCharacterSize(60); }, true},
        {"alignment", [&] { t->SetAlignment(TextMesh::Alignment::Right); }, true},
        {"outline", [&] { t->SetOutline({0, 0, 0, 1}, 3); }, true},
        {"outline colour", [&] { t->SetOutline({1, 0, 1, 1}, 3); }, false},
        {"screen density", [&] { camera_->SetOrthographicSize(180.0f); }, true},
        {"a density that rounds to the same pixels", [&] { camera_->SetOrthographicSize(180.1f); }, false},
        {"screen size", [&] { Screen::SetSize(2560, 1440); }, true},
    };
    for (const Change& c : changes) {
        // Counting from here makes each change stand alone. Submit and WorldBounds both need the
        // raster, so a difference of 1 also shows that the second call reuses what the first one
        // made.
        const int before = t->RasterCount();
        c.apply();
        t->Submit(list);
        t->WorldBounds();
        EXPECT_EQ(t->RasterCount() - before, c.rasterises ? 1 : 0) << c.what;
    }
    // The screen size is set through a static call and not on the fixture, so it is put back to
    // the value SetUp chose.
    Screen::SetSize(1280, 720);
}

TEST_F(TextMeshTest, TheBoxStaysTheSameInTheWorldAtAnyDensity) {
    TextMesh* t = MakeText("Crisp on\nevery screen", 48);
    // Taken at one pixel per unit, before the camera changes, as the sizes to compare with.
    const float w = t->Width(), h = t->Height();
    camera_->SetOrthographicSize(90.0f);  // four pixels per unit: a finer raster
    // Glyphs round to whole pixels differently at each density, hence a tolerance of 3 %: 9 units
    // on a box 300 wide.
    EXPECT_NEAR(t->Width(), w, w * 0.03f);
    EXPECT_NEAR(t->Height(), h, h * 0.03f);
}

TEST_F(TextMeshTest, TheFontHasEveryLetterOfTheGamesLanguages) {
    auto font = Font::Load(TextMesh::kDefaultFont);
    ASSERT_NE(font, nullptr);
    for (const Sample& s : kSamples) {
        for (char32_t cp : Codepoints(s.text)) {
            // A line break is layout, not a letter, so the font need not have a glyph for it.
            if (cp == U'\n') continue;
            EXPECT_TRUE(font->HasGlyph(cp)) << s.language << " U+" << std::hex << static_cast<unsigned>(cp);
        }
        TextMesh* t = MakeText(s.text, 40);
        EXPECT_GT(t->Width(), 300.0f) << s.language;
        EXPECT_GT(t->Height(), 70.0f) << s.language << ": two lines";
    }
    EXPECT_FALSE(font->HasGlyph(U'\u4E2D')) << "the check can fail";
}

TEST_F(TextMeshTest, EmptyTextOrAMissingFontDrawsNothing) {
    TextMesh* empty = MakeText("", 40);
    empty->Owner()->SetPosition({5, 6, 0});
    EXPECT_EQ(empty->Width(), 0.0f);
    // Without any text the bounds still sit at the object's position, not at the world's origin.
    EXPECT_NEAR(empty->WorldBounds().center.x, 5.0f, 1e-4f);
    TextMesh* missing = MakeText("Hello", 40);
    missing->SetFont("Fonts/NoSuchFont");
    DrawList list;
    empty->Submit(list);
    missing->Submit(list);
    EXPECT_TRUE(list.Commands().empty());
    EXPECT_EQ(missing->Width(), 0.0f);
}

// Drawn for real: letters in the text's colour, a stroke around them, nothing outside the box.
TEST(TextMeshDrawingTest, LettersAndTheirOutlineAppearInsideTheBox) {
    enginetest::Bench bench(640, 360);
    // Filled in by the scene's builder, which captures it by reference; it is usable only after
    // Load.
    TextMesh* text = nullptr;
    bench.Eng().Scenes().Register("Text", [&] {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetPosition({0, 0, -100});
        auto* c = camera->AddComponent<Camera>();
        // 360 pixels over 2 x 180 units: one pixel per unit.
        c->SetOrthographicSize(180.0f);
        c->SetBackgroundColor({1, 1, 1, 1});
        text = GameObject::Create("text")->AddComponent<TextMesh>();
        text->SetText("HELLO\nПривет");
        text->SetCharacterSize(60);
        text->SetAnchor(Anchor::MiddleCenter);
        text->SetAlignment(TextMesh::Alignment::Center);
        text->SetColor({0.1f, 0.6f, 0.2f, 1});
        text->SetOutline({0.3f, 0.1f, 0.25f, 1}, 4);
    });
    bench.Load("Text");
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    if (const char* dir = std::getenv("GRINWICK_TEST_PICTURES")) bench.Screenshot(std::string(dir) + "/text-mesh.png");

    const Bounds b = text->WorldBounds();
    const Vec2 lo = bench.ToScreen(b.Min()), hi = bench.ToScreen(b.Max());
    int green = 0, plum = 0, outside = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto p = enginetest::PixelAt(rgb, w, x, y);
            const bool white = p.r > 240 && p.g > 240 && p.b > 240;
            // Picture rows count down from the top while ToScreen's y counts up from the bottom,
            // so the row is turned over before the comparison.
            const float sy = static_cast<float>(h - y);
            // One pixel of slack on each side takes up fractions in the projected corners and the
            // rounding of the flipped row.
            const bool inside = x >= lo.x - 1 && x <= hi.x + 1 && sy >= lo.y - 1 && sy <= hi.y + 1;
            if (!white && !inside) ++outside;
            // The text colour comes to about (26, 153, 51) in bytes. Smoothed edge pixels may
            // match neither this range nor the next.
            if (p.g > 130 && p.r < 60) ++green;
            // The outline colour comes to about (77, 26, 64), the middle of these ranges.
            if (p.r > 50 && p.r < 110 && p.g < 50 && p.b > 40 && p.b < 90) ++plum;
        }
    }
    EXPECT_EQ(outside, 0) << "ink outside the bounds";
    EXPECT_GT(green, 1500) << "the letters";
    EXPECT_GT(plum, 800) << "the outline";
}

// Cyrillic text is set in the font drawn for reading (its "т" is no "m"), the rest in the game's own.
TEST_F(TextMeshTest, CyrillicTextIsSetInTheReadingFontWithEveryRussianLetter) {
    auto font = Font::Load(TextMesh::kCyrillicFont);
    ASSERT_NE(font, nullptr);
    // А to я are 64 code points in one run. Ё and ё lie outside it and need the two checks of
    // their own below.
    for (char32_t cp = U'\u0410'; cp <= U'\u044F'; ++cp) EXPECT_TRUE(font->HasGlyph(cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
    EXPECT_TRUE(font->HasGlyph(U'\u0401'));  // Ё
    EXPECT_TRUE(font->HasGlyph(U'\u0451'));  // ё
    EXPECT_EQ(MakeText("Оценить", 40)->FontUsed(), TextMesh::kCyrillicFont);
    EXPECT_EQ(MakeText("Grinwick: тест", 40)->FontUsed(), TextMesh::kCyrillicFont) << "a line with any Cyrillic in it";
    EXPECT_EQ(MakeText("Zwölf Boxkämpfer", 40)->FontUsed(), TextMesh::kDefaultFont);
    TextMesh* chosen = MakeText("Привет", 40);
    chosen->SetFont("Fonts/Other");
    EXPECT_EQ(chosen->FontUsed(), "Fonts/Other") << "a font set on purpose is kept";
}

// Drawn for real, outlined as the menu's captions are: between a line with descenders and a line of
// capitals with their marks (Ё, Й) below it, a clear row of pixels, so the dots never touch the line
// above (the rate prompt's Russian text is in capitals). In every language's font.
TEST(TextMeshDrawingTest, MarksOnCapitalsClearTheLineAbove) {
    const char* const texts[] = {"ПОЖАЛУЙСТА, УДЕЛИТЕ ру\nМИНУТКУ И ОЦЕНИТЕ ЕЁ Й", "QUELLE JOIE, gypsy\nÀ LA FENÊTRE ÉTÉ ÂÎÛ Ö"};
    for (const char* utf8 : texts) {
        SCOPED_TRACE(utf8);
        enginetest::Bench bench(1280, 720);
        TextMesh* text = nullptr;
        bench.Eng().Scenes().Register("Text", [&] {
            GameObject* camera = GameObject::Create("Main Camera");
            camera->SetPosition({0, 0, -100});
            auto* c = camera->AddComponent<Camera>();
            c->SetOrthographicSize(360.0f);  // a pixel a unit
            c->SetBackgroundColor({1, 1, 1, 1});
            text = GameObject::Create("text")->AddComponent<TextMesh>();
            text->SetText(utf8);
            text->SetCharacterSize(60);
            text->SetAnchor(Anchor::MiddleCenter);
            text->SetAlignment(TextMesh::Alignment::Center);
            text->SetColor({0, 0, 0, 1});
            // A stroke of 5.4 units, which narrows the gap between the lines from both sides.
            text->SetOutline({0.3f, 0.1f, 0.25f, 1}, 60 * 0.09f);
        });
        bench.Load("Text");
        std::vector<std::uint8_t> rgb;
        int w = 0, h = 0;
        ASSERT_TRUE(bench.Capture(rgb, w, h));
        // The rows with ink, top to bottom: two runs, one a line, with a clear row between them.
        std::vector<bool> inked(static_cast<std::size_t>(h), false);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w && !inked[static_cast<std::size_t>(y)]; ++x) {
                const auto p = enginetest::PixelAt(rgb, w, x, y);
                // Any channel below 200 makes the row inked; fainter smoothing against the white
                // background counts as clear.
                inked[static_cast<std::size_t>(y)] = p.r < 200 || p.g < 200 || p.b < 200;
            }
        }
        int runs = 0;
        for (int y = 0; y < h; ++y) {
            // A run starts at an inked row with a clear row above it, or at the very top, where
            // there is no row y - 1 to read. Clear, ink, ink, clear, ink gives 2; lines that touch
            // merge into 1.
            if (inked[static_cast<std::size_t>(y)] && (y == 0 || !inked[static_cast<std::size_t>(y - 1)])) ++runs;
        }
        EXPECT_EQ(runs, 2) << "the marks of the second line reach the first";
    }
}
