#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

// The pointing hand: fades in where it stands, glides to a target and back, over and over, for as
// long as it is shown.
class TutorialObject : public engine::Component {
public:
    engine::Ref<engine::AtlasSprite> selfSprite;
    engine::Vec3 startPos;
    engine::Ref<engine::GameObject> endPosObject;

    // Remembers where it stands and the target, then fades in and starts pointing. Without a
    // target it does nothing at all, not even show.
    void Show(engine::GameObject* endPosObj);
    // Stops pointing and switches the hand off.
    void Hide();

    // Units per second towards the target and back.
    static constexpr float kSpeedTo = 200.0f;
    static constexpr float kSpeedBack = 450.0f;

protected:
    void Awake() override;

private:
    void PointOnce();
    void GoBack();
};
