#pragma once

#include <cstdint>
#include <functional>

#include "input/ButtonsMain.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

// A button along the bottom of the dressing board: the bare-body switch, the photo and the finish.
// It reacts when the finger is lifted over it, after a press that began on it.
class Image_ButtonBottom : public ButtonsMain {
public:
    enum class BUTTON_TYPE : std::int32_t { nacked = 0, photo = 1, ok = 2 };
    using actionOnButtonBottomTouch = std::function<void(Image_ButtonBottom* button)>;

    actionOnButtonBottomTouch OnButtonBottomTouch;
    BUTTON_TYPE selfButtonType = BUTTON_TYPE::ok;
    engine::Ref<engine::AtlasSprite> selfSprite;

    bool IsNacked() const { return isNacked; }
    // Shows "tooth_naked" when true, "tooth" when false.
    void SetIsNacked(bool value);

    // Puts the button at `posStart` and, after `delay`, brings it to `posShow` at 250 units a second.
    void Show(const engine::Vec3& posStart, const engine::Vec3& posShow, float delay);

    void DescribeState(State& out) const override;

protected:
    void touchUp() override;

private:
    bool isNacked = false;
};
