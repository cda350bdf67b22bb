/*
 * Builds the stage on which the tooth tests run: made-up atlases, a small skeleton with short
 * clips, a camera, a skin registry and silent sounds. The skeleton is written as JSON text and
 * goes through the engine's own loader, which resolves the atlas name to the pictures made here,
 * so the atlas has to exist before the rig. ToothTest puts these together in SetUp and hands out
 * teeth that have already lived one frame. The clip lengths are also published as constants, from
 * which tests work out when an action must end, so clips and constants have to change together.
 */
#pragma once

#include "app/RunState.h"
#include "teeth/FixtureAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "app/UsefulFeatures.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextureAtlas.h"
#include "support/AudioFixture.h"
#include "teeth/TeethSkinInInformation.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_Eyes.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

namespace toothtest {

using Atlas = std::shared_ptr<const engine::TextureAtlas>;
using Rig = std::shared_ptr<const engine::SkeletonData>;

using teethfixture::Picture;

using teethfixture::MakeAtlas;
using teethfixture::MakeNamedAtlas;

// The tooth's own atlas. The bodies are 1000 x 1300 with the pivot at the bottom centre, as the
// real rig's are, so a tooth's drawn bounds are known.
inline Atlas TeethAtlas() {
    std::vector<Picture> pictures;
    // The height counts in tests: a jump is expected to land a tenth of the drawn height below its
    // target, and that height is 1300 times the layout scale.
    for (const char* body : {"molar", "incisor", "fang"}) pictures.push_back({body, {1000, 1300}, {0, -0.5f}});
    for (const char* name : {"_EmptyTexture", "white_eye_big", "white_eye_big_female", "white_eye_small",
                             "white_eye_small_female", "eye_close", "eye_close_female", "eye_happy", "cheek",
                             "cheek_red", "mouth", "sad_2", "sad_3", "eat_2", "eat_3"}) {
        pictures.push_back({name, {60, 60}});
    }
    // Pupils are numbered from 1, giving pupil_1 to pupil_7; the rig starts with pupil_1 in both
    // eyes.
    for (int n = 1; n <= 7; ++n) pictures.push_back({"pupil_" + std::to_string(n), {20, 20}});
    return MakeAtlas("Teeth", pictures);
}

// The costume bones, all showing "_EmptyTexture" in the rig.
inline std::vector<std::string> CostumeBones() {
    // Each name here becomes a bone of its own under Body in ToothRigJson.
    std::vector<std::string> bones = {"Skin1", "Skin2", "Accessory_Item1", "Accessory_Item2", "Accessory_Item3",
                                      "Accessory_Item4", "Dirty_Item1", "Dirty_Item2", "Beach_HandL", "Beach_HandR"};
    for (const char* b : {"HornL", "HornR", "EarL", "EarR", "EyeL", "EyeR", "Nose", "HandL", "HandR", "HandItemL",
                          "HandItemR", "LegL", "LegR", "Tail"}) {
        bones.push_back(std::string("Animals_") + b);
    }
    for (const char* b : {"Top", "Bottom", "Item1", "Item2", "Item3", "Item4"}) bones.push_back(std::string("Suits_") + b);
    for (int id = 1; id <= 8; ++id) bones.push_back("BeachPart_Item" + std::to_string(id));
    return bones;
}

// Clip lengths of the fixture rig, in seconds (30 frames a second).
inline constexpr float kMoveStart[] = {0.0f, 0.2f, 0.1f};  // by walk set 1, 2
// Index 0 is a filler, so a walk set's number indexes the arrays directly. The values are frames /
// 30 of the Move clips: 15 / 30 = 0.5 s and 12 / 30 = 0.4 s.
inline constexpr float kMoveCycle[] = {0.0f, 0.5f, 0.4f};
// The two sets differ in every part, so a walk that mixed their clips would show in its total: one
// cycle takes 0.2 + 0.5 + 0.3 = 1.0 s in set 1 and 0.1 + 0.4 + 0.2 = 0.7 s in set 2.
inline constexpr float kMoveStop[] = {0.0f, 0.3f, 0.2f};
// Must equal the length of the "Eat" clip, 18 frames / 30.
inline constexpr float kEatTime = 0.6f;

// A tooth rig with the bones and clips the tooth's components use: the body at the origin, the
// eyes at (+-200, 790) with their pupils, the mouth at (0, 500).
inline std::string ToothRigJson() {
    using nlohmann::json;
    // Parents are listed before their children: Body, then the eyes, then the pupils that hang
    // from them.
    json bones = json::array();
    bones.push_back({{"name", "Body"}, {"texture", "molar"}, {"depth", 5}});
    bones.push_back({{"name", "EyeL"}, {"parent", "Body"}, {"position", {-200, 790}}, {"texture", "white_eye_small"},
                     {"depth", 6}});
    bones.push_back({{"name", "EyeR"}, {"parent", "Body"}, {"position", {200, 790}}, {"texture", "white_eye_small"},
                     {"depth", 6}});
    // Without a position of its own a pupil rests at its eye's origin, so its local position is
    // directly its offset from the middle of the eye.
    bones.push_back({{"name", "PupilL"}, {"parent", "EyeL"}, {"texture", "pupil_1"}, {"depth", 7}});
    bones.push_back({{"name", "PupilR"}, {"parent", "EyeR"}, {"texture", "pupil_1"}, {"depth", 7}});
    bones.push_back({{"name", "CheekL"}, {"parent", "Body"}, {"position", {-300, 600}}, {"texture", "cheek"}});
    bones.push_back({{"name", "CheekR"}, {"parent", "Body"}, {"position", {300, 600}}, {"texture", "cheek"}});
    bones.push_back({{"name", "Mouth"}, {"parent", "Body"}, {"position", {0, 500}}, {"texture", "mouth"}, {"depth", 6}});
    for (const std::string& name : CostumeBones()) {
        bones.push_back({{"name", name}, {"parent", "Body"}, {"texture", "_EmptyTexture"}, {"depth", 8}});
    }

    json clips = json::array();
    // Adds a clip at 30 frames a second whose only track holds Body at the origin from the first
    // frame to the last. The clip therefore has a known length and known events but no movement of
    // its own, and a change of place seen in a test comes from the action.
    auto bodyClip = [&clips](const std::string& name, int frames, const char* wrap, json events) {
        clips.push_back({{"name", name},
                         {"fps", 30},
                         {"frames", frames},
                         {"wrap", wrap},
                         {"bones", {{"Body", {{"position", {{0, {0, 0}}, {frames, {0, 0}}}}}}}},
                         {"events", events}});
    };
    bodyClip("UpdateSkin", 1, "once", json::array());
    for (const char* name : {"Stay_1", "Stay_3", "Stay_4"}) bodyClip(name, 6, "once", json::array());
    // Idle hops are counted by their event.
    bodyClip("Stay_2", 9, "once", json::array({{{"frame", 4}, {"tag", "Hop"}}}));
    bodyClip("MoveStart_1", 6, "once", json::array());
    // The explicit json::array keeps this a list holding one event object; the JSON library turns
    // a bare brace list of name and value pairs into an object.
    bodyClip("Move_1", 15, "loop", json::array({{{"frame", 7}, {"tag", "OnStep"}}}));
    bodyClip("MoveStop_1", 9, "once", json::array());
    bodyClip("MoveStart_2", 3, "once", json::array());
    bodyClip("Move_2", 12, "loop", json::array({{{"frame", 6}, {"tag", "OnStep"}}}));
    bodyClip("MoveStop_2", 6, "once", json::array());

    clips.push_back({{"name", "Dirty"},
                     {"fps", 10},
                     {"frames", 10},
                     {"bones",
                      {{"Dirty_Item1", {{"texture", {{0, "_EmptyTexture"}}}}},
                       {"Dirty_Item2", {{"texture", {{0, "_EmptyTexture"}}}}}}}});
    // At 10 frames a second the eye closes at 0.2 s, opens again at 0.3 s, and the clip ends at
    // 0.4 s.
    for (const char* eyeClip : {"EyeClip_Big", "EyeClip_Small"}) {
        // The last key must bring back the same open picture the clip began with, or a blink would
        // change the size of the eye.
        const std::string open = std::string(eyeClip) == "EyeClip_Big" ? "white_eye_big" : "white_eye_small";
        const json eye = {{"texture", {{0, open}, {2, "eye_close"}, {3, open}}}};
        clips.push_back({{"name", eyeClip}, {"fps", 10}, {"frames", 4}, {"bones", {{"EyeL", eye}, {"EyeR", eye}}}});
    }
    for (const char* face : {"Normal", "Normal_1", "Normal_2", "Normal_3", "Think_1", "Think_2", "Think_3", "Happy_1",
                             "Happy_2", "Sad_1", "Sad_2", "Sad_3", "Sad_4", "Agly_1"}) {
        // Sad_2 alone has a mouth picture of its own; the other faces key the plain mouth.
        const char* mouth = std::string(face) == "Sad_2" ? "sad_2" : "mouth";
        clips.push_back({{"name", face}, {"fps", 10}, {"frames", 4}, {"bones", {{"Mouth", {{"texture", {{0, mouth}}}}}}}});
    }
    // The open and chewing mouths show the brown inside, which may be swapped for the red one.
    clips.push_back({{"name", "MouthOpen"}, {"fps", 30}, {"frames", 6}, {"wrap", "clamp"},
                     {"bones", {{"Mouth", {{"texture", {{0, "eat_2"}}}}}}}});
    // Frames / fps must stay equal to kEatTime.
    clips.push_back({{"name", "Eat"}, {"fps", 30}, {"frames", 18}, {"bones", {{"Mouth", {{"texture", {{0, "eat_2"}}}}}}}});
    return json{{"name", "teeth_fixture"}, {"atlases", {"Teeth"}}, {"bones", bones}, {"clips", clips}}.dump();
}

// Turns the JSON into skeleton data. The resolver knows the one atlas name the rig lists, "Teeth",
// and gives null for others. A failed parse throws with the loader's message, so a mistake in the
// rig text stops the test at once instead of surfacing later as a null rig.
inline Rig ToothRig(const Atlas& teeth) {
    std::string error;
    auto data = engine::SkeletonLoader::Parse(
        ToothRigJson(), "teeth_fixture.json",
        [teeth](const std::string& name) { return name == "Teeth" ? teeth : nullptr; }, error);
    if (!data) throw std::runtime_error(error);
    return data;
}

// The picture a bone of the animation shows now, "atlas/name"; empty for none.
inline std::string Shown(engine::BoneAnimation* anim, const std::string& bone) {
    // The bone must exist in the rig, as the lookup is used without a check.
    const engine::TextureRef t = anim->GetBone(anim->FindBone(bone))->Texture();
    if (!t.Valid()) return "";
    // A texture reference is a pair of indices: first into the animation's atlases, then into that
    // atlas's pictures.
    const auto& atlas = *anim->Atlases()[static_cast<std::size_t>(t.atlas)];
    return atlas.Name() + "/" + atlas.Textures()[static_cast<std::size_t>(t.texture)].name;
}

// The game scene's camera: the view is 768 units high, centred on `at`.
inline engine::Camera* MakeCamera(engine::Vec3 at = {0, 0, -100}) {
    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->SetPosition(at);
    auto* camera = o->AddComponent<engine::Camera>();
    // The orthographic size is half the height of the view: 2 * 384 = 768.
    camera->SetOrthographicSize(384.0f);
    return camera;
}

// A registry serving the family atlases the cases dress teeth from.
inline void MakeRegistry() {
    auto* registry = engine::GameObject::Create("TeethSkinInInformation")->AddComponent<TeethSkinInInformation>();
    auto entry = [](const char* name, SKIN_INFORMATION_TYPE type, Atlas atlas) {
        Teeth_Skin_Struct s;
        s.name = name;
        s.skinType = type;
        s.skinAtlas = std::move(atlas);
        return s;
    };
    std::vector<std::string> dirt, accessories;
    for (const char* body : {"molar", "incisor", "fang"}) {
        // Six grades for each body, from molar_dirty_0 to fang_dirty_5, 18 names in all.
        for (int d = 0; d <= 5; ++d) dirt.push_back(std::string(body) + "_dirty_" + std::to_string(d));
    }
    for (int id = 1; id <= 6; ++id) {
        // The spelling "famale" matches the SEX_TYPE value of the same name; keep it when adding
        // names.
        accessories.push_back("famale_hat_" + std::to_string(id));
        accessories.push_back("male_hat_" + std::to_string(id));
    }
    registry->list_SkinStruct = {
        entry("fruits", SKIN_INFORMATION_TYPE::fruits, MakeNamedAtlas("fruits", {"apple", "lemon", "orange", "pear"})),
        entry("flowers", SKIN_INFORMATION_TYPE::flowers, MakeNamedAtlas("flowers", {"bellflower", "rose"})),
        entry("suits", SKIN_INFORMATION_TYPE::suits,
              MakeNamedAtlas("suits", {"king_top", "king_bottom", "king_item_1", "king_item_2", "king"})),
        entry("hairstyle", SKIN_INFORMATION_TYPE::hairstyle, MakeNamedAtlas("hairstyle", {"man_hair_1", "man_beard_1"})),
        entry("accessory", SKIN_INFORMATION_TYPE::accessory, MakeNamedAtlas("accessory", accessories)),
        entry("dirty", SKIN_INFORMATION_TYPE::dirty, MakeNamedAtlas("dirty", dirt)),
    };
}

// An engine with a camera, the atlas registry, and the effects the tooth plays as silent clips
// of known lengths (the emotions 1 s, the rest 0.2 s).
class ToothTest : public enginetest::AudioFixture {
protected:
    void SetUp() override {
        for (int i = 1; i <= 6; ++i) AddClip("Sounds/Effects/Emotion_yes_" + std::to_string(i), 1.0f);
        for (int i = 1; i <= 5; ++i) AddClip("Sounds/Effects/Emotion_no_" + std::to_string(i), 1.0f);
        for (const char* name : {"bell_", "eat_"}) {
            for (int i = 1; i <= 5; ++i) AddClip("Sounds/Effects/" + std::string(name) + std::to_string(i), 0.2f);
        }
        for (int i = 1; i <= 4; ++i) AddClip("Sounds/Effects/step_" + std::to_string(i), 0.2f);
        // The run state is reached through a global accessor, so the layout is reset to keep one
        // test's choice out of the next.
        RunState::Current().layout = {};
        camera = MakeCamera();
        MakeRegistry();
        atlas = TeethAtlas();
        rig = ToothRig(atlas);
        // One frame passes with the camera and the registry in place before a test makes its first
        // tooth.
        StepFrames(1);
    }

    // A started tooth of the fixture rig standing at `at`.
    Teeth_General* MakeTooth(engine::Vec3 at = {0, 0, 0}) {
        Teeth_General* teeth = TeethTemplate::Create(rig);
        // The place is set before the frame is stepped, so the tooth's first frame already runs at
        // `at`.
        teeth->Owner()->SetPosition(at);
        StepFrames(1);
        return teeth;
    }
    // These shortcuts return plain pointers held by the tooth's own references; don't use them
    // after its object is destroyed.
    static Teeth_Skin* Skin(Teeth_General* t) { return t->script_Teeth_Skin.Get(); }
    static Teeth_Action* Action(Teeth_General* t) { return t->script_Teeth_Action.Get(); }
    static engine::BoneAnimation* Anim(Teeth_General* t) { return Skin(t)->selfAnim.Get(); }

    // How many times an effect was started since the test began (records of finished sounds go,
    // so count while they last).
    static int Playing(SOUND_TYPE type) {
        int n = 0;
        for (const PlaySoundClass& r : AudioController::Instance()->ListPlaySound()) {
            // Compares the type and not the clip, so it doesn't matter which numbered variant was
            // picked.
            if (r.selfSoundType == type) ++n;
        }
        return n;
    }

    // Filled by SetUp. The camera is a component of its game object, so this pointer doesn't own
    // it.
    engine::Camera* camera = nullptr;
    Atlas atlas;
    Rig rig;
};

}  // namespace toothtest
