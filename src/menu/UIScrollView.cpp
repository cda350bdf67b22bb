/*
 * Lays out a scroll list's items as a wrapping grid, measures that grid and works out paging
 * distances. Adding gives an item a provisional place; Align then drops destroyed entries, places
 * the rest one after another through GetItemPosition and shifts the content to suit.
 * GetItemPosition continues from the end of list_Items and grows scrollViewSize as a side effect,
 * so the order of calls matters. Direction, container and gaps are read from the parent controller
 * at each use, and the end of a re-alignment is reported back to it.
 */
#include "menu/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menu/UIScrollItem.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

float Left(const UIScrollItem* item) { return item->Owner()->Position().x - item->ItemSize().x / 2.0f; }
float Right(const UIScrollItem* item) { return item->Owner()->Position().x + item->ItemSize().x / 2.0f; }
float Top(const UIScrollItem* item) { return item->Owner()->Position().y + item->ItemSize().y / 2.0f; }
float Bottom(const UIScrollItem* item) { return item->Owner()->Position().y - item->ItemSize().y / 2.0f; }

}  // namespace

// The parent is looked up on the first call only, whether or not it has a controller; later calls
// just tell if the one found is still alive.
bool UIScrollView::FindController() {
    if (!isInit) {
        isInit = true;
        if (GameObject* parent = Owner()->Parent()) parentController = parent->GetComponent<UIScrollController>();
    }
    return parentController.Get() != nullptr;
}

// Without a controller the list counts as horizontal, with an empty container and zero gaps, so
// the layout code needs no null checks of its own.
bool UIScrollView::IsHorizontal() const {
    const UIScrollController* c = parentController.Get();
    return !c || c->scrollDirectionType == UIScrollController::UIScrollDirection::horisontal;
}

UIRect UIScrollView::Container() const {
    const UIScrollController* c = parentController.Get();
    return c ? c->RectScrollConteiner() : UIRect{};
}

Vec2 UIScrollView::Gaps() const {
    const UIScrollController* c = parentController.Get();
    return c ? c->distanceBetweenItems : Vec2{};
}

Vec3 UIScrollView::ContentPosition() const { return Owner()->Position(); }

std::vector<UIScrollItem*> UIScrollView::Items() const {
    std::vector<UIScrollItem*> items;
    items.reserve(list_Items.size());
    for (const Ref<UIScrollItem>& item : list_Items) items.push_back(item.Get());
    return items;
}

// Looks at the first entry only: if its item is destroyed the size is (0, 0), even when later
// items live. Align removes such entries before it asks.
Vec2 UIScrollView::GetItemSize() const {
    for (const Ref<UIScrollItem>& item : list_Items) return item ? item->ItemSize() : Vec2{};
    return {};
}

// The next item goes after the current last one: in its row (vertical lists) or column (horizontal
// lists) while the container has room, else at the start of a new row or column.
Vec3 UIScrollView::GetItemPosition(const UIScrollItem* _item, Vec2 startPos, Vec2 distanceBetweenItems) {
    const Vec2 size = _item->ItemSize();
    const float w = size.x, h = size.y;
    const UIRect c = Container();
    const UIScrollItem* last = nullptr;
    // Destroyed entries at the end are skipped, so the layout continues from the last living item.
    for (auto it = list_Items.rbegin(); it != list_Items.rend() && !last; ++it) last = it->Get();
    Vec2 centre;
    if (!last) {
        centre = {startPos.x + w / 2.0f, startPos.y - h / 2.0f};
    } else {
        const Vec3 l = last->Owner()->Position();
        const Vec2 ls = last->ItemSize();
        if (!IsHorizontal()) {
            const float candidate = l.x + ls.x / 2.0f + distanceBetweenItems.x;
            // With a container from x = 0 to 300, items 100 wide and gaps of 10, the second item
            // starts at 110 and ends at 210, so it stays in the row; the third would start at 220
            // and end at 320, so it wraps to the start x, below the last item.
            if (candidate + w <= c.Center().x + c.width / 2.0f) {
                centre = {candidate + w / 2.0f, l.y};
            } else {
                centre = {startPos.x + w / 2.0f, l.y - ls.y / 2.0f - distanceBetweenItems.y - h / 2.0f};
            }
        } else {
            const float candidate = l.y - ls.y / 2.0f - distanceBetweenItems.y;
            if (candidate - h >= c.Center().y - c.height / 2.0f) {
                centre = {l.x, candidate - h / 2.0f};
            } else {
                centre = {l.x + ls.x / 2.0f + distanceBetweenItems.x + w / 2.0f, startPos.y - h / 2.0f};
            }
        }
    }
    const Vec3 content = ContentPosition();
    // The extent only ever grows here, which is why Align zeroes it before placing the items
    // again. With a start y of 0, an item 100 high centred at -160 reaches down to -210 and makes
    // the height at least 210.
    scrollViewSize = {startPos.x - content.x, startPos.y - content.y,
                      std::max(scrollViewSize.width, centre.x + w / 2.0f - startPos.x),
                      std::max(scrollViewSize.height, std::fabs(centre.y - h / 2.0f - startPos.y))};
    return {centre.x, centre.y, content.z};
}

void UIScrollView::AddItem(UIScrollItem* item) { AddItem(item, Count()); }

void UIScrollView::AddItem(UIScrollItem* item, int index) {
    if (!item) return;
    FindController();
    item->Owner()->SetParent(Owner(), true);
    const Vec3 content = ContentPosition();
    // Asked even when the place is replaced below, because the call also grows the content's size.
    // It has to run before the insert, or the new item would be taken as its own predecessor.
    Vec3 pos = GetItemPosition(item, content.XY(), Gaps());
    index = std::clamp(index, 0, Count());
    // An item inserted in the middle takes the place of the one now there, and the two overlap
    // until Align moves them apart; a timed Align glides the new item from that spot.
    if (index < Count()) {
        if (const UIScrollItem* there = list_Items[static_cast<std::size_t>(index)].Get()) pos = there->Owner()->Position();
    }
    item->Owner()->SetPosition(pos);
    list_Items.insert(list_Items.begin() + index, item);
}

void UIScrollView::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    list_Items.erase(list_Items.begin() + index);
}

// Lays the items out again:
//   1. an empty list only loses its size;
//   2. the start point and the gaps follow the alignment;
//   3. every item is placed again in list order, from where it was noted;
//   4. the content is brought into the container across its axis of growth;
//   5. at once, or with the items gliding to their places, the controller hears of the end.
void UIScrollView::Align(UIScrollController::UIScrollAlign alignType, float shiftTime) {
    FindController();
    // The steps below use each item without a null check, so destroyed ones have to go first.
    std::erase_if(list_Items, [](const Ref<UIScrollItem>& item) { return !item; });
    scrollViewSize = {};
    if (list_Items.empty()) return;

    const Vec2 itemSize = GetItemSize();
    const float w = itemSize.x, h = itemSize.y;
    // Measured while the list is still full and the items stand at their old places; the swap
    // below empties the list.
    const Vec2 grid = GridSize();
    const float cols = grid.x, rows = grid.y;
    const UIRect c = Container();
    const Vec2 d = Gaps();
    const Vec3 content = ContentPosition();
    Vec2 start = content.XY();
    Vec2 gaps = d;
    using Align = UIScrollController::UIScrollAlign;
    if (alignType == Align::center) {
        if (!IsHorizontal()) {
            // Three columns of 100 with gaps of 10 take 320 units, so with the container centred
            // at x = 200 the layout starts at 200 - 160 = 40.
            start = {c.Center().x - (w * cols + (cols - 1.0f) * d.x) / 2.0f, content.y};
        } else {
            start = {content.x, c.Center().y + (h * rows + (rows - 1.0f) * d.y) / 2.0f};
        }
    } else if (alignType == Align::fill) {
        // A single column (or row) has nothing to spread: it keeps the scene's gap.
        if (!IsHorizontal()) {
            // A container 400 wide with three columns of 100 leaves 100 units for two gaps, 50
            // each.
            if (cols > 1.0f) gaps.x = (c.width - w * cols) / (cols - 1.0f);
        } else {
            if (rows > 1.0f) gaps.y = (c.height - h * rows) / (rows - 1.0f);
        }
    }

    std::vector<Ref<UIScrollItem>> items;
    // Emptied so that GetItemPosition sees only the items already placed in this pass; each goes
    // back into the list once it has its position, and the next one continues from it.
    items.swap(list_Items);
    std::vector<Vec3> oldPositions;
    oldPositions.reserve(items.size());
    for (const Ref<UIScrollItem>& item : items) oldPositions.push_back(item->Owner()->Position());
    for (const Ref<UIScrollItem>& item : items) {
        const Vec3 pos = GetItemPosition(item.Get(), start, gaps);
        item->Owner()->SetPosition({pos.x, pos.y, content.z});
        list_Items.push_back(item);
    }

    const UIRect& v = scrollViewSize;
    Vec3 moved = content;
    if (!IsHorizontal()) {
        if (c.height >= v.height) {
            // Content that fits is centred: 300 high in a container from y = 0 to 400, its top
            // goes to 400 - 50 = 350.
            moved.y = c.Top() - (c.height - v.height) / 2.0f;
        } else if (content.y - v.height > c.y) {
            // Closes a gap under the last row: a top at 600 and a height of 500 put the bottom at
            // 100, so in a container starting at y = 0 the content drops by 100.
            moved.y -= (content.y - v.height) - c.y;
        }
    } else {
        if (c.width >= v.width) {
            moved.x = c.Center().x - v.width / 2.0f;
        } else if (content.x + v.width < c.Right()) {
            // The same for the right edge: content at x = -300 and 500 wide ends at 200, so in a
            // container ending at 400 it moves right by 200.
            moved.x += c.Right() - (content.x + v.width);
        }
    }
    Owner()->SetPosition(moved);

    if (shiftTime <= 0.0f) {
        OnRemoveComplete();
        return;
    }
    // The items glide in the content's own space, so a content moved meanwhile carries them along.
    for (std::size_t i = 0; i < list_Items.size(); ++i) {
        GameObject* object = list_Items[i]->Owner();
        const Vec3 target = object->LocalPosition();
        // Converted after the content has moved, so each item starts the glide where it stood in
        // the world before the re-alignment. The target is its freshly laid out local position.
        const Vec3 from = Owner()->InverseTransformPoint({oldPositions[i].x, oldPositions[i].y, moved.z});
        object->SetLocalPosition({from.x, from.y, target.z});
        // An earlier glide still running would pull the item towards its outdated target.
        Tween::Stop(object);
        Tween::MoveLocal(object, target, shiftTime).SetEase(Ease::EaseOutBack);
    }
    // Moves nothing itself: it runs beside the item glides so that the listener gets scrollUpdate
    // while they last.
    Tween::Value(Owner(), 0.0f, 1.0f, shiftTime).SetEase(Ease::EaseOutBack).OnUpdate(this, [this](float val) {
        OnScrollingAllignUpdate(val);
    });
    // A timed re-alignment started during another replaces the pending report, so the end is told
    // once, after the later glide. A shift of 0.3 s reports after 0.4 s.
    CancelInvoke("OnRemoveComplete");
    Invoke("OnRemoveComplete", shiftTime + 0.1f, [this] { OnRemoveComplete(); });
}

void UIScrollView::OnScrollingAllignUpdate(float) {
    if (UIScrollController* c = parentController.Get()) {
        if (c->OnUIScrollEvent) {
            // Called through a copy, because the listener may replace itself or destroy the
            // controller while it runs, which would destroy the function being executed.
            const UIScrollController::actionUIScrollEvent listener = c->OnUIScrollEvent;
            listener(UIScrollController::UISCROLL_EVENT::scrollUpdate);
        }
    }
}

void UIScrollView::OnRemoveComplete() {
    if (UIScrollController* c = parentController.Get()) c->OnRemoveComplete();
}

// A new column begins with each item further right than any before it; within a column, a new row
// with each item further below the content's top than any before it in that column.
Vec2 UIScrollView::GridSize() {
    const float y0 = ContentPosition().y;
    float maxX = -std::numeric_limits<float>::infinity();
    float maxDistance = -std::numeric_limits<float>::infinity();
    int cols = 0, rows = 0;
    for (const Ref<UIScrollItem>& ref : list_Items) {
        const UIScrollItem* item = ref.Get();
        if (!item) continue;
        const Vec3 p = item->Owner()->Position();
        if (p.x > maxX) {
            maxX = p.x;
            ++cols;
            // Rows are counted afresh in each new column. Two rows of two in a vertical list give
            // one row at the first item, one again at the second, which opens column two, and two
            // at the third, which lies lower without being further right.
            rows = 0;
            maxDistance = -std::numeric_limits<float>::infinity();
        }
        const float distance = std::fabs(y0 - p.y);
        if (distance > maxDistance) {
            maxDistance = distance;
            ++rows;
        }
    }
    gridSize = {static_cast<float>(cols), static_cast<float>(rows)};
    return gridSize;
}

// Counted from the end of the list: how many columns and rows fit in the container.
Vec2 UIScrollView::GetItemsCountInPage() {
    const UIRect c = Container();
    const Vec2 d = Gaps();
    const float y0 = ContentPosition().y;
    float minX = std::numeric_limits<float>::infinity();
    float minDistance = std::numeric_limits<float>::infinity();
    float width = 0.0f, height = 0.0f;
    int cols = 0, rows = 0;
    for (auto it = list_Items.rbegin(); it != list_Items.rend(); ++it) {
        const UIScrollItem* item = it->Get();
        if (!item) continue;
        const Vec3 p = item->Owner()->Position();
        const Vec2 size = item->ItemSize();
        if (p.x < minX) {
            minX = p.x;
            // The gap is added after the test, so none is needed behind the last column. Three
            // columns of 100 with gaps of 10 in a width of 300 test 100, 210 and 320, so two fit.
            if (width + size.x <= c.width) ++cols;
            width += size.x + d.x;
        }
        const float distance = std::fabs(y0 - p.y);
        if (distance < minDistance) {
            minDistance = distance;
            if (height + size.y <= c.height) ++rows;
            height += size.y + d.y;
        }
    }
    return {static_cast<float>(cols), static_cast<float>(rows)};
}

// The paging distance: to the nearest item edge beyond the fling, never beyond the first or the last
// item. An item edge exactly on the container's leading edge means no move at all.
Vec2 UIScrollView::GetDistanceToScroll(float scroll_direction, float velocity) {
    std::vector<UIScrollItem*> items;
    for (const Ref<UIScrollItem>& ref : list_Items) {
        if (UIScrollItem* item = ref.Get()) items.push_back(item);
    }
    if (items.empty()) return {};
    constexpr float kInf = std::numeric_limits<float>::max();
    const bool horizontal = IsHorizontal();
    const UIRect c = Container();
    const float lead = horizontal ? c.x : c.Top();
    const float reach = lead + velocity;
    // Signed offset of an item's left or top edge from the container's leading edge.
    auto edge = [&](const UIScrollItem* item) { return horizontal ? Left(item) - c.x : Top(item) - c.Top(); };
    // The extremes stand for no edge found yet and are turned into 0 after the loop.
    float best = scroll_direction > 0.0f ? kInf : scroll_direction < 0.0f ? -kInf : 0.0f;
    const UIScrollItem* first = items.front();
    const UIScrollItem* last = items.back();
    for (const UIScrollItem* item : items) {
        if (horizontal ? (Left(item) == lead || Right(item) == lead) : (Top(item) == lead || Bottom(item) == lead)) {
            return {};
        }
        if (scroll_direction == 0.0f) continue;
        const float e = edge(item);
        if (horizontal && scroll_direction < 0.0f) {
            // This end test and its three counterparts do not depend on the loop's item, so a
            // fling past the end is settled on the first pass.
            if (reach < Left(first)) {
                best = edge(first);
                break;
            }
            // With the leading edge at 0, left edges at -230, -120, -10 and 100 and a velocity of
            // -50, the edges beyond -50 are -230 and -120; the nearer one wins, giving -120. A
            // velocity of -300 passes the first item and gives -230.
            if (Left(item) < reach && e > best) best = e;
        } else if (horizontal) {
            if (reach > Left(last)) {
                best = edge(last);
                break;
            }
            if (Left(item) > reach && e < best) best = e;
        } else if (scroll_direction < 0.0f) {
            // World y grows upwards, so in a vertical list the last item bounds the negative
            // direction and the first item the positive one.
            if (reach < Top(last)) {
                best = edge(last);
                break;
            }
            if (Top(item) < reach && e > best) best = e;
        } else {
            if (reach > Top(first)) {
                best = edge(first);
                break;
            }
            if (Top(item) > reach && e < best) best = e;
        }
    }
    // Happens when the fling lands exactly on the outermost edge: the comparisons are strict, so
    // no edge lies beyond it.
    if (best == kInf || best == -kInf) best = 0.0f;
    return horizontal ? Vec2{best, 0.0f} : Vec2{0.0f, best};
}

void UIScrollView::DescribeState(State& out) const {
    // Counts entries, including those of destroyed items that no Align has removed yet.
    out.emplace_back("items", std::to_string(list_Items.size()));
    out.emplace_back("width", std::to_string(scrollViewSize.width));
    out.emplace_back("height", std::to_string(scrollViewSize.height));
}
