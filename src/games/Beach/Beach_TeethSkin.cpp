/*
 * Translates the tooth's animation triggers into game actions. OnInit subscribes to one animation,
 * OnUserTrigger maps the event tag to an action, and OnTeethAction passes it on.
 */
#include "games/Beach/Beach_TeethSkin.h"

#include "audio/AudioController.h"
#include "teeth/TeethRigNames.h"

using namespace engine;

void Beach_TeethSkin::OnInit(BoneAnimation* anim) {
    // Drops the earlier subscription first, so a repeated call does not deliver events twice.
    if (BoneAnimation* old = anim_.Get(); old && listenerId_) old->RemoveEventListener(listenerId_);
    anim_ = anim;
    listenerId_ = anim ? anim->AddEventListener([this](const BoneEvent& e) { OnUserTrigger(e); }, this) : 0;
}

void Beach_TeethSkin::OnDestroy() {
    if (BoneAnimation* anim = anim_.Get(); anim && listenerId_) anim->RemoveEventListener(listenerId_);
}

void Beach_TeethSkin::OnUserTrigger(const BoneEvent& event) {
    ACTION_TYPE action = ACTION_TYPE::none;
    if (event.tag == TeethRigNames::kShyStart) {
        AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::EMOTION_NO);
        action = ACTION_TYPE::shy_start;
    } else if (event.tag == TeethRigNames::kShyComplete) {
        action = ACTION_TYPE::shy_stop;
    }
    // Tags other than the two above are still reported, as none.
    if (OnTeethAction) OnTeethAction(action);
}
