#pragma once

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/input/TouchStage.h"

class Teeth_Skin;

// The tooth's eyes: the pupils turn towards the finger (the left mouse button on a desktop)
// while it moves on the screen and slide back when it is lifted; the eyes blink every 2 to 5 s
// for as long as the tooth lives.
class Teeth_Eyes : public engine::Component {
public:
    // Set in the template.
    engine::Ref<Teeth_Skin> script_Teeth_Skin;
    engine::Ref<engine::BoneAnimation> selfAnim;
    // The left mouse button is held.
    bool isButtonDown = false;

    // How far the pupils move from the middle of the eye, in the rig's units, and how close a
    // finger may come to a pupil (in world units) before the pupils stop following it.
    static constexpr float kRadiusFemale = 22.0f;
    static constexpr float kRadiusMale = 20.0f;
    static constexpr float kRadiusEmotion = 14.0f;
    // How fast the pupils slide back to the middle, in the rig's units per second.
    static constexpr float kBackSpeed = 150.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OnPointer(engine::Vec2 screen, engine::TouchStage stage);
    float Radius() const;
    void Blink();
    void ScheduleBlink();
};
