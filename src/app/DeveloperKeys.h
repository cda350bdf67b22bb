#pragma once

namespace app {

// The developer's shortcut keys (Space completes the running mini-game at once). Off unless a
// developer run asks for them: a child pressing Space must not skip the games.
class DeveloperKeys {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace app
