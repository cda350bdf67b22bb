/*
 * Feeds the command channel malformed, ambiguous and out-of-range lines, and checks that each is
 * refused with a short, well-formed answer that names the reason. The cases are rows of one table,
 * and a single loop passes them through the same channel object, so state left by one row would
 * carry into the next. After the loop an ordinary command must still run on that channel. A second
 * test puts load on the valid path instead, holding thousands of touches down without releasing
 * any.
 */
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "platform/automation/PrintableText.h"
#include "platform/core/Time.h"

using nlohmann::json;

namespace enginetest {
namespace {

// One row of the table: a label for failure messages, the raw bytes passed to the channel, and a
// fragment that the error must contain. The line is a std::string because it may hold a NUL, which
// would cut a C string short. Keep the fragment non-empty, since an empty one is found in every
// error.
struct Hostile {
    const char* what;
    std::string line;
    // Every one of these is refused: nothing of it runs, and the error says this.
    std::string errorHas;
};

// Gives balanced brackets, so depth is the only thing wrong with the text: Deep(2) is "[[]]", and
// Deep(100000) is 200000 bytes long.
std::string Deep(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// Byte positions in the expected errors count from zero: the 65th bracket stands at byte 64, and
// the 22 characters of the frames command put the NUL at byte 22. A coordinate nested 60 deep
// makes 61 levels with its object, which stays under the limit of 64 and so reaches the check of
// the field itself. Some rows also fix the order of checks: an unknown scene with a timeout of 1e9
// must be refused for the timeout, not the name. The world-point row relies on there being no main
// camera when the loop runs.
const std::vector<Hostile> kHostile = {
    // Bytes that are not UTF-8 are named, escaped, in an answer that is itself well-formed.
    {"a lone 0xFF byte", "\xff", "\"\\xFF\""},
    {"0xFF inside a command", "{\"cmd\":\"fr\xff" "ames\"}", "fr\\xFFames"},
    {"a cut two-byte sequence", "{\"cmd\":\"\xc3\"}", "\\xC3"},
    {"an overlong slash", "{\"cmd\":\"\xc0\xaf\"}", "\\xC0\\xAF"},
    {"an encoded surrogate", "{\"cmd\":\"\xed\xa0\x80\"}", "\\xED\\xA0\\x80"},
    {"beyond U+10FFFF", "{\"cmd\":\"\xf4\x90\x80\x80\"}", "not UTF-8"},
    {"an escaped lone surrogate", R"({"cmd":"\ud800"})", "not JSON"},
    {"a control byte", std::string("{\"cmd\":\x01}"), "not JSON"},
    {"not JSON", "not json", "not JSON"},
    {"a list", "[1,2]", "a command is an object"},
    {"no cmd", R"({"nocmd":1})", "a command is an object"},
    {"a number for cmd", R"({"cmd":7})", "a command is an object"},
    {"deeply nested", Deep(100000), "nested deeper than 64 levels at byte 64"},
    // A refused value nested deeper than the stack can follow: never walked, only refused.
    {"a coordinate nested 100000 deep", "{\"cmd\":\"tap\",\"x\":" + Deep(100000) + ",\"y\":0}", "nested deeper than 64"},
    {"a coordinate nested 60 deep", "{\"cmd\":\"tap\",\"x\":" + Deep(60) + ",\"y\":0}", "\"x\" must be a number (got [[[[[["},
    {"a long text as a coordinate", "{\"cmd\":\"tap\",\"x\":\"" + std::string(500000, 'a') + "\",\"y\":0}", "aaa..."},
    // The parser stops at a NUL as at the end, and keeps the last of two keys: both would run
    // something other than what the line says.
    {"a NUL after a command", std::string("{\"cmd\":\"frames\",\"n\":1}") + '\0' + "{\"cmd\":\"quit\"}", "a NUL byte at byte 22"},
    {"two commands in one object", R"({"cmd":"quit","cmd":"frames"})", "the key \"cmd\" is given twice"},
    {"a field given twice", R"({"cmd":"frames","n":1,"n":2})", "the key \"n\" is given twice"},
    {"an unknown command", R"({"cmd":"fly"})", "unknown command \"fly\""},
    {"a NUL in the command's name", R"({"cmd":"fly\u0000away"})", "fly\\x00away"},
    // Frame counts: whole numbers in range, never wrapped or cut.
    {"negative frames", R"({"cmd":"frames","n":-4})", "from 0 to 1000000 (got -4)"},
    {"frames past 2^32", R"({"cmd":"frames","n":4294967297})", "(got 4294967297)"},
    {"frames past 2^64", R"({"cmd":"frames","n":18446744073709551617})", "whole number from 0 to 1000000"},
    {"fractional frames", R"({"cmd":"frames","n":2.5})", "(got 2.5)"},
    {"huge frames", R"({"cmd":"frames","n":1e30})", "whole number from 0 to 1000000"},
    {"frames as text", R"({"cmd":"frames","n":"many"})", "(got \"many\")"},
    {"negative seconds", R"({"cmd":"seconds","t":-1})", "seconds from 0 to 36000"},
    {"huge seconds", R"({"cmd":"seconds","t":1e30})", "seconds from 0 to 36000"},
    // wait_scene: a name, a known scene, a timeout within its limit.
    {"wait without a name", R"({"cmd":"wait_scene"})", "needs \"name\""},
    {"wait for an empty name", R"({"cmd":"wait_scene","name":""})", "needs \"name\""},
    {"wait for a number", R"({"cmd":"wait_scene","name":5})", "\"name\" must be a string"},
    {"wait for an unknown scene", R"({"cmd":"wait_scene","name":"Nowhere","timeout":1e9})", "from 0 to 3600"},
    {"wait far too long", R"({"cmd":"wait_scene","name":"Later","timeout":1e30})", "from 0 to 3600"},
    {"wait a negative time", R"({"cmd":"wait_scene","name":"Later","timeout":-1})", "from 0 to 3600"},
    {"wait for no scene of that name", R"({"cmd":"wait_scene","name":"Nowhere"})", "no scene named \"Nowhere\""},
    // Points and pointers.
    {"a tap without y", R"({"cmd":"tap","x":1})", "needs \"x\" and \"y\""},
    {"a coordinate beyond float", R"({"cmd":"tap","x":1e300,"y":0})", "\"x\" must be a finite number"},
    {"a coordinate as text", R"({"cmd":"press","x":"left","y":0})", "\"x\" must be a number"},
    {"an unknown pointer", R"({"cmd":"tap","x":1,"y":1,"pointer":"finger"})", "\"pointer\" must be \"mouse\" or \"touch\""},
    {"an unknown space", R"({"cmd":"tap","x":1,"y":1,"space":"galaxy"})", "\"space\" must be \"screen\" or \"world\""},
    {"a fractional finger", R"({"cmd":"press","x":1,"y":1,"pointer":"touch","finger":1.5})", "\"finger\" must be a whole number"},
    {"a negative finger", R"({"cmd":"press","x":1,"y":1,"pointer":"touch","finger":-1})", "\"finger\" must be a whole number"},
    {"a huge finger", R"({"cmd":"press","x":1,"y":1,"pointer":"touch","finger":1e30})", "\"finger\" must be a whole number"},
    {"world points without a camera", R"({"cmd":"tap","x":1,"y":1,"space":"world"})", "need a main camera"},
    // Keys, focus and screenshots.
    {"an unknown key", R"({"cmd":"key","key":"Banana"})", "unknown key \"Banana\""},
    {"no key", R"({"cmd":"key"})", "needs \"key\""},
    {"focus without a flag", R"({"cmd":"focus"})", "needs \"focused\""},
    {"focus as text", R"({"cmd":"focus","focused":"yes"})", "needs \"focused\""},
    {"a window without a height", R"({"cmd":"window","width":800})", "needs \"width\" and \"height\""},
    {"a window too small", R"({"cmd":"window","width":10,"height":600})", "\"width\" must be a whole number from 64 to 16384 (got 10)"},
    {"a window too tall", R"({"cmd":"window","width":800,"height":20000})", "\"height\" must be a whole number from 64 to 16384 (got 20000)"},
    {"a screenshot without a path", R"({"cmd":"screenshot"})", "needs \"path\""},
    {"a screenshot path with NUL", R"({"cmd":"screenshot","path":"shot.png\u0000.txt"})", "must not contain NUL (got \"shot.png\\x00.txt\")"},
};

TEST_F(ChannelTest, HostileLinesGetATrueAnswerAndTheGameGoesOn) {
    for (const Hostile& h : kHostile) {
        // Adds the row's label to failures inside this pass of the loop, as the assertions below
        // are the same for all rows.
        SCOPED_TRACE(h.what);
        const std::string answer = channel.Handle(h.line);
        // The refused bytes may be quoted in the error, so they must come back escaped; a raw 0xFF
        // copied into the answer would fail here.
        EXPECT_EQ(engine::FirstNonUtf8Byte(answer), std::string::npos) << answer;
        // With exceptions turned off, bad JSON gives a discarded value, so the assertion below can
        // print the answer. That assertion ends the whole test, leaving later rows untried.
        const json parsed = json::parse(answer, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << answer;
        EXPECT_EQ(parsed["ok"], false);
        EXPECT_EQ(parsed["kind"], "command");
        // A missing "error" reads as an empty text, which then fails the search below as an
        // ordinary mismatch.
        const std::string error = parsed.value("error", "");
        EXPECT_NE(error.find(h.errorHas), std::string::npos) << "error: " << error;
        // The longest rows run to hundreds of thousands of bytes, so an answer that quoted its
        // input in full would break this bound.
        EXPECT_LT(answer.size(), 1000u) << "an answer must not grow with the line";
    }
    // Two rows carry a "quit", one behind a NUL and one under a doubled key; neither may have
    // taken effect.
    EXPECT_FALSE(channel.QuitRequested());
    // Read after the loop, so the difference covers the one valid command and would exceed 2 if a
    // refused line had left frames pending.
    const auto before = engine::Time::FrameCount();
    EXPECT_TRUE(Send(R"({"cmd":"frames","n":2})")["ok"].get<bool>());
    EXPECT_EQ(engine::Time::FrameCount() - before, 2) << "refused lines run no frames";
}

// Thousands of fingers held at once: each press costs the same, however many are down already.
TEST_F(ChannelTest, EightThousandFingersHeldAtOnce) {
    bench.Load("Board");
    constexpr int kFingers = 8000;
    for (int finger = 0; finger < kFingers; ++finger) {
        // The x position wraps at 1280 while the finger number keeps rising, so finger 1280 lands
        // at x 0 again, where finger 0 is still down. Touches must therefore be told apart by
        // finger number, not by place.
        const json answer = Send(R"({"cmd":"press","pointer":"touch","x":)" + std::to_string(finger % 1280) +
                                 R"(,"y":300,"finger":)" + std::to_string(finger) + "}");
        // Stops at the first refused press, rather than repeating the failure for thousands of
        // fingers.
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
    }
    EXPECT_EQ(engine::Input::TouchCount(), kFingers);
    // One start per finger: a press lost or reported twice would change this total.
    EXPECT_EQ(recorder->fingerStarts.size(), static_cast<std::size_t>(kFingers));
}

}  // namespace
}  // namespace enginetest
