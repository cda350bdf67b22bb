// Every name in the game's tables of rig and atlas names exists in the baked assets: the code asks
// for these names, so a rig or an atlas that lost or renamed one fails here rather than showing a
// tooth with no face.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/IntroMouthRigNames.h"
#include "games/Clean/CleanArtNames.h"
#include "games/Clean/Clean_Food.h"
#include "games/Clean/Clean_Microbe.h"
#include "games/Clean/Clean_ToothPaste.h"
#include "games/Trash/TrashBinRigNames.h"
#include "support/BakedRig.h"
#include "teeth/TeethRigNames.h"
#include "teeth/TeethSkinTextureList.h"
#include "textures/AtlasNames.h"

namespace {

// The names the code expects of one baked rig. An empty list means nothing of that kind is checked
// for that rig.
struct RigTable {
    const char* rig;
    std::vector<std::string> bones;
    std::vector<std::string> clips;
    std::vector<std::string> tags;
};

// Gathers the expected names from the constants the game itself uses, so a name changed there is
// checked without touching this test. The teeth table joins several bone groups, because its one
// rig must hold the fixed, suits, animals and beach bones together.
std::vector<RigTable> RigTables() {
    namespace T = TeethRigNames;
    RigTable teeth{T::kRig, {}, {}, {}};
    teeth.bones.assign(T::kFixedBones.begin(), T::kFixedBones.end());
    teeth.bones.insert(teeth.bones.end(), T::kSuitsBones.begin(), T::kSuitsBones.end());
    teeth.bones.insert(teeth.bones.end(), T::kAnimalsBones.begin(), T::kAnimalsBones.end());
    // The beach bones are numbered from 1 up to and including the count; a count of 3 would add
    // the prefix followed by 1, 2 and 3.
    for (int n = 1; n <= T::kBeachPartItems; ++n) teeth.bones.push_back(T::kBeachPartItem + std::to_string(n));
    teeth.clips.assign(T::kFixedClips.begin(), T::kFixedClips.end());
    teeth.tags.assign(T::kTags.begin(), T::kTags.end());

    namespace I = IntroMouthRigNames;
    RigTable intro{I::kRig, {}, {I::kClips.begin(), I::kClips.end()}, {I::kTags.begin(), I::kTags.end()}};
    namespace B = TrashBinRigNames;
    RigTable bin{B::kRig, {B::kBones.begin(), B::kBones.end()}, {B::kClips.begin(), B::kClips.end()}, {}};
    std::vector<RigTable> tables{teeth, intro, bin};
    // The microbe rigs share the same two clips and two tags, so one row is made for each rig
    // name; no bones are listed for them.
    for (const char* microbe : CleanArtNames::kMicrobeRigs) {
        tables.push_back({microbe, {}, {Clean_Microbe::kJumpClip, Clean_Microbe::kMoveClip}, {Clean_Microbe::kJumpUpTag, Clean_Microbe::kJumpDownTag}});
    }
    return tables;
}

bool InAtlasTable(const std::string& atlas) {
    return std::find(AtlasNames::kAll.begin(), AtlasNames::kAll.end(), atlas) != AtlasNames::kAll.end();
}

TEST(NameTablesTest, EveryRigNameTheCodeAsksForIsInItsBakedRig) {
    for (const RigTable& table : RigTables()) {
        SCOPED_TRACE(table.rig);
        std::string error;
        const auto rig = enginetest::LoadBakedRig(table.rig, error);
        // A rig that fails to load ends the test here, since the lookups below need it. The
        // lookups use EXPECT, so one run reports every missing name in a rig.
        ASSERT_NE(rig, nullptr) << error;
        for (const std::string& bone : table.bones) EXPECT_GE(rig->FindBone(bone), 0) << "bone " << bone;
        for (const std::string& clip : table.clips) EXPECT_GE(rig->FindClip(clip), 0) << "clip " << clip;
        // Tags are collected over all clips of the rig, so a tag passes whichever clip raises it.
        std::set<std::string> raised;
        for (const engine::ClipData& clip : rig->clips) {
            for (const engine::ClipEvent& e : clip.events) raised.insert(e.tag);
        }
        for (const std::string& tag : table.tags) EXPECT_TRUE(raised.contains(tag)) << "no clip raises " << tag;
        // The rig draws only from atlases the game knows by name.
        for (const auto& atlas : rig->atlases) EXPECT_TRUE(InAtlasTable(atlas->Name())) << "atlas " << atlas->Name();
    }
}

TEST(NameTablesTest, EveryAtlasInTheTableIsBakedAndTheLookFamiliesUseOnlyThose) {
    for (const char* name : AtlasNames::kAll) {
        std::string error;
        const auto atlas = enginetest::LoadBakedAtlas(name, error);
        ASSERT_NE(atlas, nullptr) << name << ": " << error;
        EXPECT_FALSE(atlas->Textures().empty()) << name;
    }
    // Goes from the skin types to atlas names, so a type that points at an atlas outside the table
    // fails.
    for (SKIN_INFORMATION_TYPE type : TeethSkinTextureList::RegistryTypes()) {
        EXPECT_TRUE(InAtlasTable(TeethSkinTextureList::AtlasName(type))) << TeethSkinTextureList::AtlasName(type);
    }
}

TEST(NameTablesTest, EveryPictureTheCleanGameAsksForIsInItsAtlas) {
    namespace C = CleanArtNames;
    std::string error;
    const auto atlas = enginetest::LoadBakedAtlas(C::kAtlas, error);
    ASSERT_NE(atlas, nullptr) << error;
    // Fixed names come first, then the pops and the numbered food pictures, from food_1 up to the
    // one numbered kPictureCount.
    std::vector<std::string> names{C::kGumTop, C::kGumBottom, C::kBrush, C::kBrushPaste, C::kTube, C::kTubeCap,
                                   C::kCover,  C::kBubble,    C::kFoam,  Clean_ToothPaste::kSqueezedTexture};
    names.insert(names.end(), C::kPops.begin(), C::kPops.end());
    for (int n = 1; n <= Clean_Food::kPictureCount; ++n) names.push_back("food_" + std::to_string(n));
    for (const std::string& name : names) EXPECT_NE(atlas->Find(name), nullptr) << name;
}

}  // namespace
