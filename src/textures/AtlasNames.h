#pragma once

#include <array>

// The one table of the atlases the game's code loads by name ("Atlases/<name>" in the baked
// assets, drawn in assets/art/<name>/). A test checks that every one is baked, and that every
// atlas a rig draws from is in this table.
namespace AtlasNames {

// The tooth rig's own atlas: the body, eyes, pupils, cheeks and mouths, swapped within it, and
// the "_EmptyTexture" its costume bones show until dressed.
inline constexpr const char* kTeeth = "Teeth";
// The look families' atlases, which the registry of looks loads once for the run.
inline constexpr const char* kVegetables = "vegetables";
inline constexpr const char* kFruits = "fruits";
inline constexpr const char* kFlowers = "flowers";
inline constexpr const char* kHairstyle = "hairstyle";
inline constexpr const char* kAnimals = "animals";
inline constexpr const char* kSuits = "suits";
inline constexpr const char* kAccessory = "accessory";
inline constexpr const char* kDirty = "dirty";
inline constexpr const char* kBeachSkin = "beach_skin";
inline constexpr const char* kBeachParts = "beach_parts";
// The intro's big mouth.
inline constexpr const char* kIntro = "intro";
// Panels and buttons; stars, bubbles, sparkles and confetti; the games' shared pieces (the hint's
// hand, balloons).
inline constexpr const char* kUi = "ui";
inline constexpr const char* kEffects = "effects";
inline constexpr const char* kGames = "games";
// The menu's level cards and buttons, the windows' panels, answers, keys and waiting clock.
inline constexpr const char* kMenu = "menu";
// The memory game's street: the little house's two sides, the road, its cars and their wheel.
inline constexpr const char* kMemory = "memory";
// The beach's drifting clouds and bobbing waves.
inline constexpr const char* kBeach = "beach";
// The trash game's food and its rubbish bin.
inline constexpr const char* kTrash = "trash";
// The puzzle: the broken bodies and their pieces for every body and number, the balls, the pop.
inline constexpr const char* kPices = "pices";
// King of the hill: the microbes' parts, the cowboy's hands, toy water pistols and splashes, the dirt.
inline constexpr const char* kHillsKing = "hillsking";
// The image game's dressing room: the wardrobe side panel, the top shelf with its category
// buttons (each "_on" and "_off"), the mirror, the bottom buttons and the photo's flash.
inline constexpr const char* kImage = "image";
// The clean game: the gums, the food scraps, the brush with its paste, the tube and its cap, the
// tools' cover, foam and bubbles, the microbes' parts and their bursts.
inline constexpr const char* kClean = "clean";
// The gym: the stones on the tooth, the hammer, the bottle and its lid, the leaf, its juice and
// the cream, the pictures of the tooth's state.
inline constexpr const char* kGym = "gym";

inline constexpr std::array<const char*, 24> kAll{kTeeth,  kVegetables, kFruits, kFlowers,   kHairstyle,
                                                  kAnimals, kSuits,     kAccessory, kDirty, kBeachSkin,
                                                  kBeachParts, kIntro,  kUi,     kEffects,  kGames, kMenu,
                                                  kMemory, kTrash, kPices, kBeach, kHillsKing, kImage,
                                                  kClean, kGym};

}  // namespace AtlasNames
