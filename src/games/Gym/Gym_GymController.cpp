/*
 * Fades the badge pictures in or out over half a second as the treatment moves on, with one sound
 * per step. Nothing here remembers which scenario has run, so the caller keeps the order.
 */
#include "games/Gym/Gym_GymController.h"

#include "audio/AudioController.h"

using namespace engine;

namespace {

void Fade(const Ref<Gym_Color>& picture, float from, float to) {
    if (Gym_Color* c = picture.Get()) c->SetAlphaColor(from, to, 0.5f);
}

// Each better picture comes with a pleased little "yes".
void Cheer() { AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::EMOTION_YES); }

}  // namespace

void Gym_GymController::Scenario1() {
    Fade(spriteGym2, 0.0f, 1.0f);
    Fade(spritePimple1, 1.0f, 0.0f);
    Cheer();
}

void Gym_GymController::Scenario2() {
    Fade(spritePimple2, 1.0f, 0.0f);
    Cheer();
}

void Gym_GymController::Scenario3() {
    Fade(spriteGym3, 0.0f, 1.0f);
    Cheer();
}
