#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/sdl/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Vec3.h"

namespace enginetest {

// The whole program, headless: SDL's offscreen driver, the baked assets, a fresh
// data folder, fixed 1/60 s frames. Input goes in through the same feed a real
// finger or mouse uses, at the start of the next frame.
class Bench {
public:
    explicit Bench(int width = 1280, int height = 720, bool handheld = false);
    ~Bench();

    engine::Application& App() { return *app_; }
    engine::Engine& Eng() { return app_->GetEngine(); }
    const std::string& DataDir() const { return dataDir_; }

    void Frames(int count);
    void Seconds(float seconds);
    // Runs frames until `done` holds, at most `seconds` of game time; whether it held at the end.
    bool FramesUntil(const std::function<bool()>& done, float seconds);
    // Loads a registered scene and steps one frame so it exists.
    void Load(const std::string& scene);

    // Mouse, in screen pixels (y up). A click is a press frame and a release frame.
    void MouseDown(engine::Vec2 px);
    void MouseMove(engine::Vec2 px);
    void MouseUp(engine::Vec2 px);
    void Click(engine::Vec2 px);
    // Fingers, in screen pixels; `finger` is the device's id.
    void FingerDown(std::int64_t finger, engine::Vec2 px);
    void FingerMove(std::int64_t finger, engine::Vec2 px);
    void FingerUp(std::int64_t finger, engine::Vec2 px);
    // The system takes the finger away (a call comes in, a gesture of the system).
    void FingerCancel(std::int64_t finger);
    void Tap(engine::Vec2 px);
    // Presses at `from`, moves in `steps` frames to `to`, releases there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);

    // Screen pixels of a world point under the main camera.
    engine::Vec2 ToScreen(const engine::Vec3& world) const;
    bool Capture(std::vector<std::uint8_t>& rgb, int& width, int& height);
    bool Screenshot(const std::string& path) { return app_->Screenshot(path); }

private:
    std::unique_ptr<engine::Application> app_;
    std::string dataDir_;
    bool handheld_;
};

// The RGB value at a pixel of a captured frame (x from the left, y from the top).
struct Pixel {
    int r, g, b;
};
Pixel PixelAt(const std::vector<std::uint8_t>& rgb, int width, int x, int y);

// The first T on a root object of the running scene (a game's frame, a scene's controller); null when
// none is there, or no engine runs. Tests find a scene's parts this way: the game keeps no global
// handle on itself.
template <class T>
T* InScene() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    for (const auto& root : engine::Engine::Current().ActiveScene().RootObjects()) {
        if (T* found = root->template GetComponent<T>()) return found;
    }
    return nullptr;
}

// The T a case needs in the running scene (its game): when it is gone (the scene completed or left),
// this throws, so the case fails with the scene's name and the next cases run on, where a null
// pointer would end the whole test program.
template <class T>
T* Present() {
    if (T* found = InScene<T>()) return found;
    const std::string scene = engine::Engine::HasCurrent() ? engine::Engine::Current().Scenes().ActiveSceneName() : "none";
    throw std::logic_error("the game is not in the running scene, which is '" + scene + "'");
}

}  // namespace enginetest
