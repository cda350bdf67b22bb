/*
 * Checks a scan that judges JSON text by its nesting depth and NUL bytes, and a printer that shows
 * a value within a byte limit. The scan cases pair a text with the exact fault expected, byte
 * position included; the printer cases compare the whole output.
 */
#include "platform/storage/JsonLimits.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

using engine::JsonLimits;
using nlohmann::json;

namespace {

// Byte positions count from 0, so the 65th opening bracket of Deep(65) sits at byte 64.
std::string Deep(std::size_t depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonLimitsTest, CountsOnlyTheBracketsOutsideTexts) {
    struct Case {
        const char* what;
        std::string text;
        const char* fault;  // empty: accepted
    };
    // In the escaped backslash case six bytes come first and the outer bracket is already level 1,
    // so the 64th bracket of Deep(64) reaches level 65 at byte 6 + 63 = 69.
    const Case cases[] = {
        {"at the limit", Deep(64), ""},
        {"one past the limit", Deep(65), "nested deeper than 64 levels at byte 64"},
        {"objects and lists mixed", std::string(32, '[') + R"({"a":)" + Deep(31) + "}" + std::string(32, ']'), ""},
        {"brackets inside a text", "[\"" + std::string(1000, '[') + "\"]", ""},
        {"an escaped quote does not end a text", R"(["\"[[[[", 1])", ""},
        {"an escaped backslash does", "[\"\\\\\"," + Deep(64) + "]", "nested deeper than 64 levels at byte 69"},
        {"siblings each within the limit", Deep(64) + Deep(64), ""},
        {"a NUL in a text", std::string("[\"a") + '\0' + "\"]", "a NUL byte at byte 3"},
        {"a NUL after the value", std::string("{}") + '\0', "a NUL byte at byte 2"},
    };
    for (const Case& c : cases) {
        const auto fault = JsonLimits::Fault(c.text);
        if (*c.fault == '\0') {
            EXPECT_FALSE(fault) << c.what << ": " << *fault;
        } else {
            ASSERT_TRUE(fault) << c.what;
            EXPECT_EQ(*fault, c.fault) << c.what;
        }
    }
}

TEST(JsonLimitsTest, ShowsAValueCutWithoutWalkingAllOfIt) {
    EXPECT_EQ(JsonLimits::Shown(json::parse(R"({"a":[1,"b",null]})")), R"({"a":[1,"b",null]})");
    // The limit includes the three dots: 7 bytes of the value and the dots make 10.
    EXPECT_EQ(JsonLimits::Shown(json::parse(R"({"a":[1,"b",null]})"), 10), "{\"a\":[1...");
    EXPECT_EQ(JsonLimits::Shown(json(std::string(100000, 'x')), 8), "\"xxxx...");
    // Cut inside a character, the cut backs up to its start.
    EXPECT_EQ(JsonLimits::Shown(json("\xC3\xA9\xC3\xA9\xC3\xA9"), 6), "\"\xC3\xA9...");
    // Built here, where the parser's limit does not apply: far deeper than the stack can recurse.
    json deep = json::array();
    // Moving keeps each round cheap; a copy would walk the whole nest again, recursing deeper
    // every time.
    for (int i = 0; i < 200000; ++i) {
        json outer = json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(JsonLimits::Shown(deep, 12), "[[[[[[[[[...");
}

}  // namespace
