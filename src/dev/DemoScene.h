#pragma once

namespace dev {

// A small scene that shows the engine at work: a few sprites from the interface and
// effects atlases, breathing, spinning and floating on tweens, and bursts of particles.
class DemoScene {
public:
    static constexpr const char* kSceneName = "Demo";
    static void BuildScene();
};

}  // namespace dev
