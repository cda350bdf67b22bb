#pragma once

namespace app {

// A small scene that shows the engine at work: a few sprites from the interface and
// effects atlases, breathing, spinning and floating on tweens. Stands first until
// the intro exists.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static void Build();
};

}  // namespace app
