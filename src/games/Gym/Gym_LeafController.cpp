/*
 * Turns rubbing time into one running progress value that drives the growth, the change to cream
 * and the soaking in, each change happening once.
 */
#include "games/Gym/Gym_LeafController.h"

#include "audio/AudioController.h"
#include "games/Gym/Gym_GymController.h"
#include "games/Gym/Gym_Leaf.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;

void Gym_LeafController::Check(const Gym_Leaf* leaf) {
    if (isGrowComplete || !leaf) return;
    if ((leaf->Owner()->Position().XY() - Owner()->Position().XY()).Length() > kReach) return;
    // At the default growSpeed and 0.035 s frames each move adds 0.35: full size on the 3rd move
    // (1.05), cream on the 6th (2.1), soaked in on the 9th (3.15).
    progress += growSpeed * Time::DeltaTime();
    if (OnUsefulMove) OnUsefulMove();
    const float s = progress <= 1.0f ? progress : 1.0f;
    Owner()->SetLocalScale({s, s, s});
    AudioController* audio = AudioController::Instance();
    if (!audio->IsSoundPlayNow(SOUND_TYPE::CLOTH)) audio->PlaySoundEffect(SOUND_TYPE::CLOTH);
    // One stage per call at most: even if a long frame jumps progress past 3, the cream comes
    // first and soaks in on a later move.
    if (!isHideLeafs) {
        if (progress > 2.0f) {
            // The juice turns into the cream.
            isHideLeafs = true;
            for (const Ref<Gym_Color>& r : list_Leaf) {
                if (Gym_Color* c = r.Get()) c->SetAlphaColor(1.0f, 0.0f, 0.5f);
            }
            if (Gym_Color* c = colorCrema.Get()) c->SetAlphaColor(0.0f, 1.0f, 0.5f);
            audio->PlaySoundEffect(SOUND_TYPE::BUBBLE);
        }
    } else if (progress > 3.0f) {
        // The cream soaks in, and the tooth shines.
        isGrowComplete = true;
        if (Gym_Color* c = colorCrema.Get()) c->SetAlphaColor(1.0f, 0.0f, 0.5f);
        if (Gym_GymController* pictures = script_GymController.Get()) pictures->Scenario3();
    }
}
