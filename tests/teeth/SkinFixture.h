/*
 * Builds an in-memory tooth for the skin tests and turns what it shows into strings they can
 * compare. ToothRigJson writes the skeleton text, ToothRig parses it against the one atlas it
 * names, and SkinTest::MakeTooth puts the result on a BoneAnimation beside a registry that holds
 * the costume atlases. Tests then run the catalogue's setters on anim and read the outcome back as
 * "atlas/picture" names, visibility or local transforms. MakeTooth has to run first, because anim
 * and registry are null until then and the read helpers go through anim.
 */
#pragma once

#include "teeth/FixtureAtlas.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureAtlas.h"
#include "support/EngineTest.h"
#include "teeth/LimbwiseController.h"
#include "teeth/SKIN_INFORMATION_TYPE.h"
#include "teeth/TeethSkinInInformation.h"

namespace skintest {

using Atlas = std::shared_ptr<const engine::TextureAtlas>;

using teethfixture::Picture;

using teethfixture::MakeAtlas;
inline Atlas MakeAtlas(const std::string& atlasName, const std::vector<std::string>& names) {
    return teethfixture::MakeNamedAtlas(atlasName, names);
}

// The tooth rig's own atlas: bodies, eyes, pupils, cheeks, mouths and the empty picture of the
// costume bones.
inline Atlas TeethAtlas() {
    // Pictures named in ToothRigJson must appear here too; the rest, such as "sad_3" or
    // "eye_happy", are there for setters to swap in.
    std::vector<std::string> names = {"_EmptyTexture", "molar", "incisor", "fang",
                                      "white_eye_big", "white_eye_big_female", "white_eye_small",
                                      "white_eye_small_female", "eye_close", "eye_close_female", "eye_happy",
                                      "cheek", "cheek_red", "mouth", "sad_2", "sad_3"};
    for (int n = 1; n <= 7; ++n) names.push_back("pupil_" + std::to_string(n));
    return MakeAtlas("Teeth", names);
}

// Bones the catalogue dresses, all carrying "_EmptyTexture" in the rig.
inline std::vector<std::string> CostumeBones() {
    // The order here is the order in which ToothRigJson appends the bones: 10 plain ones, 14 for
    // animals, 6 for suits and 8 beach parts, 38 in total.
    std::vector<std::string> bones = {"Skin1", "Skin2", "Accessory_Item1", "Accessory_Item2", "Accessory_Item3",
                                      "Accessory_Item4", "Dirty_Item1", "Dirty_Item2", "Beach_HandL", "Beach_HandR"};
    for (const char* b : {"HornL", "HornR", "EarL", "EarR", "EyeL", "EyeR", "Nose", "HandL", "HandR", "HandItemL",
                          "HandItemR", "LegL", "LegR", "Tail"}) {
        // The prefix keeps costume bones apart from the tooth's own: "Animals_EyeL" is dressed by
        // the catalogue, while "EyeL" is the real eye.
        bones.push_back(std::string("Animals_") + b);
    }
    for (const char* b : {"Top", "Bottom", "Item1", "Item2", "Item3", "Item4"}) bones.push_back(std::string("Suits_") + b);
    for (int id = 1; id <= 8; ++id) bones.push_back("BeachPart_Item" + std::to_string(id));
    return bones;
}

// These must match the "Suits_" names made in CostumeBones, since the "UpdateSkin" clip finds its
// bones by name.
inline const char* const kSuitBones[] = {"Suits_Top",   "Suits_Bottom", "Suits_Item1",
                                         "Suits_Item2", "Suits_Item3",  "Suits_Item4"};

// A tooth rig with every bone the catalogue names. "UpdateSkin" is clip 0 and keys a depth for
// each suit bone, so rewritten depths show once it plays. "Accessory_Item3" carries its picture
// at a sprite scale of (2, 0.5).
inline std::string ToothRigJson() {
    using nlohmann::json;
    // Bones are appended parent first: Root, Body, eyes, then pupils, with the costume bones
    // hanging from Body.
    json bones = json::array();
    bones.push_back({{"name", "Root"}});
    bones.push_back({{"name", "Body"}, {"parent", "Root"}, {"texture", "molar"}, {"depth", 5}});
    bones.push_back({{"name", "EyeL"}, {"parent", "Body"}, {"position", {-200, 790}}, {"texture", "white_eye_small"}});
    bones.push_back({{"name", "EyeR"}, {"parent", "Body"}, {"position", {200, 790}}, {"texture", "white_eye_small"}});
    bones.push_back({{"name", "PupilL"}, {"parent", "EyeL"}, {"texture", "pupil_1"}});
    bones.push_back({{"name", "PupilR"}, {"parent", "EyeR"}, {"texture", "pupil_1"}});
    bones.push_back({{"name", "CheekL"}, {"parent", "Body"}, {"texture", "cheek"}});
    bones.push_back({{"name", "CheekR"}, {"parent", "Body"}, {"texture", "cheek"}});
    bones.push_back({{"name", "Mouth"}, {"parent", "Body"}, {"texture", "mouth"}});
    for (const std::string& name : CostumeBones()) {
        json bone = {{"name", name}, {"parent", "Body"}, {"texture", "_EmptyTexture"}, {"depth", 8}};
        // The two axes differ on purpose, so a result that swaps x and y or drops the sprite scale
        // gives different numbers.
        if (name == "Accessory_Item3") bone["sprite"] = {{"scale", {2, 0.5}}};
        bones.push_back(bone);
    }

    json clips = json::array();
    json updateBones = json::object();
    // nlohmann turns a braced list into an object only when its entries are pairs starting with a
    // string. {0, 3} starts with a number, so it stays an array: frame 0, depth 3. The bones rest
    // at depth 8, so playing the clip gives a visible change.
    for (const char* b : kSuitBones) updateBones[b] = {{"depth", {{0, 3}}}};
    clips.push_back({{"name", "UpdateSkin"}, {"fps", 30}, {"frames", 1}, {"bones", updateBones}});
    clips.push_back({{"name", "Dirty"},
                     {"fps", 10},
                     {"frames", 10},
                     {"bones",
                      {{"Dirty_Item1", {{"texture", {{0, "_EmptyTexture"}}}}},
                       {"Dirty_Item2", {{"texture", {{0, "_EmptyTexture"}}}}}}}});
    for (const char* eyeClip : {"EyeClip_Big", "EyeClip_Small"}) {
        // The comparison goes through std::string because comparing two const char* would compare
        // addresses, not text.
        const std::string open = std::string(eyeClip) == "EyeClip_Big" ? "white_eye_big" : "white_eye_small";
        // Open from frame 0 and closed from frame 2 of 4: at 10 fps the eye is open for 0.2 s and
        // shut for 0.2 s, then the clip loops.
        json eye = {{"texture", {{0, open}, {2, "eye_close"}}}};
        clips.push_back({{"name", eyeClip}, {"fps", 10}, {"frames", 4}, {"wrap", "loop"},
                         {"bones", {{"EyeL", eye}, {"EyeR", eye}}}});
    }
    for (const char* bodyClip : {"Stay_1", "Stay_3", "Stay_4"}) {
        // Both keys hold the body at (0, 0), so playing these clips moves nothing that a test
        // measures.
        clips.push_back({{"name", bodyClip}, {"fps", 10}, {"frames", 6},
                         {"bones", {{"Body", {{"position", {{0, {0, 0}}, {6, {0, 0}}}}}}}}});
    }
    for (const char* face : {"Normal", "Normal_1", "Normal_2", "Normal_3", "Think_1", "Think_2", "Think_3", "Happy_1",
                             "Happy_2", "Sad_1", "Sad_2", "Sad_3", "Sad_4", "Agly_1"}) {
        // Only "Sad_2" keys a picture other than "mouth", which lets a test see its key swapped
        // from "sad_2" to "sad_3".
        clips.push_back({{"name", face}, {"fps", 10}, {"frames", 4},
                         {"bones", {{"Mouth", {{"texture", {{0, std::string(face) == "Sad_2" ? "sad_2" : "mouth"}}}}}}}});
    }
    return json{{"name", "tooth_fixture"}, {"atlases", {"Teeth"}}, {"bones", bones}, {"clips", clips}}.dump();
}

// Parses the generated text with a resolver that knows only the name "Teeth"; costume atlases are
// not part of the rig and reach the tooth through the registry instead.
inline std::shared_ptr<const engine::SkeletonData> ToothRig(const Atlas& teeth) {
    std::string error;
    auto data = engine::SkeletonLoader::Parse(
        ToothRigJson(), "tooth_fixture.json",
        [teeth](const std::string& name) { return name == "Teeth" ? teeth : nullptr; }, error);
    // The function returns a value, so gtest's ASSERT macros cannot be used here; throwing carries
    // the loader's message out to the test.
    if (!data) throw std::runtime_error(error);
    return data;
}

// A tooth showing the fixture rig and a started atlas registry holding `atlases`.
class SkinTest : public enginetest::EngineTest {
protected:
    using L = LimbwiseController;

    // Makes the tooth and the registry; the registry starts with the first frame.
    void MakeTooth(const std::map<SKIN_INFORMATION_TYPE, Atlas>& atlases, Atlas teethAtlas = TeethAtlas()) {
        // Stored before the rig is built, because ToothRig reads the member after the parameter
        // has been moved from.
        teeth = std::move(teethAtlas);
        engine::GameObject* tooth = engine::GameObject::Create("Tooth");
        anim = tooth->AddComponent<engine::BoneAnimation>();
        anim->SetData(ToothRig(teeth), engine::BoneAnimation::MaterialSource::Placeholder);
        engine::GameObject* holder = engine::GameObject::Create("TeethSkinInInformation");
        registry = holder->AddComponent<TeethSkinInInformation>();
        // Entries share the label "entry" and differ by type and atlas. They are added before the
        // frame below, so the registry already has them when it starts.
        for (const auto& [type, atlas] : atlases) registry->list_SkinStruct.push_back({"entry", type, atlas});
        StepFrames(1);
    }

    // Looks the bone up through LimbwiseController. An unknown name records a failure and returns
    // null, and the helpers below use the pointer at once, so pass only names the rig holds.
    engine::Bone* Bone(const std::string& name) const {
        engine::Bone* bone = L::GetBone(anim, name);
        if (!bone) ADD_FAILURE() << "no bone " << name;
        return bone;
    }
    // "atlas/picture" of what the bone shows now; "" when nothing.
    std::string Shown(const std::string& bone) const { return Name(Bone(bone)->Texture()); }
    // "atlas/picture" of the first key of the clip on the bone, swaps applied.
    std::string Keyed(const std::string& clip, const std::string& bone) const {
        // Reads the clip's data without playing it, so swaps in clips that are not running can be
        // checked too.
        return Name(anim->FirstKeyedTexture(anim->FindClip(clip), anim->FindBone(bone)));
    }
    // Resolves both indices through the animation's own atlas list, so a picture from a costume
    // atlas prints with that atlas's name, as in "fruits/..." against "Teeth/molar". An invalid
    // reference gives "".
    std::string Name(engine::TextureRef t) const {
        if (!t.Valid()) return "";
        const auto& atlas = *anim->Atlases()[static_cast<std::size_t>(t.atlas)];
        return atlas.Name() + "/" + atlas.Textures()[static_cast<std::size_t>(t.texture)].name;
    }
    bool Visible(const std::string& bone) const { return Bone(bone)->Visible(); }
    // Position, scale and angles are relative to the parent bone, so moving the whole tooth does
    // not change them.
    engine::Vec3 Position(const std::string& bone) const { return Bone(bone)->Transform()->LocalPosition(); }
    engine::Vec3 Scale(const std::string& bone) const { return Bone(bone)->Transform()->LocalScale(); }
    engine::Vec3 Angles(const std::string& bone) const { return Bone(bone)->Transform()->LocalEulerAngles(); }

    Atlas teeth;
    // Set by MakeTooth as plain pointers to components of the objects it creates; the fixture does
    // not delete them.
    engine::BoneAnimation* anim = nullptr;
    TeethSkinInInformation* registry = nullptr;
};

}  // namespace skintest
