#pragma once

#include "games/Games_General.h"
#include "games/Gym/Gym_GymController.h"
#include "games/Gym/Gym_ItemController.h"
#include "games/Gym/Gym_LeafController.h"
#include "games/Gym/Gym_MicrobeController.h"
#include "games/Gym/Gym_TeethStoneController.h"
#include "platform/core/Ref.h"

class Teeth_General;

// The gym: one tooth drops in and is treated in three steps, each with a tool that slides in
// from a screen edge. The hammer knocks the stones off it, the microbes around it are dropped
// into a bottle until the lid closes, and a leaf is rubbed over it until its cream has come and
// gone. The badge in the corner shows the tooth getting better. There are no rounds: after the
// third step the game is complete. The gym has no level of its own; the developer test scene
// and `--level Gym` start it.
class Gym_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Gym";
    // Where the treatment is: for the state dump and the tests.
    enum class STEP : int { start = 0, hammer = 1, microbes = 2, leaf = 3, done = 4 };

    // --- Set in the scene ---
    engine::Ref<Teeth_General> script_Teeth_General;
    engine::Ref<Gym_TeethStoneController> script_TeethStoneController;
    engine::Ref<Gym_ItemController> script_ItemController;
    engine::Ref<Gym_GymController> script_GymController;
    engine::Ref<Gym_MicrobeController> script_MicrobeController;
    engine::Ref<Gym_LeafController> script_LeafController;
    STEP Step() const { return step_; }

    void OnInit() override;
    void GenerateTeeth(int count) override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnTouchUp(const TouchEvent& event) override;
    engine::Vec3 OnMoveObjectToPosition(const TouchEvent& event, engine::Vec3 position) override;
    // The hammer onto a stone, a microbe into the bottle, the leaf onto the tooth.
    Games_Hint NextUsefulMove() const override;

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    void OnItemControllerHammerHide();
    void OnItemControllerBottleHide();
    void OnItemControllerLeafHide();
    void OnStartLevel();

    STEP step_ = STEP::start;
};
