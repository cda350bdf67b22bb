/*
 * Holds a tooth's look and redraws its bone animation when a part of it changes. The property
 * setters here store the value, let the catalogue class of that family draw it, then call
 * UpdateAnimation for body, sex and emotion, or UpdateSkin for costumes, hair, accessories and
 * beach wear. Both replay a clip from its start through UpdateClipAnim, and UpdateSkin also swaps
 * atlas textures. Emotion changes and texture swaps can be delayed under a name, so that a new
 * request replaces the pending one of that name.
 */
#include "teeth/Teeth_Skin.h"

#include "audio/AudioController.h"
#include "platform/core/Random.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin_Dirty.h"
#include "teeth/TeethRigNames.h"
#include "textures/SpriteTexturesController.h"

namespace {
constexpr const char* kUpdateSkinClip = TeethRigNames::kUpdateSkin;
constexpr const char* kStepTag = TeethRigNames::kStep;
// Delayed calls by name, so that a later request can cancel the pending one.
constexpr const char* kChangeTexture = "ChangeTexture";
constexpr const char* kSetEmotionNormal = "SetEmotionNormal";
constexpr const char* kSetEmotionThink = "SetEmotionThink";
constexpr const char* kSetEmotionHappy = "SetEmotionHappy";
constexpr const char* kSetEmotionSad = "SetEmotionSad";
constexpr const char* kSetEmotionHappyWithoutJump = "SetEmotionHappyWithoutJump";
}  // namespace

void Teeth_Skin::Start() {
    // Goes through the setter so that the face and the stored sex are drawn from the start;
    // `normal` plays no sound and schedules no fall-back.
    SetCurrentEmotion(EMOTION_TYPE::normal);
    if (engine::BoneAnimation* anim = Anim()) {
        listenedAnim_ = anim;
        listenerId_ = anim->AddEventListener([this](const engine::BoneEvent& e) { OnUserTrigger(e); }, this);
    }
}

// The listener captures a raw `this`, so it is taken off here, before the component goes away.
void Teeth_Skin::OnDestroy() {
    if (engine::BoneAnimation* anim = listenedAnim_.Get()) anim->RemoveEventListener(listenerId_);
    listenedAnim_.Reset();
}

void Teeth_Skin::OnUserTrigger(const engine::BoneEvent& event) {
    // The sound is driven by the clip's own events, which keeps it in time with the feet; events
    // with other tags are ignored.
    if (event.tag == kStepTag) AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::STEP);
}

// --- Properties ---

void Teeth_Skin::SetCurrentSex(SEX_TYPE value) {
    currentSex = value;
    // The drawing depends on sex and emotion together, which is why SetCurrentEmotion calls SetSex
    // as well.
    Teeth_Skin_Sex::SetSex(Anim(), value, currentEmotion);
    UpdateAnimation();
}

void Teeth_Skin::SetCurrentTeeth(TEETH_TYPE value) {
    currentTeeth = value;
    Teeth_Skin_Teeth::SetTeeth(Anim(), value);
    UpdateAnimation();
}

void Teeth_Skin::SetCurrentEmotion(EMOTION_TYPE value) {
    // Stored before the drawing, because UpdateAnimation takes its clip name from this field.
    currentEmotion = value;
    if (value == EMOTION_TYPE::happy || value == EMOTION_TYPE::sad || value == EMOTION_TYPE::agly) {
        const SOUND_TYPE sound = value == EMOTION_TYPE::happy ? SOUND_TYPE::EMOTION_YES : SOUND_TYPE::EMOTION_NO;
        AudioController* audio = AudioController::Instance();
        // The audio controller is shared, so a second tooth turning happy while the first one's
        // sound still plays adds none. `sad` and `agly` use the same sound and hold each other
        // back in the same way.
        if (!audio->IsSoundPlayNow(sound)) audio->PlaySoundEffect(sound);
    }
    Teeth_Skin_Emotion::SetEmotion(Anim(), value, currentBeachNaked);
    Teeth_Skin_Sex::SetSex(Anim(), currentSex, value);
    UpdateAnimation();
    Teeth_Skin_Emotion::SetCunningEyes(Anim(), value);
    // A new emotion restarts the wait, because SetEmotion cancels the pending call to `normal`:
    // happy at 0 s and sad at 1.5 s return to normal at 3.5 s, not at 2 s. The test for `normal`
    // keeps the fall-back from scheduling itself again without end.
    if (value != EMOTION_TYPE::normal) SetEmotion(EMOTION_TYPE::normal, kEmotionFallBack);
}

void Teeth_Skin::SetCurrentFruits(FRUITS_TYPE value) {
    currentFruits = value;
    // Has to come before the drawing, or it would wipe parts of the new look. The same order holds
    // in the other costume setters below.
    SetEmptySkin();
    Teeth_Skin_Fruits::SetFruits(Anim(), value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentVegetable(VEGETABLES_TYPE value) {
    currentVegetable = value;
    SetEmptySkin();
    Teeth_Skin_Vegetables::SetVegetable(Anim(), value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentFlowers(FLOWERS_TYPE value) {
    currentFlowers = value;
    SetEmptySkin();
    Teeth_Skin_Flowers::SetFlowers(Anim(), value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentAnimal(ANIMALS_TYPE value) {
    currentAnimal = value;
    SetEmptySkin();
    Teeth_Skin_Animals::SetAnimals(Anim(), value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentSuit(SUITS_TYPE value) {
    currentSuit = value;
    SetEmptySkin();
    Teeth_Skin_Suits::SetSuits(Anim(), value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentHairstyle(HAIRSTYLE_TYPE value) {
    currentHairstyle = value;
    // Any value but `hair` takes the beard's number.
    const int style = value == HAIRSTYLE_TYPE::hair ? currentHairstyleHair : currentHairstyleBeard;
    Teeth_Skin_Hairstyle::SetHairstyle(Anim(), style, currentSex, value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentAccessory(ACCESSORY_TYPE value) {
    currentAccessory = value;
    Teeth_Skin_Accessory::SetAccessory(Anim(), currentSex, value, currentAccessoryId);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentBeachNaked(NAKED_TYPE value) {
    // SetCurrentEmotion reads this field too, the next time it draws the face; the face is not
    // redrawn here.
    currentBeachNaked = value;
    // Drawn for the body stored now, so set the body before the beach costume.
    Teeth_Skin_BeachSkin::SetBeachSkin(Anim(), currentTeeth, value);
    UpdateSkin();
}

void Teeth_Skin::SetCurrentBeachPart(PART_TYPE value) {
    currentBeachPart = value;
    Teeth_Skin_BeachSkin::SetBeachParts(Anim(), currentTeeth, value);
    UpdateSkin();
}

// --- Emotions ---

void Teeth_Skin::SetEmotion(EMOTION_TYPE type, float delay) {
    const char* name = nullptr;
    switch (type) {
        case EMOTION_TYPE::normal: name = kSetEmotionNormal; break;
        case EMOTION_TYPE::think: name = kSetEmotionThink; break;
        case EMOTION_TYPE::happy: name = kSetEmotionHappy; break;
        case EMOTION_TYPE::sad: name = kSetEmotionSad; break;
        case EMOTION_TYPE::happy_without_jump: name = kSetEmotionHappyWithoutJump; break;
        default: return;  // no delayed setter: only the property sets these
    }
    CancelInvoke(name);
    // Each named setter only sets the property; capturing the emotion (not a member pointer)
    // keeps the call small enough to be stored without an allocation of its own.
    Invoke(name, delay, [this, type] { SetCurrentEmotion(type); });
}

// Also drops a pending delayed change to the same emotion, which a direct SetCurrentEmotion call
// would leave waiting.
void Teeth_Skin::SetEmotion(EMOTION_TYPE type) { SetEmotion(type, 0.0f); }

void Teeth_Skin::SetEmotionNormal() { SetCurrentEmotion(EMOTION_TYPE::normal); }
void Teeth_Skin::SetEmotionThink() { SetCurrentEmotion(EMOTION_TYPE::think); }
void Teeth_Skin::SetEmotionHappy() { SetCurrentEmotion(EMOTION_TYPE::happy); }
void Teeth_Skin::SetEmotionSad() { SetCurrentEmotion(EMOTION_TYPE::sad); }
void Teeth_Skin::SetEmotionHappyWithoutJump() { SetCurrentEmotion(EMOTION_TYPE::happy_without_jump); }

// --- Random body and sex ---

void Teeth_Skin::SetRndTeeth() {
    // Range leaves out its upper end, so COUNT itself is never drawn. The same goes for the sex
    // below.
    currentTeeth = static_cast<TEETH_TYPE>(engine::Random::Range(0, static_cast<int>(TEETH_TYPE::COUNT)));
    Teeth_Skin_Teeth::SetTeeth(Anim(), currentTeeth);
    UpdateAnimation();
}

void Teeth_Skin::SetRndSex() {
    currentSex = static_cast<SEX_TYPE>(engine::Random::Range(0, static_cast<int>(SEX_TYPE::COUNT)));
    Teeth_Skin_Sex::SetSex(Anim(), currentSex, currentEmotion);
    UpdateAnimation();
}

// --- Dirt ---

void Teeth_Skin::ApplyDirty(int level, bool isDirtyIfPlay, float speedKoef) {
    // The level is not clamped on the way here: at depth 5, DirtyIncrease asks for 6, SetDirty
    // turns it down and the depth stays 5.
    if (Teeth_Skin_Dirty::SetDirty(level, currentDirtyDepth, currentTeeth, Anim(), isDirtyIfPlay, speedKoef)) {
        currentDirtyDepth = level;
        // The dirt pictures may come from an atlas the tooth shows for the first time: swap its
        // image in now, or the dirt would show as the atlas's placeholder.
        ChangeTexture();
    }
}

void Teeth_Skin::DirtySet(int level, bool isDirtyIfPlay, float speedKoef) { ApplyDirty(level, isDirtyIfPlay, speedKoef); }
void Teeth_Skin::DirtySet(int level) { ApplyDirty(level, false, 1.0f); }
void Teeth_Skin::DirtyIncrease(bool isDirtyIfPlay, float speedKoef) {
    ApplyDirty(currentDirtyDepth + 1, isDirtyIfPlay, speedKoef);
}
void Teeth_Skin::DirtyIncrease(bool isDirtyIfPlay) { DirtyIncrease(isDirtyIfPlay, 1.0f); }
void Teeth_Skin::DirtyDecrease(bool isDirtyIfPlay, float speedKoef) {
    ApplyDirty(currentDirtyDepth - 1, isDirtyIfPlay, speedKoef);
}
void Teeth_Skin::DirtyDecrease() { DirtyDecrease(false, 1.0f); }

// --- Bones ---

void Teeth_Skin::ShowBone(const std::string& boneName, bool isShow) {
    if (engine::Bone* bone = LimbwiseController::GetBone(Anim(), boneName)) bone->SetVisible(isShow);
}

void Teeth_Skin::ShowSuitPart(const std::vector<std::string>& bones, bool isShow) {
    // ShowBone only sets a flag, so the clip is replayed once after the loop, however many bones
    // change.
    for (const std::string& bone : bones) ShowBone(bone, isShow);
    UpdateAnimation();
}

void Teeth_Skin::ShowSuitPart(SUITS_TYPE suitType, SUITS_PART suitPart, bool isShow) {
    Teeth_Skin_Suits::ShowSuitPart(Anim(), suitType, suitPart, isShow);
    UpdateAnimation();
}

void Teeth_Skin::ShowSuitPart(SUITS_PART suitPart, bool isShow) { ShowSuitPart(currentSuit, suitPart, isShow); }

// --- Redraw ---

void Teeth_Skin::UpdateSkin() {
    UpdateClipAnim(kUpdateSkinClip);
    // Now, so a new look never shows a placeholder, and again when the change has settled.
    ChangeTexture();
    // Each call starts the wait again: changes at 0, 0.1 and 0.2 s lead to one delayed swap at
    // 0.45 s, besides the immediate swap each of them makes.
    CancelInvoke(kChangeTexture);
    Invoke(kChangeTexture, kChangeTextureDelay, [this] { ChangeTexture(); });
}

void Teeth_Skin::UpdateAnimation() { UpdateClipAnim(Teeth_Skin_Emotion::GetCurrentEmotionStr(currentEmotion)); }

void Teeth_Skin::UpdateClipAnim(const std::string& animName) {
    engine::BoneAnimation* anim = Anim();
    if (!anim) return;
    // A negative result is taken to mean that no clip started, so there is nothing to rewind or
    // rebuild.
    if (LimbwiseController::PlayAnimation(anim, animName, 1.0f, false) < 0.0f) return;
    // Takes a clip that was already running back to its first frame.
    anim->SetNormalizedTime(anim->FindClip(animName), 0.0f);
    // Swaps made just before the replay show in this very frame.
    anim->RebuildNow();
}

void Teeth_Skin::ChangeTexture() {
    Teeth_General* general = script_TeethGeneral.Get();
    const SpriteTexturesController::TextureList* names = general ? &general->list_LoadingTexture : nullptr;
    if (!names) return;  // without the tooth object there is no list, and an unfiltered swap would touch every atlas
    SpriteTexturesController::ChangeMaterials(Owner(), names);
}

// Clears the bones through the catalogue classes rather than through this class's setters, so the
// stored properties keep their last members and no clip is replayed for each step. Hair and beard
// are drawn separately, so each gets its own style 0. The caller has to finish with UpdateSkin to
// show the result.
void Teeth_Skin::SetEmptySkin() {
    engine::BoneAnimation* anim = Anim();
    Teeth_Skin_Suits::SetSuits(anim, SUITS_TYPE::none);
    Teeth_Skin_Hairstyle::SetHairstyle(anim, 0, currentSex, HAIRSTYLE_TYPE::hair);
    Teeth_Skin_Hairstyle::SetHairstyle(anim, 0, currentSex, HAIRSTYLE_TYPE::beard);
    Teeth_Skin_Animals::SetAnimals(anim, ANIMALS_TYPE::none);
    Teeth_Skin_Flowers::SetFlowers(anim, FLOWERS_TYPE::none);
}
