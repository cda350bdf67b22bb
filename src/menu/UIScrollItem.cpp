/*
 * Centres the given object on its cell; null only clears the reference.
 */
#include "menu/UIScrollItem.h"

void UIScrollItem::SetChildObj(engine::GameObject* object) {
    childObj = object;
    if (!object) return;
    object->SetParent(Owner(), false);
    object->SetLocalPosition({0.0f, 0.0f, 0.0f});
}
