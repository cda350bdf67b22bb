/*
 * Runs one house of the pairs game: it dresses the tooth behind the door, drops the house in,
 * flips it open and shut, and shrinks it away. A flip is two chained tweens of the x scale with
 * the picture swapped between them at zero width, so a closed house rests at scaleHouse and an
 * open one at -scaleHouse. The end of each movement updates the flags and then goes through Report
 * to the listener, which decides what happens next. GenerateHouse and SetScaleHouse come before
 * Show, because Show takes the current scale as the shape to land in.
 */
#include "games/Memory/Memory_House.h"

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {

// Where the tooth stands in the doorway and how large it is, in the house's own units. Costumes
// that reach out further sit a little smaller, or a little aside to stay inside the door.
struct ToothPlace {
    float x = 0.0f;
    float scale = 0.2f;
};

constexpr float kToothY = -185.0f;
// Lies between the two depths SetHouseStatus gives the picture: behind the front at -1, before the
// back at 0. Moving the picture is what hides or reveals the tooth.
constexpr float kToothZ = -0.1f;
// How long before it lands the arrival sound starts: its whoop, before the plop.
constexpr float kArrivalLead = 0.16f;

// The same iSubSkin number means different things under different skin types, so the type is
// tested before each cast.
ToothPlace PlaceFor(const Memory_SkinInfo& info) {
    using ANIMALS = Teeth_Skin::ANIMALS_TYPE;
    using SUITS = Teeth_Skin::SUITS_TYPE;
    if (info.skinType == SKIN_TYPE::ANIMALS && static_cast<ANIMALS>(info.iSubSkin) == ANIMALS::rabbit) return {0.0f, 0.16f};
    if (info.skinType != SKIN_TYPE::SUITS) return {};
    switch (static_cast<SUITS>(info.iSubSkin)) {
        case SUITS::injun: return {12.0f, 0.18f};
        // An open house has a negative x scale, which mirrors this offset: at house scale 0.5, -18
        // shows the tooth 9 units right of the centre.
        case SUITS::mage: return {-18.0f, 0.19f};
        case SUITS::mexican: return {0.0f, 0.19f};
        case SUITS::pirat: return {0.0f, 0.17f};
        default: return {};
    }
}

}  // namespace

void Memory_House::Start() {
    if (AtlasSprite* sprite = spriteHouse.Get()) SpriteTexturesController::ChangeTextures(sprite->Owner());
}

// Passing false only clears the flag; the tooth keeps its emotion and its permission to jump.
void Memory_House::SetIsSuccess(bool value) {
    isSuccess = value;
    if (!value) return;
    Teeth_General* tooth = script_Teeth_General.Get();
    if (!tooth) return;
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
    if (Teeth_Action* action = tooth->script_Teeth_Action.Get()) action->SetIsCanJump(true);
}

void Memory_House::SetScaleHouse(float value) {
    scaleHouse = value;
    Owner()->SetLocalScale({value, value, value});
}

void Memory_House::GenerateHouse(const Memory_SkinInfo& info) {
    // Keeps the template's own scale as the resting size until SetScaleHouse replaces it.
    scaleHouse = Owner()->LocalScale().x;
    skinInfo = info;
    Teeth_General* tooth = prefab_Teeth.Get();
    script_Teeth_General = tooth;
    if (!tooth) return;
    if (tooth->Owner()->Parent() != Owner()) tooth->Owner()->SetParent(Owner(), false);
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    if (skin) {
        switch (info.skinType) {
            case SKIN_TYPE::VEGETABLES: skin->SetCurrentVegetable(static_cast<Teeth_Skin::VEGETABLES_TYPE>(info.iSubSkin)); break;
            case SKIN_TYPE::FLOWERS: skin->SetCurrentFlowers(static_cast<Teeth_Skin::FLOWERS_TYPE>(info.iSubSkin)); break;
            case SKIN_TYPE::ANIMALS: skin->SetCurrentAnimal(static_cast<Teeth_Skin::ANIMALS_TYPE>(info.iSubSkin)); break;
            case SKIN_TYPE::SUITS: skin->SetCurrentSuit(static_cast<Teeth_Skin::SUITS_TYPE>(info.iSubSkin)); break;
            default: break;
        }
    }
    const ToothPlace place = PlaceFor(info);
    GameObject* o = tooth->Owner();
    o->SetLocalScale({place.scale, place.scale, 1.0f});
    // Read back from the object, so it has to follow the SetLocalScale above.
    tooth->SetScaleTeeth(o->LocalScale());
    o->SetLocalPosition({place.x, kToothY, kToothZ});
    if (skin) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
    if (Teeth_Action* action = tooth->script_Teeth_Action.Get()) action->SetIsCanJump(false);
}

// --- Drop-in and hide ------------------------------------------------------------------------

void Memory_House::Show(const Vec3& pos, float delay) {
    GameObject* o = Owner();
    const AtlasSprite* sprite = spriteHouse.Get();
    const float h = sprite ? sprite->WorldBounds().Size().y : 0.0f;
    // Just above the top of the view (the camera looks at y 0).
    const float startY = UsefulFeatures::CameraSize().y / 2.0f + h / 2.0f;
    // Set at once, not after the delay, so a house waiting its turn is already out of view.
    o->SetPosition({pos.x, startY, pos.z});
    // Fall time is distance over speed, so houses with lower places fall longer; a place above the
    // start gives 0, not a negative time.
    const float t = std::max(0.0f, startY - pos.y) / kShowSpeed;
    const Vec3 s = o->LocalScale();
    // The arrival's whoop rises during the last moment of the fall and its plop lands with the house.
    Tween::Move(o, pos, t).SetDelay(delay).SetEase(Ease::EaseInSine);
    // With no delay and a fall of 0.5 s the sound starts at 0.34 s; a fall shorter than the lead
    // starts it together with the fall.
    Invoke("OnShowStart", delay + std::max(0.0f, t - kArrivalLead), [this] { OnShowStart(); });
    // It stretches as it falls and bounces back to its shape on landing.
    Tween::Scale(o, {s.x - 0.1f, s.y + 0.1f, s.z}, t).SetDelay(delay).SetEase(Ease::EaseInSine);
    Tween::Scale(o, s, kShowSettleTime)
        .SetDelay(delay + t)
        .SetEase(Ease::EaseOutBack)
        .OnComplete(this, [this] { OnShowComplete(); });
}

void Memory_House::OnShowStart() { AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::ARRIVAL); }

void Memory_House::OnShowComplete() {
    // Set before the report, because the listener starts the reveal only when every house, this
    // one included, answers IsShow.
    isShow = true;
    Report(ACTION_TYPE::show);
}

void Memory_House::Hide(float delay) {
    const Vec3 s = Owner()->LocalScale();
    Tween::Scale(Owner(), {0.0f, 0.0f, s.z}, kHideTime)
        .SetDelay(delay)
        .SetEase(Ease::EaseInBack)
        .OnComplete(this, [this] { OnHideComplete(); });
}

void Memory_House::OnHideComplete() { Report(ACTION_TYPE::hide); }

// --- Flips -------------------------------------------------------------------------------------

void Memory_House::StartScaling(float x, float delay, void (Memory_House::*oncomplete)(), void (Memory_House::*onstart)()) {
    // Raised when the flip is requested, so a house still waiting out its delay already counts as
    // moving.
    isAnimationFlipPlay = true;
    // Only x changes; the start is read when the delay has passed, so a flip queued behind another
    // starts from wherever that one left the house.
    auto from = std::make_shared<float>(0.0f);
    Tween& tween = Tween::Value(Owner(), 0.0f, 1.0f, kFlipHalfTime).SetDelay(delay).SetEase(Ease::Linear);
    // Both callbacks share ownership of the start value, which must outlive this call.
    tween.OnStart(this, [this, from, onstart] {
        *from = Owner()->LocalScale().x;
        if (onstart) (this->*onstart)();
    });
    tween.OnUpdate(this, [this, from, x](float v) {
        const Vec3 s = Owner()->LocalScale();
        // Going from 0.5 to 0, a quarter of the way gives 0.375. y and z are read afresh each
        // time, so they are left as they stand.
        Owner()->SetLocalScale({*from + (x - *from) * v, s.y, s.z});
    });
    if (oncomplete) tween.OnComplete(this, [this, oncomplete] { (this->*oncomplete)(); });
}

void Memory_House::Open(float delay) {
    // Set before the delay and the animation: the tap handler counts open houses right after
    // calling Open and blocks touches at two.
    isFlip = true;
    StartScaling(0.0f, delay, &Memory_House::OnMiddleOpen, &Memory_House::OnPlayAudioFlip);
}

void Memory_House::OnMiddleOpen() {
    SetHouseStatus(ACTION_TYPE::open);
    isSeen_ = true;
    // Carries on past zero to the mirrored width. No start callback here, so the flip sounds once,
    // not once per half.
    StartScaling(-scaleHouse, 0.0f, &Memory_House::OnOpenComplete, nullptr);
}

void Memory_House::OnOpenComplete() {
    // Cleared before the report, since the listener may call Close straight away, which raises it
    // again.
    isAnimationFlipPlay = false;
    Report(ACTION_TYPE::open);
}

// isFlip stays true until the house is fully shut, so it still counts as open while it waits and
// turns.
void Memory_House::Close(float delay) { StartScaling(0.0f, delay, &Memory_House::OnMiddleClose, &Memory_House::OnPlayAudioFlip); }

void Memory_House::OnMiddleClose() {
    SetHouseStatus(ACTION_TYPE::close);
    StartScaling(scaleHouse, 0.0f, &Memory_House::OnCloseComplete, nullptr);
}

void Memory_House::OnCloseComplete() {
    isAnimationFlipPlay = false;
    // Must be cleared before the report: the listener lets touches through again only when no
    // unmatched house counts as open, and the last one to shut is the one asking.
    isFlip = false;
    Report(ACTION_TYPE::close);
}

void Memory_House::SetHouseStatus(ACTION_TYPE action) {
    AtlasSprite* sprite = spriteHouse.Get();
    if (!sprite || (action != ACTION_TYPE::open && action != ACTION_TYPE::close)) return;
    const bool open = action == ACTION_TYPE::open;
    sprite->SetTextureName(open ? kBack : kFront);
    sprite->Rebuild();
    GameObject* o = sprite->Owner();
    const Vec3 p = o->LocalPosition();
    o->SetLocalPosition({p.x, p.y, open ? 0.0f : -1.0f});
}

// Houses often flip together, as in the opening reveal; a bubble already sounding serves for them
// all.
void Memory_House::OnPlayAudioFlip() {
    AudioController* audio = AudioController::Instance();
    if (!audio->IsSoundPlayNow(SOUND_TYPE::BUBBLE)) audio->PlaySoundEffect(SOUND_TYPE::BUBBLE);
}

// Callers make this their last step, as the house may be gone when it returns.
void Memory_House::Report(ACTION_TYPE action) {
    if (OnHouseAction) {
        const actionOnHouseAction call = OnHouseAction;  // the listener may destroy this house
        call(this, action);
    }
}

// --- State -------------------------------------------------------------------------------------

void Memory_House::DescribeState(State& out) const {
    out.emplace_back("isShow", isShow ? "true" : "false");
    out.emplace_back("isFlip", isFlip ? "true" : "false");
    out.emplace_back("isSuccess", isSuccess ? "true" : "false");
    out.emplace_back("isAnimationFlipPlay", isAnimationFlipPlay ? "true" : "false");
    const AtlasSprite* sprite = spriteHouse.Get();
    out.emplace_back("side", sprite && sprite->TextureName() == kBack ? "back" : "front");
    // The look stays out of the state until the house has first been opened, then remains listed
    // even when it is shut again.
    if (isSeen_) out.emplace_back("look", skinInfo.Words());
}
