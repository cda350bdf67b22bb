/*
 * Checks the two text helpers behind the channel's answers: one finds the first byte that breaks
 * UTF-8, the other makes text fit to print.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/PrintableText.h"

namespace engine {
namespace {

struct TextCase {
    std::string text;
    std::size_t firstBad;
    std::string printable;
};

// The two results are independent: control bytes are valid UTF-8, so the finder returns npos for
// them, yet they are still escaped.
TEST(PrintableText, WellFormedUtf8PassesAndEverythingElseIsEscaped) {
    const std::size_t ok = std::string::npos;
    const std::vector<TextCase> cases = {
        {"plain", ok, "plain"},
        {"Zahn \xc3\xa4 \xe2\x82\xac \xf0\x9f\xa6\xb7", ok, "Zahn \xc3\xa4 \xe2\x82\xac \xf0\x9f\xa6\xb7"},
        {"\xff", 0, "\\xFF"},
        {"ab\x80", 2, "ab\\x80"},
        {"\xc3", 0, "\\xC3"},                        // cut short
        {"\xc0\xaf", 0, "\\xC0\\xAF"},               // overlong
        {"\xe0\x80\xaf", 0, "\\xE0\\x80\\xAF"},      // overlong in three bytes
        {"\xed\xa0\x80", 0, "\\xED\\xA0\\x80"},      // a surrogate
        {"\xf4\x90\x80\x80", 0, "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {std::string("a\0b", 3), ok, "a\\x00b"},
        {"tab\tand\x7f", ok, "tab\\x09and\\x7F"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FirstNonUtf8Byte(c.text), c.firstBad) << c.printable;
        EXPECT_EQ(PrintableText(c.text), c.printable);
    }
}

// The limit counts the text kept, and the dots come on top: 10 letters give 13 characters.
TEST(PrintableText, LongTextIsCut) {
    EXPECT_EQ(PrintableText(std::string(500, 'z'), 10), "zzzzzzzzzz...");
}

}  // namespace
}  // namespace engine
