/*
 * Takes dropped microbes in, one tween after another, until the bottle can shut and leave.
 * AddMicrobe flies a microbe to the mouth, OnMicrobeAtMouth hands it a random free place, and
 * OnMicrobeInPlace counts it as settled. The two counters and list_Points together decide when
 * CloseLid runs, since several microbes can be under way at once. CloseLid leads to Hide, and the
 * end of that slide destroys the bottle.
 */
#include "games/Gym/Gym_ItemBottle.h"


#include "audio/AudioController.h"
#include "games/Gym/Gym_Microbe.h"
#include "platform/core/Random.h"
#include "platform/core/StateValue.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {
// Drawn between the bottle's back and its glass front.
constexpr float kInsideZ = -0.2f;
}  // namespace

void Gym_ItemBottle::AddMicrobe(Gym_Microbe* microbe) {
    GameObject* mouth = pointGO.Get();
    if (!microbe || !mouth) return;
    // Counted before it moves, so the lid can't close while this one is still flying to the mouth.
    ++added_;
    if (OnUsefulMove) OnUsefulMove();
    const Vec3 m = mouth->Position();
    Ref<Gym_Microbe> ref = microbe;
    Tween::Move(microbe->Owner(), {m.x, m.y, microbe->Owner()->Position().z}, 1.0f)
        .SetSpeed(800.0f)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, ref] { OnMicrobeAtMouth(ref.Get()); });
}

void Gym_ItemBottle::OnMicrobeAtMouth(Gym_Microbe* microbe) {
    GameObject* mouth = pointGO.Get();
    if (!microbe || !mouth) return;
    GameObject* o = microbe->Owner();
    o->SetParent(Owner(), true);
    const Vec3 at = mouth->LocalPosition();
    o->SetLocalPosition({at.x, at.y, kInsideZ});
    if (list_Points.empty()) {
        // More microbes than places: it stays in the mouth (the scene gives one place each).
        OnMicrobeInPlace(microbe);
        return;
    }
    const auto i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(list_Points.size())));
    GameObject* place = list_Points[i].Get();
    // Taken out before the move starts, so a microbe arriving meanwhile can't be given the same
    // place.
    list_Points.erase(list_Points.begin() + static_cast<std::ptrdiff_t>(i));
    const Vec3 to = place ? place->LocalPosition() : at;
    Ref<Gym_Microbe> ref = microbe;
    Tween::MoveLocal(o, {to.x, to.y, kInsideZ}, 1.0f)
        .SetSpeed(800.0f)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, ref] { OnMicrobeInPlace(ref.Get()); });
}

void Gym_ItemBottle::OnMicrobeInPlace(Gym_Microbe* microbe) {
    ++settled_;
    if (microbe) microbe->StartIdleTimer();
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE);
    // Places run out before the microbes settle: with three places and three microbes the list is
    // empty once the third reaches the mouth, yet settled_ may still be 1. The lid waits for 3 of
    // 3, and isFull_ keeps a later arrival from closing it again.
    if (list_Points.empty() && settled_ >= added_ && !isFull_) CloseLid();
}

void Gym_ItemBottle::CloseLid() {
    isFull_ = true;
    if (Gym_Color* lid = colorCup.Get()) {
        lid->SetAlphaColor(0.0f, 1.0f, 1.0f);
        const Vec3 p = lid->Owner()->LocalPosition();
        Tween::MoveLocal(lid->Owner(), {p.x, kLidClosedY, p.z}, 1.0f).SetEase(Ease::EaseInSine);
    }
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUCKET, {.delay = 0.8f});
    Invoke("Hide", 1.0f, [this] { Hide(); });
}

// The base call comes first because its listener is handed this bottle, which must still exist
// then.
void Gym_ItemBottle::OnHideComplete() {
    Gym_Item::OnHideComplete();
    GameObject::Destroy(Owner());
}

void Gym_ItemBottle::DescribeState(State& out) const {
    Gym_Item::DescribeState(out);
    out.emplace_back("placesLeft", std::to_string(list_Points.size()));
    out.emplace_back("full", isFull_ ? "true" : "false");
}

void Gym_ItemBottle::DescribeValues(StateValue& out) const {
    Gym_Item::DescribeValues(out);
    if (const GameObject* mouth = pointGO.Get()) {
        StateValue& m = out.Set("mouth", StateValue::List());
        m.Append(mouth->Position().x);
        m.Append(mouth->Position().y);
    }
}
