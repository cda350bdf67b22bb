#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

// One cell of a scroll list: its size, what it shows and whatever the list's user wants to find
// again from it. The cell is centred on its object's position.
class UIScrollItem : public engine::Component {
public:
    const engine::Vec2& ItemSize() const { return itemSize; }
    void SetItemSize(const engine::Vec2& size) { itemSize = size; }

    // What the cell shows; may be null. Setting it makes the object a child of the cell at local
    // position (0, 0, 0).
    engine::GameObject* ChildObj() const { return childObj.Get(); }
    void SetChildObj(engine::GameObject* object);

    // Stored only; may be null, and reads null once that component is destroyed.
    engine::Component* ChildComponent() const { return childComponent.Get(); }
    void SetChildComponent(engine::Component* component) { childComponent = component; }

private:
    engine::Vec2 itemSize;
    engine::Ref<engine::GameObject> childObj;
    engine::Ref<engine::Component> childComponent;
};
