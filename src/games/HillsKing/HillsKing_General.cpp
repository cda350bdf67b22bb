/*
 * Runs the game from the tooth's fall until the guns are put back. OnInit makes the tooth, hooks
 * the microbe controller's completion callback, hangs two hands on the tooth's body bone and
 * starts the fall; a timer as long as the fall then sends the hands for their guns. Taps reach
 * OnTouchDown, which fires the hand on the microbe's side and then ends the microbe. The left
 * hand, the only one given this board, triggers both the first microbes and the final
 * GameComplete.
 */
#include "games/HillsKing/HillsKing_General.h"

#include <cmath>

#include "app/UsefulFeatures.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Guarded.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StateValue.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

int HillsKing_General::GetTeethCount() { return 0; }

// The tooth has to exist before GenerateHands, which looks up its body bone. Without a template or
// a tooth this returns early, so no hands are made and no start timer is set.
void HillsKing_General::OnInit() {
    if (!prefab_Teeth) {
        Log::Error("HillsKing_General: the scene has no tooth template");
        return;
    }
    // 1. The cowboy.
    Teeth_General* tooth = prefab_Teeth();
    if (!tooth) return;
    script_Teeth_General = tooth;
    tooth->Owner()->SetPosition(kTeethStart);
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    if (skin) {
        skin->SetRndSex();
        skin->SetRndTeeth();
        skin->SetCurrentSuit(Teeth_Skin::SUITS_TYPE::cowboy);
        skin->Owner()->SetLocalScale({kTeethScale, kTeethScale, kTeethScale});
    }
    Teeth_Action* action = tooth->script_Teeth_Action.Get();
    if (action) action->SetIsCanJump(false);
    // 2. The microbes report their end to the board.
    if (HillsKing_MicrobeController* c = script_HillsKing_MicrobeController.Get()) {
        c->OnMicrobeControllerComplete = Guarded(this, [this] { OnMicrobeControllerComplete(); });
    }
    // 3. The hands.
    GenerateHands();
    // 4. It falls onto the hilltop.
    const float fall = action ? action->FallAction({kTeethStart.x, kTeethLandY}, 400.0f, 0.5f) : 0.0f;
    // The fall's duration is the delay, so the hands wait for the landing; without a Teeth_Action
    // it is 0.
    Invoke("OnTeethStartPosComplete", fall, [this] { OnTeethStartPosComplete(); });
}

// Follows tooth, skin and bone animation down to the bone named Body; any link may be null, and
// then list_Hands stays empty and the loops over it do nothing.
void HillsKing_General::GenerateHands() {
    Teeth_General* tooth = script_Teeth_General.Get();
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    const Bone* body = anim ? anim->GetBone(anim->FindBone("Body")) : nullptr;
    if (!body || !prefab_Hands) {
        Log::Error("HillsKing_General: no hands without the tooth's body bone and the hand template");
        return;
    }
    for (int i = 0; i < 2; ++i) {
        HillsKing_Hands* hand = prefab_Hands();
        if (!hand) continue;
        hand->Owner()->SetParent(body->Transform(), false);
        // Made after the scene's pictures were swapped: its own for this screen, the holstered
        // revolver's too.
        SpriteTexturesController::ChangeTexturesAllChild(hand->Owner());
        // Comes after the parenting, because SetHand writes a local pose in the bone's units. Only
        // index 0 receives the board, so steps that both hands run but that must happen once, such
        // as starting the microbes, do happen once.
        hand->SetHand(i == 0 ? HillsKing_Hands::HAND_TYPE::left : HillsKing_Hands::HAND_TYPE::right, i == 0 ? this : nullptr);
        list_Hands.emplace_back(hand);
    }
}

void HillsKing_General::OnTeethStartPosComplete() {
    for (const auto& h : list_Hands) {
        if (HillsKing_Hands* hand = h.Get()) hand->GetGun();
    }
    TouchableObjectController* d = Dispatcher();
    Teeth_General* tooth = script_Teeth_General.Get();
    if (d && tooth) d->AddWatchObject(tooth->Owner(), {.part = tooth, .by = touchType::touchTestBy_skinnedmesh});
}

// Compares x alone. With the tooth at x -7, a microbe at -50 gets the left hand and one at 0 the
// right; equal x also goes right. Without a tooth the dividing line is x 0.
HillsKing_Hands::HAND_TYPE HillsKing_General::ShootingHand(float microbeX) const {
    const Teeth_General* tooth = script_Teeth_General.Get();
    const float toothX = tooth ? tooth->Owner()->Position().x : 0.0f;
    return microbeX < toothX ? HillsKing_Hands::HAND_TYPE::left : HillsKing_Hands::HAND_TYPE::right;
}

void HillsKing_General::OnTouchDown(const TouchEvent& event) {
    // 1. A tap on the tooth tickles it.
    CheckTeathTouchDown(event);
    auto* microbe = event.Hit<HillsKing_Microbe>();
    // Only idle is refused: a microbe that is already disappearing can still be shot.
    if (!microbe || microbe->CurrentState() == HillsKing_Microbe::STATE::idle) return;
    // 2. The hand on its side fires at it, and it is hit.
    const Vec3 at = microbe->Owner()->Position();
    const auto side = ShootingHand(at.x);
    for (const auto& h : list_Hands) {
        HillsKing_Hands* hand = h.Get();
        if (hand && hand->HandType() == side) hand->Shot(at);
    }
    // Follows the shot because it returns the microbe to its pool or destroys it; the position had
    // to be read before that.
    microbe->OnMicrobeTouch();
    NoteUsefulMove();
}

// Scans the list once for the smallest horizontal distance to the tooth. With a view 1280 wide,
// half is 580, so a body at x 600 is passed over. Equal distances keep the earlier microbe, and
// with no candidate the hint is empty.
Games_Hint HillsKing_General::NextUsefulMove() const {
    const HillsKing_MicrobeController* c = script_HillsKing_MicrobeController.Get();
    const Teeth_General* tooth = script_Teeth_General.Get();
    if (!c || !tooth) return {};
    // The microbe nearest the cowboy among those well inside the view.
    const float half = UsefulFeatures::CameraSize().x / 2.0f - 60.0f;
    const float toothX = tooth->Owner()->Position().x;
    const HillsKing_Microbe* best = nullptr;
    float bestDistance = 0.0f;
    for (const Ref<HillsKing_Microbe>& ref : c->list_Microbe) {
        const HillsKing_Microbe* m = ref.Get();
        if (!m || (m->CurrentState() != HillsKing_Microbe::STATE::move && m->CurrentState() != HillsKing_Microbe::STATE::stay)) continue;
        const Vec3 body = m->BonePosition("Body");
        if (std::fabs(body.x) > half) continue;
        const float distance = std::fabs(body.x - toothX);
        if (!best || distance < bestDistance) {
            best = m;
            bestDistance = distance;
        }
    }
    return best ? Games_Hint::Tap(best->BonePosition("Body")) : Games_Hint{};
}

// Does not end the game itself: the left hand does so after its gun is put away.
void HillsKing_General::OnMicrobeControllerComplete() {
    for (const auto& h : list_Hands) {
        if (HillsKing_Hands* hand = h.Get()) hand->GetGunBack();
    }
}

// Adds to what the base class wrote. A missing tooth leaves out its entry, and a missing
// controller ends the method after the hands, with no microbe keys.
void HillsKing_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    if (const Teeth_General* tooth = script_Teeth_General.Get()) {
        StateValue& t = out.Set("tooth", StateValue::Record());
        const Vec3 p = tooth->Owner()->Position();
        StateValue& position = t.Set("position", StateValue::List());
        position.Append(p.x);
        position.Append(p.y);
        if (const Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            State face;
            skin->DescribeState(face);
            for (const auto& [k, v] : face) {
                if (k == "emotion") t.Set(k, v);
            }
            t.Set("dirt", skin->CurrentDirtyDepth());
        }
    }
    StateValue& hands = out.Set("hands", StateValue::List());
    for (const auto& h : list_Hands) {
        const HillsKing_Hands* hand = h.Get();
        if (!hand) continue;
        StateValue& entry = hands.Append(StateValue::Record());
        entry.Set("side", hand->HandType() == HillsKing_Hands::HAND_TYPE::left ? "left" : "right");
        entry.Set("gun", hand->IsGunShown());
    }
    const HillsKing_MicrobeController* c = script_HillsKing_MicrobeController.Get();
    if (!c) return;
    out.Set("microbesMade", c->microbeGenerationCount);
    out.Set("microbesMax", c->maxMicrobeCount);
    StateValue& list = out.Set("microbes", StateValue::List());
    for (const HillsKing_Microbe* m : c->List_Microbe()) {
        StateValue& entry = list.Append(StateValue::Record());
        entry.Set("path", m->Owner()->Path());
        const Vec3 p = m->Owner()->Position();
        StateValue& position = entry.Set("position", StateValue::List());
        position.Append(p.x);
        position.Append(p.y);
        // The position above is the microbe's root; the centre is its Body bone, the point
        // NextUsefulMove offers for the tap.
        const Vec3 body = m->BonePosition("Body");
        StateValue& centre = entry.Set("center", StateValue::List());
        centre.Append(body.x);
        centre.Append(body.y);
        State own;
        m->DescribeState(own);
        for (const auto& [k, v] : own) entry.Set(k, v);
    }
}
