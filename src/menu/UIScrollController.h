#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "menu/UIRect.h"
#include "menu/UIScrollControllerSavePosition.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

class UIScrollItem;
class UIScrollView;

// A scrolling list: turns the primary pointer into a drag of its content along one axis, lets the
// content glide on after release, holds it within its limits with a rubber band at either end (the
// content gives less and less past a limit, within the border, and springs back), and tells one
// listener what happens. The content (`UIScrollView`) is a child of this object and
// places the items. A named list can remember where it was scrolled to and go back there the next
// time a list of that name fills, within one run.
//
// Coordinates are world units, rectangles (x, y, width, height) with (x, y) the lower-left corner,
// and the content's position is its top-left corner. The glide moves a number of units per frame, so
// its speed follows the frame rate. While a pop-up is open the list does nothing at all.
class UIScrollController : public engine::Component, public engine::Inspectable {
public:
    enum class UISCROLL_EVENT : int {
        touchBegin = 0,     // the pointer went down inside the touch rectangle
        touchEnd = 1,       // released while not scrolling: a tap
        scrollBegin = 2,    // a press travelled more than 10 units along the axis: a drag
        scrollEnd = 3,      // the glide arrived
        removeComplete = 4, // a re-alignment of the items has finished
        scrollUpdate = 5,   // the content moved
    };
    enum class UIScrollDirection : int { horisontal = 1, vertical = 2 };
    enum class UIScrollAlign : int { none = 0, center = 1, fill = 2 };
    // soft: the glide's length grows with the swipe's speed; hard: it pages to an item edge.
    enum class UIScrollingType : int { soft = 0, hard = 1 };

    using actionUIScrollEvent = std::function<void(UISCROLL_EVENT)>;
    // Makes one list item: an object carrying a `UIScrollItem`.
    using ItemTemplate = std::function<engine::GameObject*()>;

    // The one listener; a new one replaces the old. It may destroy the list's scene.
    actionUIScrollEvent OnUIScrollEvent;

    // Set in the scene.
    std::string scrollName;
    UIScrollDirection scrollDirectionType = UIScrollDirection::horisontal;
    UIScrollAlign scrollAlignType = UIScrollAlign::none;
    UIScrollingType scrollingType = UIScrollingType::soft;
    bool isSavePosition = false;
    engine::Vec2 distanceBetweenItems;
    engine::Vec2 borderScrollSize;
    engine::Ref<UIScrollView> script_UIScrollView;
    // Empty: a bare object with a `UIScrollItem`.
    ItemTemplate prefab_ScrollItem;

    // Makes the content object under `owner` and wires it to the controller; what a scene builder
    // calls instead of placing the two by hand.
    static UIScrollController* Create(engine::GameObject* owner);

    float Scroll_direction() const { return scroll_direction; }
    bool IsScrollEnable() const { return isScrollEnable; }
    void SetIsScrollEnable(bool enable) { isScrollEnable = enable; }
    const UIRect& RectScrollConteiner() const { return rectScrollConteiner; }
    void SetRectScrollConteiner(const UIRect& rect) { rectScrollConteiner = rect; }
    const UIRect& RectScrollTouch() const { return rectScrollTouch; }
    // Also puts the content at the container's top-left corner.
    void SetRectScrollTouch(const UIRect& rect);
    bool IsScrolling() const { return isScrolling; }
    void SetIsScrolling(bool scrolling) { isScrolling = scrolling; }
    bool IsTouchDown() const { return isTouchDown; }
    const engine::Vec2& ItemsCountInPage() const { return itemsCountInPage; }
    void SetItemsCountInPage(const engine::Vec2& count) { itemsCountInPage = count; }

    // Each item operation ends with a re-alignment (see UIScrollView::Align).
    void AddItems(int count, engine::Vec2 size, int index, float shiftTime);
    void AddItems(int count, engine::Vec2 size, int index) { AddItems(count, size, index, -1.0f); }
    void AddItems(int count, engine::Vec2 size) { AddItems(count, size, ItemCount(), -1.0f); }
    void AddItems(const std::vector<engine::Vec2>& sizes);
    // The list stays undraggable until the re-alignment reports `removeComplete`.
    void RemoveItem(int index, float shiftTime);
    void ChangeItemSize(int index, engine::Vec2 size, float shiftTime);
    // Destroys every item and puts the content back at the start. Fires nothing.
    void RemoveItemAll();
    std::vector<UIScrollItem*> GetItemsList() const;
    int ItemCount() const;

    // The end of a re-alignment: the list may be dragged again.
    void OnRemoveComplete();
    // 0 at the start, 1 at the end; 0 when the content is not larger than the container.
    float GetScrolPositionInPercent() const;
    // The content's limits: maximum x, minimum x, minimum y, maximum y of its position.
    std::array<float, 4> CornerCoords() const;

    // The remembered positions of the run, by list name.
    static const std::vector<UIScrollControllerSavePosition>& SavedPositions() { return list_ScrollControllerSavePosition(); }

    void DescribeState(State& out) const override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsHorizontal() const { return scrollDirectionType == UIScrollDirection::horisontal; }
    UIScrollView* View() const;
    engine::Vec3 ContentPosition() const;
    void SetContentPosition(const engine::Vec3& p);
    engine::Vec2 PointerWorld() const;
    engine::Vec2 PointerWorldAt(engine::Vec2 screen) const;
    // Fires an event; the listener may destroy the scene, so callers check IsDestroyed() after.
    void Fire(UISCROLL_EVENT e);

    void OnTouchDown(engine::Vec2 p);
    void OnMove(engine::Vec2 p);
    void OnTouchUp(engine::Vec2 p);
    void OnAutoScroll();
    void OnSpringBack();
    void SetOffset(engine::Vec2 shift);
    void AfterItemsAdded();
    void LoadScrollPosition();
    void SaveScrollPosition();

    // Kept in the run's state, so a new run starts with none.
    static std::vector<UIScrollControllerSavePosition>& list_ScrollControllerSavePosition();

    UIRect rectScrollConteiner;
    UIRect rectScrollTouch;
    engine::Vec2 itemsCountInPage;
    bool isTouchDown = false;
    bool isScrolling = false;
    engine::Vec2 beginTouchPosition;
    float beginTouchTime = 0.0f;
    float freezMoveTime = -1.0f;
    engine::Vec2 freezTouchPosition;
    engine::Vec2 beginAutoscrollPos;
    engine::Vec2 endAutoscrollPos;
    float scroll_direction = 0.0f;
    // The rubber band: springing back onto a limit, or about to once a fling has run past it.
    bool isSpringing = false;
    bool bounceAfterGlide = false;
    float springLimit = 0.0f;
    engine::Vec2 tapPosition;
    bool isScrollEnable = true;
    // The content's world position as last seen: by the time this component hears it is destroyed,
    // its content reads null.
    engine::Vec3 lastContentPosition;
};
