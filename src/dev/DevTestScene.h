#pragma once

namespace dev {

// The developer test scene: a button per mini-game of the level table, each loading its level
// through "Loading" (a level whose scene is not built yet shows its button greyed and does
// nothing), a button per game scene without a level (the gym) loading that scene, a corner button
// back to the menu, and a row of test teeth, each dressed at random.
// Only `--level DevTest` reaches it.
class DevTestScene {
public:
    static constexpr const char* kSceneName = "DevTest";
    // The level buttons stand in rows of this many.
    static constexpr int kButtonsPerRow = 5;
    static constexpr int kTeeth = 5;

    // The level button of a scene is a root object named kButtonPrefix + the scene's name.
    static constexpr const char* kButtonPrefix = "Level ";

    static void BuildScene();
};

}  // namespace dev
