#pragma once

#include <string>

#include "games/Games_GeneralItem.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"

class FallDownObject;

// A scrap of food stuck between two teeth (or hanging from the upper jaw, with a negative y
// scale). It wiggles now and then until a finger holds it; pulled far enough away from the gum it
// comes free, and let go it falls off the screen.
class Clean_Food : public Games_GeneralItem, public engine::Inspectable {
public:
    // Pictures "food_1" ... "food_6".
    static constexpr int kPictureCount = 6;

    // Set in the template.
    engine::Ref<FallDownObject> script_FallDownObject;

    // A scrap is pulled out along its own line, not picked up.
    bool LiftsWhenTaken() const override { return false; }
    bool IsExtract() const { return isExtract; }
    void SetIsExtract(bool value) { isExtract = value; }
    bool IsTouch() const { return isTouch; }
    // Held: the wiggle stops and the scrap straightens. Let go: only remembered.
    void SetIsTouch(bool value);
    // A wiggle: a quick tilt, then an elastic swing back upright.
    void Shake();

    const std::string& Picture() const { return picture_; }

    void DescribeState(State& out) const override;

protected:
    void Start() override;

private:
    bool isExtract = false;
    bool isTouch = false;
    std::string picture_;
};
