#include "menu/UIScrollController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/RunState.h"
#include "menu/UIScrollItem.h"
#include "menu/UIScrollView.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

struct SavedScrollPositions {
    std::vector<UIScrollControllerSavePosition> list;
};

}  // namespace

std::vector<UIScrollControllerSavePosition>& UIScrollController::list_ScrollControllerSavePosition() {
    return RunState::Current().Part<SavedScrollPositions>().list;
}

namespace {

constexpr float kDragThreshold = 10.0f;   // travel before a press becomes a drag
constexpr float kRestStep = 0.25f;        // a step below this is a finger at rest
constexpr float kFastStep = 5.0f;         // a step above this always moves the content
constexpr float kRestRadius = 10.0f;      // after a rest, moves within this stay ignored
constexpr float kRestBeforeLift = 0.1f;   // a rest this long before lifting cancels the fling
constexpr float kFlingFactor = 0.15f;
constexpr float kMaxFling = 2000.0f;
// The rubber band at the ends: past a limit the content gives less and less to the finger (half a
// unit per unit at first), never as far as the border; let go, it springs back, closing this share of
// the way each frame and settling within half a unit. A fling that runs into an end carries on a
// little past it the same way (this share of the give the whole fling would have had), then springs
// back, so the list never stops dead and never stays out of place.
constexpr float kRubberStiffness = 0.5f;
constexpr float kSpringShare = 0.2f;
constexpr float kSpringSettle = 0.5f;
constexpr float kFlingOvershoot = 0.6f;

float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// How far past a limit the content shows when the finger has gone `over` past it, within `border`.
float Give(float over, float border) {
    if (border <= 0.0f || over <= 0.0f) return 0.0f;
    return border * (1.0f - 1.0f / (1.0f + kRubberStiffness * over / border));
}

// The finger's distance past the limit for a content shown `shown` past it: Give's inverse.
float Pull(float shown, float border) {
    if (border <= 0.0f || shown <= 0.0f) return 0.0f;
    shown = std::min(shown, border * 0.999f);
    return border / kRubberStiffness * (shown / (border - shown));
}

// A position along the list's axis: shown with the rubber band's give past [lo, hi], or back.
float Stretch(float raw, float lo, float hi, float border) {
    if (raw > hi) return hi + Give(raw - hi, border);
    if (raw < lo) return lo - Give(lo - raw, border);
    return raw;
}
float Unstretch(float shown, float lo, float hi, float border) {
    if (shown > hi) return hi + Pull(shown - hi, border);
    if (shown < lo) return lo - Pull(lo - shown, border);
    return shown;
}

// The primary pointer this frame: the mouse on a desktop, the first finger elsewhere.
struct Pointer {
    Vec2 screen;
    bool down = false;
    bool up = false;
};

Pointer ReadPointer() {
    Pointer p;
    if (Input::Device() == DeviceKind::Desktop) {
        p.screen = Input::MousePosition();
        p.down = Input::GetMouseButtonDown(0);
        p.up = Input::GetMouseButtonUp(0);
        return p;
    }
    if (Input::TouchCount() == 0) return p;
    const Touch t = Input::GetTouch(0);
    p.screen = t.position;
    p.down = t.stage == TouchStage::Began;
    p.up = t.stage == TouchStage::Ended || t.stage == TouchStage::Canceled;
    return p;
}

}  // namespace

UIScrollController* UIScrollController::Create(GameObject* owner) {
    auto* controller = owner->AddComponent<UIScrollController>();
    GameObject* content = GameObject::Create("content", owner);
    controller->script_UIScrollView = content->AddComponent<UIScrollView>();
    return controller;
}

UIScrollView* UIScrollController::View() const { return script_UIScrollView.Get(); }

Vec3 UIScrollController::ContentPosition() const {
    const UIScrollView* view = View();
    return view ? view->Owner()->Position() : Vec3{};
}

void UIScrollController::SetContentPosition(const Vec3& p) {
    if (UIScrollView* view = View()) view->Owner()->SetPosition(p);
    lastContentPosition = p;
}

void UIScrollController::SetRectScrollTouch(const UIRect& rect) {
    rectScrollTouch = rect;
    SetContentPosition({rectScrollConteiner.x, rectScrollConteiner.Top(), Owner()->Position().z});
}

Vec2 UIScrollController::PointerWorld() const {
    return PointerWorldAt(ReadPointer().screen);
}

Vec2 UIScrollController::PointerWorldAt(Vec2 screen) const {
    const Camera* camera = Camera::Main();
    if (!camera) return screen;
    const Vec3 eye = camera->Owner()->Position();
    return camera->ScreenToWorldPoint({screen.x, screen.y, Owner()->Position().z - eye.z}).XY();
}

void UIScrollController::Fire(UISCROLL_EVENT e) {
    if (OnUIScrollEvent) {
        const actionUIScrollEvent listener = OnUIScrollEvent;  // the listener may replace itself
        listener(e);
    }
}

// Each frame:
//   1. nothing while a pop-up is open;
//   2. a held pointer drags;
//   3. then a press or a release is handled, else a glide takes one step.
void UIScrollController::Update() {
    // A pop-up over the list takes the touches (the run's state says whether one is open).
    if (RunState::Current().popUps.open) return;
    const Pointer pointer = ReadPointer();
    const Vec2 p = PointerWorldAt(pointer.screen);
    // The frame of the lift is not a rest: a pointer that did not move in it keeps the swipe's
    // measurement, or a fling released a frame after its last move would never fling.
    if (isTouchDown && !(pointer.up && p == tapPosition)) {
        OnMove(p);
        if (IsDestroyed()) return;
    }
    if (pointer.down) {
        OnTouchDown(p);
    } else if (pointer.up) {
        OnTouchUp(p);
    } else if (isScrolling && !isTouchDown) {
        OnAutoScroll();
    }
}

void UIScrollController::OnTouchDown(Vec2 p) {
    if (!rectScrollTouch.Contains(p)) return;
    // A rest belongs to the gesture it happened in.
    freezMoveTime = -1.0f;
    isTouchDown = true;
    tapPosition = p;
    Fire(UISCROLL_EVENT::touchBegin);
}

// A drag step:
//   1. a content that fits never scrolls;
//   2. the first 10 units of travel only turn the press into a drag;
//   3. a finger at rest moves nothing; after a rest, small moves near the rest point are ignored.
void UIScrollController::OnMove(Vec2 p) {
    const UIScrollView* view = View();
    if (!view) return;
    const UIRect& v = view->ScrollViewSize();
    const UIRect& c = rectScrollConteiner;
    if ((IsHorizontal() && v.width < c.width) || (!IsHorizontal() && v.height < c.height)) {
        isScrollEnable = false;
        return;
    }
    if (!isScrollEnable) {
        isScrolling = false;
        return;
    }
    const float d = IsHorizontal() ? tapPosition.x - p.x : tapPosition.y - p.y;
    const float now = Time::FixedTime();
    if (!isScrolling) {
        if (std::fabs(d) <= kDragThreshold) return;
        tapPosition = p;
        isScrolling = true;
        beginTouchPosition = p;
        beginTouchTime = now;
        Fire(UISCROLL_EVENT::scrollBegin);
        return;
    }
    // A finger at rest still wobbles by a fraction of a unit, most of all as it lifts: such a wobble
    // is no direction, or a swipe's fling would go the wrong way.
    if (std::fabs(d) >= kRestStep) {
        scroll_direction = d;
    } else if (d == 0.0f) {
        beginTouchPosition = p;
        beginTouchTime = now;
    }
    float step = 0.0f;
    if (std::fabs(d) < kRestStep) {
        if (freezMoveTime == -1.0f) {
            freezMoveTime = now;
            freezTouchPosition = p;
        }
    } else if (std::fabs(d) > kFastStep || freezMoveTime == -1.0f || (p - freezTouchPosition).Length() > kRestRadius) {
        freezMoveTime = -1.0f;
        step = d;
    }
    tapPosition = p;
    SetOffset(IsHorizontal() ? Vec2{step, 0.0f} : Vec2{0.0f, step});
}

void UIScrollController::SetOffset(Vec2 shift) {
    const UIScrollView* view = View();
    if (!view) return;
    const UIRect& v = view->ScrollViewSize();
    const UIRect& c = rectScrollConteiner;
    const std::array<float, 4> limits = CornerCoords();
    Vec3 pos = ContentPosition();
    // The finger's own position moves one for one; past a limit the content shows it with the give.
    if (shift.x != 0.0f) {
        if (v.width <= c.width) return;
        const float raw = Unstretch(pos.x, limits[1], limits[0], borderScrollSize.x) - shift.x;
        pos.x = Stretch(raw, limits[1], limits[0], borderScrollSize.x);
    } else if (shift.y != 0.0f) {
        if (v.height <= c.height) return;
        const float raw = Unstretch(pos.y, limits[2], limits[3], borderScrollSize.y) - shift.y;
        pos.y = Stretch(raw, limits[2], limits[3], borderScrollSize.y);
    }
    SetContentPosition(pos);
    Fire(UISCROLL_EVENT::scrollUpdate);
}

// A release: a tap, or the start of a glide.
//   1. not scrolling: a tap;
//   2. the swipe since its measurement began, along the axis unless it went mostly across;
//   3. the fling distance: the swipe's speed x 0.15, at most 2000 units;
//   4. the glide's end: soft lists fling (not after a rest), hard lists page to an item edge;
//   5. the end held within the limits: a content let go past an end springs back, and a fling into
//      an end runs a little past it first.
void UIScrollController::OnTouchUp(Vec2 p) {
    if (!isScrolling) {
        isTouchDown = false;
        Fire(UISCROLL_EVENT::touchEnd);
        return;
    }
    const float now = Time::FixedTime();
    const Vec2 s = beginTouchPosition - p;
    constexpr float kDegrees = 180.0f / 3.14159265358979f;
    const float a = std::fabs(std::atan2(s.y, s.x)) * kDegrees;
    float b = 0.0f;
    if (IsHorizontal()) {
        b = (a < 45.0f || a > 145.0f) ? s.Length() * SignOf(scroll_direction) : s.x;
    } else {
        b = (a > 45.0f && a < 135.0f) ? s.Length() * SignOf(scroll_direction) : s.y;
    }
    float v = 0.0f;
    if (b != 0.0f) {
        const float elapsed = now - beginTouchTime;
        v = elapsed > 0.0f ? b / elapsed * kFlingFactor : SignOf(b) * kMaxFling;
        v = std::clamp(v, -kMaxFling, kMaxFling);
    }
    Vec2 g;
    if (scrollingType == UIScrollingType::soft) {
        const bool rested = freezMoveTime != -1.0f && now - freezMoveTime > kRestBeforeLift;
        if (!rested) g = IsHorizontal() ? Vec2{v, 0.0f} : Vec2{0.0f, v};
    } else if (scrollingType == UIScrollingType::hard) {
        if (UIScrollView* view = View()) g = view->GetDistanceToScroll(scroll_direction, v);
    }
    const Vec3 content = ContentPosition();
    const Vec2 t{content.x - g.x, content.y - g.y};
    const std::array<float, 4> limits = CornerCoords();
    // Only the list's own axis is held: across it, a horizontal list's content is usually shorter
    // than its container, and its limits there would pull it off its row.
    const bool horizontal = IsHorizontal();
    const float lo = horizontal ? limits[1] : limits[2];
    const float hi = horizontal ? limits[0] : limits[3];
    const float border = horizontal ? borderScrollSize.x : borderScrollSize.y;
    const float at = horizontal ? content.x : content.y;
    float target = horizontal ? t.x : t.y;
    isSpringing = false;
    springLimit = 0.0f;
    bounceAfterGlide = false;
    if (at > hi || at < lo) {
        // Let go while pulled past an end: it springs back.
        target = at > hi ? hi : lo;
        isSpringing = true;
    } else if (target > hi || target < lo) {
        // A fling into an end runs on a little past it, then springs back.
        const float limit = target > hi ? hi : lo;
        const float over = std::fabs(target - limit);
        springLimit = limit;
        bounceAfterGlide = true;
        target = limit + SignOf(target - limit) * kFlingOvershoot * Give(over, border);
    }
    Vec2 end = t;
    if (horizontal) {
        end.x = target;
    } else {
        end.y = target;
    }
    beginAutoscrollPos = content.XY();
    endAutoscrollPos = end;
    isTouchDown = false;
}

// The spring back to a limit: a share of the way each frame, then exactly onto it.
void UIScrollController::OnSpringBack() {
    const Vec3 content = ContentPosition();
    Vec3 next = content;
    float& along = IsHorizontal() ? next.x : next.y;
    const float goal = IsHorizontal() ? endAutoscrollPos.x : endAutoscrollPos.y;
    const float left = goal - along;
    if (std::fabs(left) <= kSpringSettle) {
        along = goal;
        isSpringing = false;
        isScrolling = false;
        Fire(UISCROLL_EVENT::scrollEnd);
        if (IsDestroyed()) return;
    } else {
        along += left * kSpringShare;
    }
    if (isTouchDown) return;
    SetContentPosition(next);
    Fire(UISCROLL_EVENT::scrollUpdate);
}

// A glide step: the step eases from the glide's base step towards 5 units per frame as the glide
// proceeds, and the glide ends exactly at its end.
void UIScrollController::OnAutoScroll() {
    if (isSpringing) {
        OnSpringBack();
        return;
    }
    const UIScrollView* view = View();
    if (!view) return;
    const Vec2 size = view->GetItemSize();
    const Vec3 content = ContentPosition();
    const Vec2 begin = beginAutoscrollPos;
    const Vec2 end = endAutoscrollPos;
    const float travelled = (begin.x - content.x) + (begin.y - content.y);
    const float total = (end.x - begin.x) + (end.y - begin.y);
    float progress = 0.0f;
    if (travelled != 0.0f && total != 0.0f) {
        progress = std::fabs(travelled) / std::fabs(total);
        if (std::isnan(progress)) progress = 0.0f;
    }
    if (std::fabs(scroll_direction) >= 0.75f * std::fabs(total)) {
        scroll_direction = 0.75f * std::fabs(total) * SignOf(scroll_direction);
    }
    if (IsHorizontal()) {
        const float w = size.x;
        if (std::fabs(scroll_direction) < 0.1f * w || std::fabs(scroll_direction) > 1.5f * w) {
            scroll_direction = w / 25.0f * SignOf(scroll_direction);
        } else if ((scroll_direction > 0.0f && content.x - scroll_direction < end.x) ||
                   (scroll_direction < 0.0f && content.x - scroll_direction > end.x)) {
            scroll_direction = (content.x - end.x) * 0.5f;
        }
    } else {
        const float h = size.y;
        if (std::fabs(scroll_direction) < 0.1f * h || std::fabs(scroll_direction) > 1.5f * h) {
            scroll_direction = h * 0.2f * SignOf(scroll_direction);
        } else if ((scroll_direction > 0.0f && content.y - scroll_direction < end.y) ||
                   (scroll_direction < 0.0f && content.y - scroll_direction > end.y)) {
            scroll_direction = (content.y - end.y) * 0.5f;
        }
    }
    const float target = scroll_direction >= 0.0f ? kFastStep : -kFastStep;
    const float q = scroll_direction + std::min(progress, 1.0f) * (target - scroll_direction);
    Vec3 next = content;
    if (IsHorizontal()) {
        next.x -= q;
    } else {
        next.y -= q;
    }
    const bool passedX = (q < 0.0f && next.x > end.x) || (q > 0.0f && next.x < end.x);
    const bool passedY = (q < 0.0f && next.y > end.y) || (q > 0.0f && next.y < end.y);
    if (passedX || passedY) {
        next.x = end.x;
        next.y = end.y;
        if (bounceAfterGlide) {
            // Past the end by the fling's give: from here it springs back onto the limit.
            bounceAfterGlide = false;
            isSpringing = true;
            beginAutoscrollPos = end;
            endAutoscrollPos = IsHorizontal() ? Vec2{springLimit, end.y} : Vec2{end.x, springLimit};
        } else {
            isScrolling = false;
            Fire(UISCROLL_EVENT::scrollEnd);
            if (IsDestroyed()) return;
        }
    }
    if (isTouchDown) return;
    SetContentPosition(next);
    Fire(UISCROLL_EVENT::scrollUpdate);
}

std::array<float, 4> UIScrollController::CornerCoords() const {
    const UIScrollView* view = View();
    const UIRect v = view ? view->ScrollViewSize() : UIRect{};
    const UIRect& c = rectScrollConteiner;
    return {std::ceil(c.x), std::floor(c.x + c.width - v.width), std::floor(c.y + c.height), std::ceil(c.y + v.height)};
}

float UIScrollController::GetScrolPositionInPercent() const {
    const UIScrollView* view = View();
    if (!view) return 0.0f;
    const UIRect& v = view->ScrollViewSize();
    const UIRect& c = rectScrollConteiner;
    const Vec3 content = ContentPosition();
    float percent = 0.0f;
    if (IsHorizontal()) {
        if (v.width <= c.width) return 0.0f;
        percent = (c.x - content.x) / (v.width - c.width);
    } else {
        if (v.height <= c.height) return 0.0f;
        percent = (content.y - c.Top()) / (v.height - c.height);
    }
    return std::clamp(percent, 0.0f, 1.0f);
}

int UIScrollController::ItemCount() const {
    const UIScrollView* view = View();
    return view ? view->Count() : 0;
}

std::vector<UIScrollItem*> UIScrollController::GetItemsList() const {
    const UIScrollView* view = View();
    return view ? view->Items() : std::vector<UIScrollItem*>{};
}

void UIScrollController::AddItems(int count, Vec2 size, int index, float shiftTime) {
    UIScrollView* view = View();
    if (!view) return;
    index = std::clamp(index, 0, view->Count());
    for (int i = 0; i < count; ++i) {
        GameObject* object = prefab_ScrollItem ? prefab_ScrollItem() : nullptr;
        if (!object) {
            object = GameObject::Create("item");
            object->AddComponent<UIScrollItem>();
        }
        UIScrollItem* item = object->GetComponent<UIScrollItem>();
        if (!item) item = object->AddComponent<UIScrollItem>();
        item->SetItemSize(size);
        view->AddItem(item, index + i);
    }
    view->Align(scrollAlignType, shiftTime);
    if (IsDestroyed()) return;
    AfterItemsAdded();
}

void UIScrollController::AddItems(const std::vector<Vec2>& sizes) {
    UIScrollView* view = View();
    if (!view) return;
    for (const Vec2& size : sizes) {
        GameObject* object = prefab_ScrollItem ? prefab_ScrollItem() : nullptr;
        if (!object) object = GameObject::Create("item");
        UIScrollItem* item = object->GetComponent<UIScrollItem>();
        if (!item) item = object->AddComponent<UIScrollItem>();
        item->SetItemSize(size);
        view->AddItem(item);
    }
    view->Align(scrollAlignType, -1.0f);
    if (IsDestroyed()) return;
    AfterItemsAdded();
}

void UIScrollController::AfterItemsAdded() {
    if (UIScrollView* view = View()) itemsCountInPage = view->GetItemsCountInPage();
    LoadScrollPosition();
    lastContentPosition = ContentPosition();
}

void UIScrollController::RemoveItem(int index, float shiftTime) {
    UIScrollView* view = View();
    if (!view || index < 0 || index >= view->Count()) return;
    isScrollEnable = false;
    if (UIScrollItem* item = view->Items()[static_cast<std::size_t>(index)]) GameObject::Destroy(item->Owner());
    view->RemoveAt(index);
    view->Align(scrollAlignType, shiftTime);
}

void UIScrollController::ChangeItemSize(int index, Vec2 size, float shiftTime) {
    UIScrollView* view = View();
    if (!view || index < 0 || index >= view->Count()) return;
    UIScrollItem* item = view->Items()[static_cast<std::size_t>(index)];
    if (!item || (item->ItemSize() - size).SqrLength() < 1e-10f) return;
    item->SetItemSize(size);
    view->Align(scrollAlignType, shiftTime);
}

void UIScrollController::RemoveItemAll() {
    UIScrollView* view = View();
    if (!view) return;
    for (UIScrollItem* item : view->Items()) {
        if (item) GameObject::Destroy(item->Owner());
    }
    view->Clear();
    // Back at the start: the container's top-left corner, as when the touch rectangle is set.
    SetContentPosition({rectScrollConteiner.x, rectScrollConteiner.Top(), ContentPosition().z});
}

void UIScrollController::OnRemoveComplete() {
    beginTouchPosition = PointerWorld();
    beginTouchTime = Time::FixedTime();
    isScrollEnable = true;
    Fire(UISCROLL_EVENT::removeComplete);
}

void UIScrollController::LoadScrollPosition() {
    if (!isSavePosition) return;
    for (const UIScrollControllerSavePosition& saved : list_ScrollControllerSavePosition()) {
        if (saved.ScrollName() != scrollName) continue;
        Vec3 pos = saved.ScrollPosition();
        // The list may have come back shorter than it was: stay within its limits.
        const std::array<float, 4> limits = CornerCoords();
        const UIScrollView* view = View();
        const UIRect v = view ? view->ScrollViewSize() : UIRect{};
        if (IsHorizontal() && v.width > rectScrollConteiner.width) pos.x = std::clamp(pos.x, limits[1], limits[0]);
        if (!IsHorizontal() && v.height > rectScrollConteiner.height) pos.y = std::clamp(pos.y, limits[2], limits[3]);
        SetContentPosition(pos);
        return;
    }
}

void UIScrollController::LateUpdate() {
    if (const UIScrollView* view = View()) lastContentPosition = view->Owner()->Position();
}

void UIScrollController::SaveScrollPosition() {
    if (!isSavePosition) return;
    const UIScrollView* view = View();
    const Vec3 pos = view ? view->Owner()->Position() : lastContentPosition;
    for (UIScrollControllerSavePosition& saved : list_ScrollControllerSavePosition()) {
        if (saved.ScrollName() == scrollName) {
            saved.SetScrollPosition(pos);
            return;
        }
    }
    list_ScrollControllerSavePosition().emplace_back(scrollName, pos);
}

void UIScrollController::OnDestroy() { SaveScrollPosition(); }

void UIScrollController::DescribeState(State& out) const {
    out.emplace_back("scrollName", scrollName);
    out.emplace_back("scrolling", isScrolling ? "true" : "false");
    out.emplace_back("touchDown", isTouchDown ? "true" : "false");
    out.emplace_back("scrollEnable", isScrollEnable ? "true" : "false");
    out.emplace_back("percent", std::to_string(GetScrolPositionInPercent()));
    out.emplace_back("items", std::to_string(ItemCount()));
}
