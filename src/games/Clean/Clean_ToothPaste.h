#pragma once

#include <functional>

#include "games/Clean/Clean_Tools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/BezierCurve.h"

// The paste tube. It slides in from the right closed; a tap takes its cap off, a drag brings its
// nozzle to the brush, and then it squeezes a line of paste along the brush's curve by itself,
// turning about its nozzle so the nozzle stays on the curve, and drops away.
class Clean_ToothPaste : public Clean_Tools {
public:
    using actionOnClean_ToothPastePaste = std::function<void()>;

    // The texture of the squeezed tube.
    static constexpr const char* kSqueezedTexture = "toothpaste_1_2";
    // Held, the tube turns this far (its nozzle points down towards the brush) at this speed.
    static constexpr float kHeldAngle = 135.0f;
    static constexpr float kTurnSpeed = 400.0f;

    // The squeeze has finished.
    actionOnClean_ToothPastePaste OnToothPastePasteShowComplete;
    // The tube has fallen off the screen.
    actionOnClean_ToothPastePaste OnToothPastePastFallComplete;

    // --- Set in the scene ---
    // The nozzle marker, a child of the tube.
    engine::Ref<engine::GameObject> pointGO;

    bool isOpen = false;
    // The brush's paste line and curve, given by SetPaste.
    engine::Ref<engine::AtlasSprite> spritePaste;
    engine::Ref<engine::BezierCurve> pastaTraectory;

    bool IsSetPaste() const { return isSetPaste; }
    bool IsPasteShow() const { return isPasteShow; }

    void Show() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnFallDownObjectComplete() override;

    // Takes the cap off, once, and only after the slide-in.
    void OpenPaste();
    // Starts the squeeze along `curve`, fading `line` in.
    void SetPaste(engine::AtlasSprite* line, engine::BezierCurve* curve);
    // Where the tube stands so that its nozzle lies on the curve's point at `t`, whatever its
    // current turn.
    engine::Vec2 GetPastaPosCompensation(float t) const;

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

private:
    void TurnTo(float angle);
    void OnSetPasteStartMove();
    void OnPastaShowUpdate(float v);
    void OnPastaShowComplete();

    bool isSetPaste = false;
    bool isPasteShow = false;
};
