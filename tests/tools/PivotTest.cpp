/*
 * Checks how a texture's pivot is read from SVG and turned into an offset relative to its size.
 * The first test feeds numbers straight to the offset calculation; the SvgPivot tests write files
 * into the fixture's folder and load them, covering both accepted and rejected pivots. The last
 * test exercises the root element lookup on plain strings, without any file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BakeError.h"
#include "BakerFixture.h"
#include "PivotOffset.h"
#include "SvgRootElement.h"
#include "SvgTexture.h"

namespace {

using baker::PivotOffset;
using baker::SvgRootElement;
using baker::SvgTexture;
using baker::Vec2d;

// The pivot is measured from the picture's top-left corner with y down, while the expected offset
// is a fraction of the size from the centre with y up. For pivot (25, 20) in 100 x 60 that is
// 25/100 - 1/2 = -0.25 and 1/2 - 20/60 = 1/6.
struct OffsetCase {
    std::string name;
    Vec2d pivot;
    Vec2d size;
    Vec2d expected;
};

TEST(PivotOffset, PutsTheCentreAtPivotMinusOffsetTimesSize) {
    const std::vector<OffsetCase> cases = {
        {"centre", {50, 30}, {100, 60}, {0.0, 0.0}},
        {"bottom centre", {50, 60}, {100, 60}, {0.0, -0.5}},
        {"top left", {0, 0}, {100, 60}, {-0.5, 0.5}},
        {"bottom right", {100, 60}, {100, 60}, {0.5, -0.5}},
        {"a quarter in from the left, a third down", {25, 20}, {100, 60}, {-0.25, 1.0 / 6.0}},
        {"outside, above and right", {150, -30}, {100, 60}, {1.0, 1.0}},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2d p = PivotOffset(c.pivot, c.size);
        EXPECT_DOUBLE_EQ(p.x, c.expected.x);
        EXPECT_DOUBLE_EQ(p.y, c.expected.y);
        // The defining property, in y-up coordinates with the picture's top-left
        // corner at the origin: centre = pivot - p * size.
        const Vec2d pivotUp{c.pivot.x, -c.pivot.y};
        // For pivot (25, 20) in 100 x 60, x gives 25 + 0.25 * 100 = 50 and y gives -20 - 60/6 =
        // -30, the centre with y up. Multiplying back can round, hence the tolerance.
        EXPECT_NEAR(pivotUp.x - p.x * c.size.x, c.size.x / 2, 1e-9);
        EXPECT_NEAR(pivotUp.y - p.y * c.size.y, -c.size.y / 2, 1e-9);
    }
}

// Adds nothing to the fixture; TEST_F takes the suite name from the class.
class SvgPivot : public BakerFixture {};

// The expected pivot is relative to the viewBox corner, not in viewBox coordinates: with a corner
// at (-40, -40), a data-pivot of 0 0 becomes (40, 40).
struct PivotCase {
    std::string name;
    std::string svg;
    Vec2d size;
    Vec2d pivot;
};

TEST_F(SvgPivot, ReadsThePivotFromTheRootElement) {
    const std::string ns = "xmlns=\"http://www.w3.org/2000/svg\"";
    const std::vector<PivotCase> cases = {
        {"no pivot: the centre", "<svg " + ns + " viewBox=\"0 0 80 40\"/>", {80, 40}, {40, 20}},
        {"bottom centre", "<svg " + ns + " viewBox=\"0 0 80 40\" data-pivot=\"40 40\"/>", {80, 40}, {40, 40}},
        {"comma and single quotes", "<svg " + ns + " viewBox='0 0 80 40' data-pivot='10.5, 2'/>", {80, 40},
         {10.5, 2}},
        {"viewBox not at the origin",
         "<svg " + ns + " viewBox=\"-40 -40 80 40\" data-pivot=\"0 0\"/>", {80, 40}, {40, 40}},
        {"prolog, comment and doctype before the root",
         "<?xml version=\"1.0\"?>\n<!-- a > b -->\n<!DOCTYPE svg [ <!ENTITY x \"y\"> ]>\n"
         "<svg " + ns + " viewBox=\"0 0 10 10\" data-pivot=\"1 9\"><title>data-pivot=\"5 5\"</title></svg>",
         {10, 10}, {1, 9}},
        {"'>' inside another attribute",
         "<svg " + ns + " aria-label=\"a > b\" viewBox=\"0 0 10 20\" data-pivot=\"3 4\"/>", {10, 20}, {3, 4}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PivotCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // The index makes the file name because the case names hold spaces, quotes and '>'. It
        // also fixes the texture name expected below, which is the file name without its
        // extension.
        const auto file = Write("case" + std::to_string(i) + ".svg", c.svg);
        const SvgTexture texture = SvgTexture::Load(file);
        EXPECT_EQ(texture.Name(), "case" + std::to_string(i));
        EXPECT_DOUBLE_EQ(texture.Size().x, c.size.x);
        EXPECT_DOUBLE_EQ(texture.Size().y, c.size.y);
        EXPECT_DOUBLE_EQ(texture.Pivot().x, c.pivot.x);
        EXPECT_DOUBLE_EQ(texture.Pivot().y, c.pivot.y);
    }
}

TEST_F(SvgPivot, ABadPivotIsAnErrorNamingTheFile) {
    // Too few numbers, too many, a word and a NaN must all be refused, so parsing as a number is
    // not enough.
    for (const std::string& pivot : std::vector<std::string>{"10", "10 20 30", "ten 20", "", "nan 1"}) {
        SCOPED_TRACE(pivot);
        const auto file = Write("bad_pivot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" "
                                                 "data-pivot=\"" + pivot + "\"/>");
        try {
            SvgTexture::Load(file);
            // Reached only when loading did not throw; being non-fatal, it lets the remaining
            // values run.
            ADD_FAILURE() << "accepted";
        } catch (const baker::BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data-pivot"), std::string::npos) << e.what();
        }
    }
}

TEST(SvgRootElement, FindsTheFirstElementAndItsAttributes) {
    // One tag covers a namespace prefix, an entity to decode, spaces around the equals sign and
    // both quote styles. The c attribute sits on a child, so looking it up on the root must give
    // nothing.
    const auto root = SvgRootElement::Find("<svg:svg a=\"1 &amp; 2\" b = '3'><g c=\"4\"/></svg:svg>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->LocalName(), "svg");
    EXPECT_EQ(root->Attribute("a"), "1 & 2");
    EXPECT_EQ(root->Attribute("b"), "3");
    EXPECT_EQ(root->Attribute("c"), std::nullopt);
    EXPECT_EQ(root->Attribute("data-pivot"), std::nullopt);

    EXPECT_FALSE(SvgRootElement::Find("no markup at all"));
    EXPECT_FALSE(SvgRootElement::Find("<!-- only a comment -->"));
    EXPECT_FALSE(SvgRootElement::Find("<svg viewBox=\"0 0 1 1\""));
}

}  // namespace
