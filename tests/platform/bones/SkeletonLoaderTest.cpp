/*
 * Checks the rig loader from both sides: a good rig taken from the shared fixture, a table of
 * broken texts given to Parse, and a resource name that Load cannot find. The good rig's test
 * turns names into indices with FindBone and FindClip and reads bones, tracks and events through
 * them. The broken texts share one loop that demands a null rig and an error string, so another
 * fault needs only another row. Load takes no error string, so its test reads the log instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/bones/RigFixture.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/Log.h"

namespace {

using engine::SkeletonLoader;

TEST(SkeletonLoader, ReadsBonesClipsKeysAndEvents) {
    const auto rig = bonestest::TestRig();
    // An assertion, not an expectation: the lines below index into bones, so a wrong count has to
    // end the test here.
    ASSERT_EQ(rig->bones.size(), 6u);
    EXPECT_EQ(rig->name, "tester");
    const auto& eye = rig->bones[static_cast<std::size_t>(rig->FindBone("Eye"))];
    // A parent is an index into the same bones vector, so it is compared with what FindBone
    // returns for the parent's name.
    EXPECT_EQ(eye.parent, rig->FindBone("Body"));
    EXPECT_EQ(eye.position, (engine::Vec2{0, 50}));
    EXPECT_EQ(eye.depth, 6);
    EXPECT_EQ(eye.texture.atlas, 0);
    // A bone stores its picture as two indices, the atlas within the rig and the texture within
    // that atlas. The expected texture index is looked up by name, so the test does not depend on
    // the order of the textures in the atlas.
    EXPECT_EQ(eye.texture.texture, rig->atlases[0]->GetTextureIndex(rig->atlases[0]->GetTextureId("eye")));
    // -1 stands for no parent.
    EXPECT_EQ(rig->bones[0].parent, -1);
    EXPECT_FALSE(rig->bones[0].texture.Valid());  // a bone that only carries others

    const auto& blink = rig->clips[static_cast<std::size_t>(rig->FindClip("Blink"))];
    EXPECT_EQ(blink.wrap, engine::WrapMode::Once);  // the default
    const engine::BoneTrack* track = blink.TrackOf(rig->FindBone("Eye"));
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->scale.size(), 3u);
    EXPECT_EQ(track->scale[1].curve, engine::Curve::Smooth);
    EXPECT_EQ(track->scale[1].value, (engine::Vec2{1, 0.25f}));
    // An alpha byte is divided by 255, not 256: 128 gives about 0.502, and 255 would give exactly
    // 1.
    EXPECT_FLOAT_EQ(track->color[1].value.a, 128.0f / 255.0f);
    EXPECT_TRUE(track->position.empty());  // unkeyed channels stay empty

    const auto& hold = rig->clips[static_cast<std::size_t>(rig->FindClip("Hold"))];
    EXPECT_EQ(hold.wrap, engine::WrapMode::ClampForever);
    EXPECT_EQ(hold.tracks[0].scale[1].value, (engine::Vec2{2, 2}));  // one number scales both axes
    const auto& jump = rig->clips[static_cast<std::size_t>(rig->FindClip("Jump"))];
    ASSERT_EQ(jump.events.size(), 2u);
    EXPECT_EQ(jump.events[1].tag, "OnJumpDown");
    EXPECT_FLOAT_EQ(jump.Duration(), 0.4f);
}

// Every fault names the file and says what and where; none crashes.
TEST(SkeletonLoader, FaultsNameTheFileAndTheFault) {
    // A valid "bones" member without its outer braces, spliced into rows whose fault lies in the
    // atlas list or a clip, so that the bones themselves give the loader nothing to complain
    // about.
    const std::string bones = R"("bones": [{"name": "Body", "texture": "body"}])";
    // The text is a std::string because some rows are joined from pieces and the last one contains
    // a NUL. The fault is only a part of the expected message.
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    };
    // Keys and events are counted from 1 in messages, and a clip's last frame is allowed: with 4
    // frames, frame 4 passes and frame 5 fails. The 60 brackets sit inside the rig object, the
    // bones array and the bone object, 63 levels in all, so they pass the limit of 64 and fail on
    // the type of "depth" instead. The NUL is appended as a character, since a C string would end
    // at it; the 13 bytes of the object before it put it at offset 13.
    const Case cases[] = {
        {"not JSON", "{\"name\": \"x\",", "not valid JSON"},
        {"malformed number", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "position": [1.2.3, 0]}]})",
         "not valid JSON"},
        {"number beyond a double", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "position": [1e400, 0]}]})",
         "not valid JSON"},
        {"depth beyond every integer type but unsigned", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "depth": 18446744073709551615}]})",
         "bone \"B\" \"depth\": number out of range"},
        {"number given as text", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "position": ["1", 0]}]})",
         "bone \"B\" \"position\": expected a number"},
        {"missing atlas", R"({"name": "x", "atlases": ["nothere"], )" + bones + "}", "atlas \"nothere\" could not be loaded"},
        {"texture missing from its atlas", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "texture": "nose"}]})",
         "texture \"nose\" is missing from atlas \"face\""},
        {"unknown parent", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "parent": "A"}]})",
         "parent \"A\" is not a bone listed before it"},
        {"duplicate bone", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B"}, {"name": "B"}]})",
         "a second bone of that name"},
        {"misspelt key", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "color": "#ffffff"}]})",
         "unknown key \"color\""},
        {"no bones", R"({"name": "x", "atlases": ["face"], "bones": []})", "at least one bone"},
        {"clip keys an unknown bone", R"({"name": "x", "atlases": ["face"], )" + bones +
                                          R"(, "clips": [{"name": "Open", "frames": 4, "bones": {"Jaw": {"rotation": [[0, 1]]}}}]})",
         "clip \"Open\", bone \"Jaw\": unknown bone"},
        {"keyed texture missing", R"({"name": "x", "atlases": ["face"], )" + bones +
                                      R"(, "clips": [{"name": "Open", "frames": 4, "bones": {"Body": {"texture": [[0, "nose"]]}}}]})",
         "clip \"Open\", bone \"Body\" texture key 1: texture \"nose\" is missing from atlas \"face\""},
        {"key past the end", R"({"name": "x", "atlases": ["face"], )" + bones +
                                 R"(, "clips": [{"name": "Open", "frames": 4, "bones": {"Body": {"rotation": [[0, 1], [5, 2]]}}}]})",
         "rotation key 2: frame 5 is outside the clip's frames 0 to 4"},
        {"keys out of order", R"({"name": "x", "atlases": ["face"], )" + bones +
                                  R"(, "clips": [{"name": "Open", "frames": 4, "bones": {"Body": {"rotation": [[2, 1], [1, 2]]}}}]})",
         "does not come after the key before it"},
        {"bad curve", R"({"name": "x", "atlases": ["face"], )" + bones +
                          R"(, "clips": [{"name": "Open", "frames": 4, "bones": {"Body": {"rotation": [[0, 1, "bouncy"]]}}}]})",
         "unknown curve \"bouncy\""},
        {"bad wrap", R"({"name": "x", "atlases": ["face"], )" + bones + R"(, "clips": [{"name": "Open", "frames": 4, "wrap": "forever"}]})",
         "unknown wrap \"forever\""},
        {"zero frames", R"({"name": "x", "atlases": ["face"], )" + bones + R"(, "clips": [{"name": "Open", "frames": 0}]})",
         "\"frames\" must be at least 1"},
        {"event past the end", R"({"name": "x", "atlases": ["face"], )" + bones +
                                   R"(, "clips": [{"name": "Open", "frames": 4, "events": [{"frame": 9, "tag": "T"}]}]})",
         "event 1: frame 9 is outside"},
        {"bad colour", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "colour": "#12345"}]})", "expected a colour"},
        {"not an object", "[1, 2]", "the rig: must be an object"},
        {"depth nested past the limit", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "depth": )" +
                                            std::string(100000, '[') + std::string(100000, ']') + "}]}",
         "not valid JSON: nested deeper than 64 levels"},
        {"depth nested within the limit", R"({"name": "x", "atlases": ["face"], "bones": [{"name": "B", "depth": )" +
                                              std::string(60, '[') + std::string(60, ']') + "}]}",
         "bone \"B\" \"depth\": expected a whole number, found [[[[[["},
        {"a NUL after the rig", std::string("{\"name\": \"x\"}") + '\0' + " and more", "not valid JSON: a NUL byte at byte 13"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message from one row cannot satisfy the next.
        std::string error;
        const auto rig = SkeletonLoader::Parse(c.text, "broken.json", bonestest::TestAtlases(), error);
        EXPECT_EQ(rig, nullptr) << c.what;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(error.rfind("broken.json: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SkeletonLoader, AMissingRigResourceIsLoggedAndYieldsNothing) {
    engine::Log::SetEcho(false);
    // Emptied first, so that an error logged by an earlier test cannot satisfy the check below.
    engine::Log::Clear();
    EXPECT_EQ(SkeletonLoader::Load("no_such_rig"), nullptr);
    // The logged text has to include the "Rigs/" folder, which the caller did not pass.
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Rigs/no_such_rig"));
}

}  // namespace
