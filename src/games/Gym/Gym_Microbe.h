#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/Gym/Gym_Item.h"

class Gym_ItemController;
#include "platform/bones/BoneAnimation.h"
#include "platform/core/Ref.h"

// One microbe hanging about the gym's tooth. Once the hammer is done the child can pick it up
// and drop it into the bottle; dropped anywhere else it flies back to its place. Now and then it
// fidgets with one of its idle clips.
class Gym_Microbe : public Gym_Item {
public:
    // Within this many units of the bottle's mouth a dropped microbe goes in.
    static constexpr float kBottleReach = 200.0f;

    // --- Set in the scene ---
    engine::Ref<engine::BoneAnimation> selfAnim;
    // The tools, among them the bottle it is dropped into (set in the scene).
    engine::Ref<Gym_ItemController> script_ItemController;
    // Told as it goes into the bottle (its controller counts it out).
    std::function<void(Gym_Microbe*)> OnIntoBottle;
    std::vector<std::string> list_IdleAnim;

    // A random idle clip in 3 to 7 s, and so on.
    void StartIdleTimer();

    void OnTouchDown() override;
    void OnTouchUp() override;

private:
    void IdleAnim();
};
