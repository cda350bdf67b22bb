#include "games/Gym/Gym_Item.h"

#include <algorithm>

#include "app/UsefulFeatures.h"
#include "app/Xy.h"
#include "platform/core/GameObject.h"
#include "platform/core/StateValue.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

const char* TypeName(Gym_Item::ITEMS_TYPE type) {
    switch (type) {
        case Gym_Item::ITEMS_TYPE::hammer: return "hammer";
        case Gym_Item::ITEMS_TYPE::bottle: return "bottle";
        case Gym_Item::ITEMS_TYPE::microbe: return "microbe";
        case Gym_Item::ITEMS_TYPE::waterpan: return "waterpan";
        case Gym_Item::ITEMS_TYPE::leaf: return "leaf";
    }
    return "none";
}

}  // namespace

void Gym_Item::Start() {
    // The hammer waits beyond the left edge and rests just inside it, the leaf the same on the
    // right; the bottle rises from below to where the scene put it; a microbe stays where it is.
    // The resting places follow the layout's width (at most 1.8 times the height); the waiting
    // places lie beyond the edge of the view itself, which a screen wider than that shows more of,
    // so a tool never waits in sight.
    const Vec2 size = UsefulFeatures::CameraSize();
    const Camera* camera = Camera::Main();
    const float view = camera ? std::max(size.x, 2.0f * camera->OrthographicSize() * camera->Aspect()) : size.x;
    const AtlasSprite* sprite = selfSprite.Get();
    const float w = sprite ? sprite->WorldBounds().Size().x : 0.0f;
    const Vec3 at = Owner()->Position();
    switch (selfItemType) {
        case ITEMS_TYPE::hammer:
            hidePos = {-view / 2.0f - w / 2.0f, 0.0f, -5.0f};
            showPos = {-size.x / 2.0f + w / 2.0f + 15.0f, 0.0f, -5.0f};
            break;
        case ITEMS_TYPE::leaf:
            hidePos = {view / 2.0f + w / 2.0f, 0.0f, -5.0f};
            showPos = {size.x / 2.0f - w / 2.0f - 55.0f, 0.0f, -5.0f};
            break;
        case ITEMS_TYPE::bottle:
            hidePos = {at.x, -size.y / 2.0f - 200.0f, at.z};
            showPos = at;
            break;
        case ITEMS_TYPE::microbe:
        case ITEMS_TYPE::waterpan:
            hidePos = at;
            showPos = at;
            break;
    }
    Owner()->SetPosition(hidePos);
}

void Gym_Item::Show() {
    isShown_ = false;
    const Vec3 z = Owner()->Position();
    Tween::Move(Owner(), {showPos.x, showPos.y, z.z}, 1.0f)
        .SetEase(Ease::EaseOutBack)
        .OnComplete(this, [this] { OnShowComplete(); });
}

void Gym_Item::Hide() {
    isShown_ = false;
    const Vec3 z = Owner()->Position();
    Tween::Move(Owner(), {hidePos.x, hidePos.y, z.z}, 1.0f)
        .SetEase(Ease::EaseInBack)
        .OnComplete(this, [this] { OnHideComplete(); });
}

void Gym_Item::OnShowComplete() {
    isShown_ = true;
    if (OnItemShowComplete) OnItemShowComplete(this);
}

void Gym_Item::OnHideComplete() {
    if (OnItemHideComplete) OnItemHideComplete(this);
}

void Gym_Item::DescribeState(State& out) const {
    out.emplace_back("item", TypeName(selfItemType));
    out.emplace_back("shown", isShown_ ? "true" : "false");
}

void Gym_Item::DescribeValues(StateValue& out) const {
    out.Set("showPos", Xy(showPos));
    out.Set("hidePos", Xy(hidePos));
}
