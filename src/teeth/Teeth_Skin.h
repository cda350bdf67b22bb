#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_BeachSkin.h"
#include "teeth/Teeth_Skin_Emotion.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Sex.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Teeth.h"
#include "teeth/Teeth_Skin_Vegetables.h"

class Teeth_General;

// A tooth's current look, kept in step with its bone animation. Every setter stores the value,
// redraws the bones it concerns through the catalogue and replays a clip so the change shows in
// the same frame. Mini-games change a tooth's look only through this component.
//
// Each family keeps its last member: a tooth that wore a flower and then a fruit reads both,
// though only the fruit shows (the look record relies on that).
class Teeth_Skin : public engine::Component, public engine::Inspectable {
public:
    using SEX_TYPE = Teeth_Skin_Sex::SEX_TYPE;
    using TEETH_TYPE = Teeth_Skin_Teeth::TEETH_TYPE;
    using EMOTION_TYPE = Teeth_Skin_Emotion::EMOTION_TYPE;
    using FRUITS_TYPE = Teeth_Skin_Fruits::FRUITS_TYPE;
    using VEGETABLES_TYPE = Teeth_Skin_Vegetables::VEGETABLES_TYPE;
    using FLOWERS_TYPE = Teeth_Skin_Flowers::FLOWERS_TYPE;
    using HAIRSTYLE_TYPE = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
    using ANIMALS_TYPE = Teeth_Skin_Animals::ANIMALS_TYPE;
    using SUITS_TYPE = Teeth_Skin_Suits::SUITS_TYPE;
    using SUITS_PART = Teeth_Skin_Suits::SUITS_PART;
    using ACCESSORY_TYPE = Teeth_Skin_Accessory::ACCESSORY_TYPE;
    using NAKED_TYPE = Teeth_Skin_BeachSkin::NAKED_TYPE;
    using PART_TYPE = Teeth_Skin_BeachSkin::PART_TYPE;

    // The redraw asks the texture service for the screen's images this long after the last
    // change, so a burst of changes costs one swap.
    static constexpr float kChangeTextureDelay = 0.25f;
    // Every emotion but `normal` falls back to `normal` this long after it was last set.
    static constexpr float kEmotionFallBack = 2.0f;

    // Set in the template.
    engine::Ref<engine::BoneAnimation> selfAnim;
    engine::Ref<Teeth_General> script_TeethGeneral;

    // --- Properties ---
    SEX_TYPE CurrentSex() const { return currentSex; }
    void SetCurrentSex(SEX_TYPE value);
    TEETH_TYPE CurrentTeeth() const { return currentTeeth; }
    // A new body also draws a new pupil.
    void SetCurrentTeeth(TEETH_TYPE value);
    EMOTION_TYPE CurrentEmotion() const { return currentEmotion; }
    // Plays the emotion's sound (unless it is already playing), draws its face, and for any
    // emotion but `normal` schedules the fall-back to `normal`.
    void SetCurrentEmotion(EMOTION_TYPE value);

    // The family setters below first clear the costume (suit, hair, beard, animal, the pattern
    // on "Skin1"); accessories, dirt and the beach costume stay.
    FRUITS_TYPE CurrentFruits() const { return currentFruits; }
    void SetCurrentFruits(FRUITS_TYPE value);
    VEGETABLES_TYPE CurrentVegetable() const { return currentVegetable; }
    void SetCurrentVegetable(VEGETABLES_TYPE value);
    FLOWERS_TYPE CurrentFlowers() const { return currentFlowers; }
    void SetCurrentFlowers(FLOWERS_TYPE value);
    ANIMALS_TYPE CurrentAnimal() const { return currentAnimal; }
    void SetCurrentAnimal(ANIMALS_TYPE value);
    SUITS_TYPE CurrentSuit() const { return currentSuit; }
    void SetCurrentSuit(SUITS_TYPE value);

    // Hair or beard in the style stored for it; the costume is not cleared. Set the style number
    // first.
    HAIRSTYLE_TYPE CurrentHairstyle() const { return currentHairstyle; }
    void SetCurrentHairstyle(HAIRSTYLE_TYPE value);
    std::int32_t CurrentHairstyleHair() const { return currentHairstyleHair; }
    void SetCurrentHairstyleHair(std::int32_t value) { currentHairstyleHair = value; }
    std::int32_t CurrentHairstyleBeard() const { return currentHairstyleBeard; }
    void SetCurrentHairstyleBeard(std::int32_t value) { currentHairstyleBeard = value; }

    // The accessory in the stored variant (id 0 removes it); the costume is not cleared. Set the
    // id first.
    ACCESSORY_TYPE CurrentAccessory() const { return currentAccessory; }
    void SetCurrentAccessory(ACCESSORY_TYPE value);
    std::int32_t CurrentAccessoryId() const { return currentAccessoryId; }
    void SetCurrentAccessoryId(std::int32_t value) { currentAccessoryId = value; }

    NAKED_TYPE CurrentBeachNaked() const { return currentBeachNaked; }
    void SetCurrentBeachNaked(NAKED_TYPE value);
    PART_TYPE CurrentBeachPart() const { return currentBeachPart; }
    void SetCurrentBeachPart(PART_TYPE value);

    // Changed only by the dirt operations.
    std::int32_t CurrentDirtyDepth() const { return currentDirtyDepth; }

    // --- Operations ---
    // Sets the emotion after `delay` seconds, replacing a pending delayed change to the same
    // emotion (changes to other emotions stay pending). Only `normal`, `think`, `happy`, `sad`
    // and `happy_without_jump` can be delayed; any other value schedules nothing.
    void SetEmotion(EMOTION_TYPE type, float delay);
    void SetEmotion(EMOTION_TYPE type);
    void SetRndTeeth();
    void SetRndSex();

    // Plays the dirt change; the depth follows only when the change was made (a depth outside
    // 0 ... 5, or "Dirty" still playing with `isDirtyIfPlay`, changes nothing).
    void DirtySet(int level, bool isDirtyIfPlay, float speedKoef);
    void DirtySet(int level);
    void DirtyIncrease(bool isDirtyIfPlay, float speedKoef);
    void DirtyIncrease(bool isDirtyIfPlay);
    void DirtyDecrease(bool isDirtyIfPlay, float speedKoef);
    void DirtyDecrease();

    // Sets the bone's visible flag; a missing bone is skipped.
    void ShowBone(const std::string& boneName, bool isShow);
    void ShowSuitPart(const std::vector<std::string>& bones, bool isShow);
    void ShowSuitPart(SUITS_TYPE suitType, SUITS_PART suitPart, bool isShow);
    void ShowSuitPart(SUITS_PART suitPart, bool isShow);

    // For the state dump: "body", "sex", "emotion", "look" (the look record in words) and the dirt
    // level as a number ("dirt").
    // The name the state dumps give an emotion ("normal", "think", "happy", ...).
    static std::string EmotionName(EMOTION_TYPE emotion);
    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

    // Replays "UpdateSkin" and schedules the texture service's swap.
    void UpdateSkin();
    // Replays the face clip of the current emotion and variant from its start.
    void UpdateAnimation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::BoneAnimation* Anim() const { return selfAnim.Get(); }
    void UpdateClipAnim(const std::string& animName);
    void ChangeTexture();
    void SetEmptySkin();
    void SetEmotionNormal();
    void SetEmotionThink();
    void SetEmotionHappy();
    void SetEmotionSad();
    void SetEmotionHappyWithoutJump();
    void OnUserTrigger(const engine::BoneEvent& event);
    // Applies SetDirty and moves the depth to `level` when it was done.
    void ApplyDirty(int level, bool isDirtyIfPlay, float speedKoef);

    SEX_TYPE currentSex = SEX_TYPE::male;
    TEETH_TYPE currentTeeth = TEETH_TYPE::molar;
    EMOTION_TYPE currentEmotion = EMOTION_TYPE::normal;
    FRUITS_TYPE currentFruits = FRUITS_TYPE::none;
    VEGETABLES_TYPE currentVegetable = VEGETABLES_TYPE::none;
    FLOWERS_TYPE currentFlowers = FLOWERS_TYPE::none;
    HAIRSTYLE_TYPE currentHairstyle = HAIRSTYLE_TYPE::none;
    std::int32_t currentHairstyleHair = 0;
    std::int32_t currentHairstyleBeard = 0;
    ANIMALS_TYPE currentAnimal = ANIMALS_TYPE::none;
    SUITS_TYPE currentSuit = SUITS_TYPE::none;
    ACCESSORY_TYPE currentAccessory = ACCESSORY_TYPE::none;
    std::int32_t currentAccessoryId = 0;
    std::int32_t currentDirtyDepth = 0;
    NAKED_TYPE currentBeachNaked = NAKED_TYPE::none;
    PART_TYPE currentBeachPart = PART_TYPE::none;

    // The animation the step listener was added to, so it can be removed from that one.
    engine::Ref<engine::BoneAnimation> listenedAnim_;
    engine::BoneAnimation::ListenerId listenerId_ = 0;
};
