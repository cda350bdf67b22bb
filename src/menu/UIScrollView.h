#pragma once

#include <vector>

#include "menu/UIRect.h"
#include "menu/UIScrollController.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

class UIScrollItem;

// The moving content of a scroll list. Its object is a child of the list controller's object and
// sits at the content's top-left corner; the items are its children and hang below and to the
// right of it. It lays the items out in a flowing grid: rows that wrap downwards in a vertical
// list, columns that wrap rightwards in a horizontal one.
class UIScrollView : public engine::Component, public engine::Inspectable {
public:
    // x, y: where the layout starts, relative to the content's position; width, height: the extent
    // of the laid-out items from that start point.
    const UIRect& ScrollViewSize() const { return scrollViewSize; }

    // Makes `item` a child of the content and inserts it at `index` (at the end when `index` is past
    // it). The caller re-aligns afterwards.
    void AddItem(UIScrollItem* item, int index);
    void AddItem(UIScrollItem* item);
    // Takes the item at `index` out of the list; the caller destroys its object and re-aligns.
    void RemoveAt(int index);
    void Clear() { list_Items.clear(); }

    // Lays every item out again, in list order. `shiftTime` <= 0 moves them at once; otherwise they
    // glide from where they were and the controller hears of the end `shiftTime` + 0.1 s later.
    void Align(UIScrollController::UIScrollAlign alignType, float shiftTime);

    // How far the content must move so that an item's leading edge lands on the container's
    // leading edge, for a glide after a drag step `scroll_direction` and a fling `velocity`.
    engine::Vec2 GetDistanceToScroll(float scroll_direction, float velocity);
    // The first item's size; (0, 0) for an empty list.
    engine::Vec2 GetItemSize() const;
    // Columns and rows, counted from the end of the list, that fit in the container.
    engine::Vec2 GetItemsCountInPage();
    // Columns and rows of the current layout (also kept in `gridSize`).
    engine::Vec2 GridSize();

    // The items in layout order; entries read null once an item's object is destroyed.
    std::vector<UIScrollItem*> Items() const;
    int Count() const { return static_cast<int>(list_Items.size()); }

    void OnScrollingAllignUpdate(float val);
    void OnRemoveComplete();

    void DescribeState(State& out) const override;

protected:
    void Start() override { FindController(); }

private:
    bool FindController();
    bool IsHorizontal() const;
    UIRect Container() const;
    engine::Vec2 Gaps() const;
    engine::Vec3 ContentPosition() const;
    // The centre of `item` placed after the current last item, laid out from `startPos`; grows the
    // content's size to hold it.
    engine::Vec3 GetItemPosition(const UIScrollItem* item, engine::Vec2 startPos, engine::Vec2 distanceBetweenItems);

    UIRect scrollViewSize;
    std::vector<engine::Ref<UIScrollItem>> list_Items;
    engine::Ref<UIScrollController> parentController;
    engine::Vec2 gridSize;
    bool isInit = false;
};
