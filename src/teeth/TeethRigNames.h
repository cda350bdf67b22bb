#pragma once

#include <array>

// The one table of names the game's code asks the tooth rig for ("Rigs/teeth", written by
// assets/rigs/teeth_rig.py): its bones, clips and trigger tags. The rig test walks these lists
// against the baked rig, so a name changed on one side alone fails there, not on screen.
namespace TeethRigNames {

inline constexpr const char* kRig = "teeth";

// --- Bones ---
// The face: the body's picture, the eyes and pupils, the cheeks and the mouth.
inline constexpr const char* kBody = "Body";
inline constexpr const char* kEyeL = "EyeL";
inline constexpr const char* kEyeR = "EyeR";
inline constexpr const char* kPupilL = "PupilL";
inline constexpr const char* kPupilR = "PupilR";
inline constexpr const char* kCheekL = "CheekL";
inline constexpr const char* kCheekR = "CheekR";
inline constexpr const char* kMouth = "Mouth";
// The costume slots, showing nothing until dressed: the pattern or hair, the beard, the dirt.
inline constexpr const char* kSkin1 = "Skin1";
inline constexpr const char* kSkin2 = "Skin2";
inline constexpr const char* kDirtyItem1 = "Dirty_Item1";
inline constexpr const char* kDirtyItem2 = "Dirty_Item2";
// The beach: the arms of the swimsuit body, and the swimsuit's pieces "BeachPart_Item<n>", n from
// 1 to kBeachPartItems.
inline constexpr const char* kBeachHandL = "Beach_HandL";
inline constexpr const char* kBeachHandR = "Beach_HandR";
inline constexpr const char* kBeachPartItem = "BeachPart_Item";
inline constexpr int kBeachPartItems = 8;
// The accessories' bones, "Accessory_Item1" to "Accessory_Item4" (which one an accessory takes is
// in the accessory's own table).
inline constexpr const char* kAccessoryItem1 = "Accessory_Item1";
inline constexpr const char* kAccessoryItem2 = "Accessory_Item2";
inline constexpr const char* kAccessoryItem3 = "Accessory_Item3";
inline constexpr const char* kAccessoryItem4 = "Accessory_Item4";
// The suits' bones, in the order of the suit's bone parts.
inline constexpr std::array<const char*, 6> kSuitsBones{"Suits_Top",   "Suits_Bottom", "Suits_Item1",
                                                        "Suits_Item2", "Suits_Item3",  "Suits_Item4"};
// The animal costume's bones, in the order of the animal's parts.
inline constexpr std::array<const char*, 14> kAnimalsBones{
    "Animals_HornL", "Animals_HornR", "Animals_EarL",      "Animals_EarR",      "Animals_EyeL",
    "Animals_EyeR",  "Animals_Nose",  "Animals_HandL",     "Animals_HandR",     "Animals_HandItemL",
    "Animals_HandItemR", "Animals_LegL", "Animals_LegR",   "Animals_Tail"};

// Every bone above but the numbered beach pieces (see kBeachPartItem).
inline constexpr std::array<const char*, 18> kFixedBones{
    kBody,       kEyeL,       kEyeR,           kPupilL,         kPupilR,         kCheekL,
    kCheekR,     kMouth,      kSkin1,          kSkin2,          kDirtyItem1,     kDirtyItem2,
    kBeachHandL, kBeachHandR, kAccessoryItem1, kAccessoryItem2, kAccessoryItem3, kAccessoryItem4};

// --- Clips ---
// The faces: "<Emotion>_<variant>" (variant from 1), and "Normal" for an unknown emotion. The
// counts of variants are the emotion's own (Teeth_Skin_Emotion).
inline constexpr const char* kNormal = "Normal";
inline constexpr const char* kNormalPrefix = "Normal_";
inline constexpr const char* kThinkPrefix = "Think_";
inline constexpr const char* kHappyPrefix = "Happy_";
inline constexpr const char* kSadPrefix = "Sad_";
inline constexpr const char* kAglyPrefix = "Agly_";
// The shy face and the laugh borrow one face each.
inline constexpr const char* kShyFace = "Sad_4";
inline constexpr const char* kLaughFace = "Think_3";
// Whole-body moves: with the sad face, the calm jump, with the happy face, and with the happy face
// that does not jump.
inline constexpr const char* kStaySad = "Stay_1";
inline constexpr const char* kStayCalmJump = "Stay_2";
inline constexpr const char* kStayHappy = "Stay_3";
inline constexpr const char* kStayHappyWithoutJump = "Stay_4";
// A walk: "MoveStart_<n>", then "Move_<n>" looping, then "MoveStop_<n>", n from 1 to the tooth's
// walk count.
inline constexpr const char* kMoveStartPrefix = "MoveStart_";
inline constexpr const char* kMovePrefix = "Move_";
inline constexpr const char* kMoveStopPrefix = "MoveStop_";
inline constexpr const char* kMouthOpen = "MouthOpen";
inline constexpr const char* kEat = "Eat";
// The blinks of the big and the small eyes.
inline constexpr const char* kEyeClipBig = "EyeClip_Big";
inline constexpr const char* kEyeClipSmall = "EyeClip_Small";
inline constexpr const char* kDirty = "Dirty";
inline constexpr const char* kUpdateSkin = "UpdateSkin";
// The swimsuit tooth covering itself shyly; it raises kShyStart and kShyComplete.
inline constexpr const char* kBeachShy = "BeachShy";
// Growing in and shrinking away, for the games that show and hide teeth in place.
inline constexpr const char* kScaleShow = "ScaleShow";
inline constexpr const char* kScaleHide = "ScaleHide";
inline constexpr const char* kScaleHideFinalPos = "ScaleHideFinalPos";

// Every clip above with a whole name (the prefixed ones are walked with their counts).
inline constexpr std::array<const char*, 17> kFixedClips{
    kNormal,    kShyFace,   kLaughFace,         kStaySad,    kStayCalmJump, kStayHappy,
    kStayHappyWithoutJump,  kMouthOpen,         kEat,        kEyeClipBig,   kEyeClipSmall,
    kDirty,     kUpdateSkin, kBeachShy,         kScaleShow,  kScaleHide,    kScaleHideFinalPos};

// --- Trigger tags ---
// A foot touches the ground (the walks and the stop).
inline constexpr const char* kStep = "OnStep";
inline constexpr const char* kShyStart = "OnShyStart";
inline constexpr const char* kShyComplete = "OnShyComplete";

inline constexpr std::array<const char*, 3> kTags{kStep, kShyStart, kShyComplete};

}  // namespace TeethRigNames
