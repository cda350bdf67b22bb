#pragma once

#include <functional>
#include <vector>

#include "games/Gym/Gym_Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Gym_GymController;
class Gym_Leaf;

// What the leaf leaves on the tooth: its object sits on the tooth and grows from nothing while
// the leaf is rubbed near it. Rubbed on, the leaf's juice turns into a cream, and the cream soaks
// in; then the step is done.
class Gym_LeafController : public engine::Component {
public:
    // The leaf counts only this close to the controller's object.
    static constexpr float kReach = 200.0f;

    // --- Set in the scene ---
    engine::Ref<Gym_Color> colorCrema;
    // The badge that shows the cream has grown (set in the scene).
    engine::Ref<Gym_GymController> script_GymController;
    // Told while the cream grows (the game's hint waits again); set by the game.
    std::function<void()> OnUsefulMove;
    std::vector<engine::Ref<Gym_Color>> list_Leaf;
    float growSpeed = 10.0f;

    bool IsGrowComplete() const { return isGrowComplete; }
    bool IsHideLeafs() const { return isHideLeafs; }
    float Progress() const { return progress; }

    // One move of the leaf: near enough, the rubbing goes on by growSpeed times the frame's time.
    void Check(const Gym_Leaf* leaf);

private:
    bool isGrowComplete = false;
    bool isHideLeafs = false;
    float progress = 0.0f;
};
