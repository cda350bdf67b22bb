/*
 * Pins texture ids to known 32-bit FNV-1a values as eight lowercase hex digits, the empty name
 * included, so a changed hash fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextureId.h"

namespace {

TEST(TextureId, IsTheNamesFnv1aInEightHexDigits) {
    // Reference values of 32-bit FNV-1a.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "811c9dc5"}, {"a", "e40c292c"}, {"foobar", "bf9cf968"}, {"button_home", "1abf4ab5"}};
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(baker::TextureId(name), id) << name;
    }
}

}  // namespace
