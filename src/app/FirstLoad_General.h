#pragma once

#include <memory>

#include "platform/bones/BoneAnimation.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The intro in the first scene: fades in, loads the menu in the background, opens the
// big mouth with its sounds, zooms the camera into it and fades over to the menu.
class FirstLoad_General : public engine::Component {
public:
    static constexpr const char* kSceneName = "Intro";

    // Set in the scene.
    engine::Ref<engine::BoneAnimation> mouthAnim;
    std::shared_ptr<engine::AsyncOperation> operation;

    static void BuildScene();

protected:
    void Start() override;

private:
    void OnCameraFadeOutComplete();
    engine::Routine LoadScene();
    void OnLoadSceneComplete();
    void OnTriggerEvent(const engine::BoneEvent& triggerEvent);
    void ChangeScene();
    void OnCameraUpdate(float val);
    void ActivateScene();
};
