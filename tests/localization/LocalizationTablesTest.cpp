// The baked text tables: every key the pop-ups ask for, in every language the
// game ships, drawable with the game's font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/RunState.h"
#include "localization/Localization.h"
#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/storage/Resources.h"

namespace {

const char* const kLanguages[] = {"en", "ru", "de", "es", "fr"};
const char* const kKeys[] = {"PopUpRate_Description", "PopUpRate_ButtonRate", "PopUpRate_ButtonRemind",
                             "PopUpRate_ButtonDeclie", "PopUpParentLock_Caption", "Gallery_Title",
                             "Gallery_Hint", "Demo_Greeting", "PopUpParentLock_Question",
                             "PopUpParentLock_Number_2", "PopUpParentLock_Number_3", "PopUpParentLock_Number_4",
                             "PopUpParentLock_Number_5", "PopUpParentLock_Number_6", "PopUpParentLock_Number_7",
                             "PopUpParentLock_Number_8", "PopUpParentLock_Number_9"};

// The code points of UTF-8 text; U+FFFD for a byte that starts no well-formed sequence.
std::u32string Codepoints(const std::string& utf8) {
    // Decodes by hand so that lengths are counted in characters and not in bytes: the bytes D0 BF
    // are one character, (0x10 << 6) | 0x3F = 0x43F.
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The number of continuation bytes that the lead byte calls for. A 9 marks a byte that
        // can't start a sequence: a continuation byte, C0 or C1, or anything from F5 up; the next
        // line turns it into a failure.
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xC2 ? 9 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : 9;
        // The second half makes sure the last continuation byte lies inside the string, so the
        // loop below never reads past the end.
        bool ok = extra <= 3 && i + extra < utf8.size();
        // The mask keeps the payload bits of the lead byte: 0x1F with one continuation byte, 0x0F
        // with two, 0x07 with three.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        // After a bad byte only that byte is passed over, so decoding picks up again at the next
        // possible start.
        i += ok ? 1 + extra : 1;
    }
    return out;
}

// The longest each text may be, in characters: two short lines for the
// description, one line for the caption, a few words on a button.
std::size_t MaxLength(const std::string& key) {
    if (key == "PopUpRate_Description") return 90;
    if (key == "PopUpParentLock_Caption") return 60;
    if (key == "PopUpParentLock_Question") return 48;
    if (key == "Gallery_Hint") return 64;
    return 26;
}

class LocalizationTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        previousRoot_ = engine::Resources::Root();
        const char* assets = std::getenv("GRINWICK_ASSET_DIR");
        if (!assets || !engine::Resources::SetRoot(assets)) GTEST_SKIP() << "no baked assets";
        RunState::Current().texts = {};
    }
    void TearDown() override {
        RunState::Current().texts = {};
        engine::Resources::SetRoot(previousRoot_);
    }
    std::string previousRoot_;
};

}  // namespace

TEST_F(LocalizationTablesTest, EveryLanguageHasEveryKeyOfItsOwn) {
    for (const char* lang : kLanguages) {
        const std::string path = std::string("Localization/") + lang + "/popupsLocalizable-" + lang;
        ASSERT_TRUE(engine::Resources::Exists(path)) << path;
        Localization::setLanguageCode(lang);
        for (const char* key : kKeys) {
            // False turns off the English filling in, so a key missing from this language shows up
            // as "[NULL]" and is not hidden by the English text.
            const std::string text = Localization::getLocalizedString(key, false);
            EXPECT_NE(text, "[NULL]") << lang << " " << key;
            EXPECT_FALSE(text.empty()) << lang << " " << key;
        }
    }
    // The log was cleared in SetUp and is checked after the last language, so an error from
    // loading any of the tables fails the test.
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, "Localization")) << "no key twice";
}

TEST_F(LocalizationTablesTest, TheTextsFitAPopUpAndTheFontDrawsThem) {
    auto font = engine::Font::Load("Fonts/Comfortaa-Bold");
    // The font is dereferenced for each character below, so the test ends here if it did not load.
    ASSERT_NE(font, nullptr);
    for (const char* lang : kLanguages) {
        Localization::setLanguageCode(lang);
        for (const char* key : kKeys) {
            const std::string text = Localization::getLocalizedString(key, false);
            const std::u32string points = Codepoints(text);
            EXPECT_LE(points.size(), MaxLength(key)) << lang << " " << key << ": " << text;
            for (char32_t cp : points) {
                // The message gives the code point in hexadecimal, which identifies a character
                // that may not be printable.
                EXPECT_TRUE(font->HasGlyph(cp)) << lang << " " << key << " U+" << std::hex << static_cast<unsigned>(cp);
            }
        }
    }
}
