#include "games/Memory/Memory_General.h"

#include <algorithm>

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Log.h"
#include "platform/render/Bounds.h"
#include "platform/core/Random.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using ACTION = Memory_House::ACTION_TYPE;

namespace {

// Room kept free round the grid, in world units: at the view's sides, its top and bottom, between
// two houses of a row and between the rows.
constexpr float kSideMargin = 24.0f;
constexpr float kTopMargin = 8.0f;
constexpr float kBottomMargin = 12.0f;
constexpr float kHouseGap = 24.0f;
constexpr float kRowGap = 16.0f;
// The largest houses (the first round's, on a roomy screen) and the smallest a grid may take.
constexpr float kLargestScale = 0.65f;
constexpr float kSmallestScale = 0.3f;
constexpr float kScaleStep = 0.01f;
// Houses of a row are spread at most this many house widths apart, so a wide screen does not
// scatter the first round's four.
constexpr float kWidestPitch = 1.5f;

}  // namespace

// The grid is found by trying the largest scale first and shrinking until every rule holds: the two
// rows stand on the view's bottom edge one above the other; a row's houses spread as wide as the
// view lets them (up to 1.5 house widths apart); when the upper row reaches up beside the home
// button, its columns draw together until the button's corner is free, or the houses shrink.
std::optional<Memory_General::Layout> Memory_General::LayoutFor(std::size_t houses, Vec2 view) {
    if (houses != 4 && houses != 6 && houses != 8 && houses != 10) return std::nullopt;
    const int cols = static_cast<int>(houses / 2);
    const float half = static_cast<float>(cols - 1) / 2.0f;
    for (float s = kLargestScale; s >= kSmallestScale - 1e-4f; s -= kScaleStep) {
        const float w = kHouseArt.x * s;
        const float h = kHouseArt.y * s;
        const float lowY = -view.y / 2.0f + kBottomMargin + h / 2.0f;
        const float highY = lowY + h + kRowGap;
        if (highY + h / 2.0f > view.y / 2.0f - kTopMargin) continue;
        // The outermost centres may go this far out.
        const float room = view.x / 2.0f - kSideMargin - w / 2.0f;
        float pitch = std::min(kWidestPitch * w, room / half);
        if (pitch < w + kHouseGap) continue;
        const bool besideButton = highY + h / 2.0f > view.y / 2.0f - kHomeCorner.y;
        if (besideButton) {
            const float clear = (view.x / 2.0f - kHomeCorner.x - w / 2.0f) / half;
            if (clear < w + kHouseGap) continue;
            pitch = std::min(pitch, clear);
        }
        Layout layout{s, {}};
        const float highZ = highY - h / 2.0f >= kRoadTop ? kRoadPosition.z + 0.9f : kRoadPosition.z - 1.1f;
        for (int row = 0; row < 2; ++row) {
            for (int c = 0; c < cols; ++c) {
                const float x = (static_cast<float>(c) - half) * pitch;
                const float z = (row == 0 ? highZ : kRoadPosition.z - 3.1f) - 0.1f * static_cast<float>(c);
                layout.places.push_back({x, row == 0 ? highY : lowY, z});
            }
        }
        return layout;
    }
    return std::nullopt;
}

// Leaves out references whose house is already gone, so the result can be shorter than list_House.
// The raw pointers are for immediate use, since a finished hide destroys its house.
std::vector<Memory_House*> Memory_General::List_House() const {
    std::vector<Memory_House*> out;
    out.reserve(list_House.size());
    for (const auto& h : list_House) {
        if (Memory_House* house = h.Get()) out.push_back(house);
    }
    return out;
}

int Memory_General::GetTeethCount() { return 0; }

// The wait raised here comes down in OnHouseAction, when the last house of the reveal has closed
// again. Levels 0, 1 and 2 get 4, 6 and 8 houses and any other value gets 10; a new count here
// needs an entry in Layouts too.
void Memory_General::StartGame() {
    // 1. A fresh round: no touch counts until the opening reveal is over.
    wrongAnswerConsecutiveCount = 0;
    wrongAnswerTotalCount = 0;
    if (TouchableObjectController* d = Dispatcher()) d->SetIsWait(true);
    switch (levelDifficult) {
        case 0: GenerateHouse(4); break;
        case 1: GenerateHouse(6); break;
        case 2: GenerateHouse(8); break;
        default: GenerateHouse(10); break;
    }
}

// Looks are compared with the same == that OnHouseAction uses to judge a pair, so a look that is
// unique here has exactly one partner in the round.
std::vector<Memory_SkinInfo> Memory_General::GetLevelSkin(int count) {
    std::vector<Memory_SkinInfo> looks;
    // Twenty looks in all and at most five pairs a round: drawing again until free always ends.
    while (static_cast<int>(looks.size()) < count / 2) {
        Memory_SkinInfo look;
        if (std::find(looks.begin(), looks.end(), look) == looks.end()) looks.push_back(look);
    }
    return looks;
}

void Memory_General::GenerateHouse(int count) {
    if (!prefab_House) {
        Log::Error("Memory_General: the scene has no house template");
        return;
    }
    TouchableObjectController* d = Dispatcher();
    for (const Memory_SkinInfo& look : GetLevelSkin(count)) {
        for (int twice = 0; twice < 2; ++twice) {
            Memory_House* house = prefab_House();
            if (!house) continue;
            house->GenerateHouse(look);
            list_House.emplace_back(house);
            if (d && house->spriteHouse) d->AddWatchObject(house->spriteHouse->Owner(), {.part = house});
        }
    }
    SetHousePosition();
}

void Memory_General::SetHousePosition() {
    if (GameObject* road = roadGO.Get()) road->SetPosition(kRoadPosition);
    const std::vector<Memory_House*> houses = List_House();
    const std::optional<Layout> layout = LayoutFor(houses.size(), UsefulFeatures::CameraSize());
    if (!layout) {
        Log::Error("Memory_General: no layout for " + std::to_string(houses.size()) + " houses");
        return;
    }
    std::vector<Vec3> free = layout->places;
    for (std::size_t i = 0; i < houses.size(); ++i) {
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())));
        const Vec3 place = free[pick];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        houses[i]->SetScaleHouse(layout->scale);
        houses[i]->OnHouseAction = Guarded(this, [this](Memory_House* h, ACTION a) { OnHouseAction(h, a); });
        houses[i]->Show(place, static_cast<float>(i) * 0.1f);
    }
}

// The counts read the list in place: every flip and close asks, and a copy per question was
// an allocation per house action.
int Memory_General::GetSuccesCount() const {
    return static_cast<int>(std::count_if(list_House.begin(), list_House.end(), [](const Ref<Memory_House>& r) {
        const Memory_House* h = r.Get();
        return h && h->IsSuccess();
    }));
}

// Counts unmatched houses from the moment Open is called until their close has finished, so one
// that is still turning either way is included. Matched houses stay open but no longer count.
int Memory_General::GetOpenHouseCount() const {
    return static_cast<int>(std::count_if(list_House.begin(), list_House.end(), [](const Ref<Memory_House>& r) {
        const Memory_House* h = r.Get();
        return h && h->IsFlip() && !h->IsSuccess();
    }));
}

void Memory_General::OnHouseAction(Memory_House* house, ACTION action) {
    TouchableObjectController* d = Dispatcher();
    // A snapshot for the actions that call into the houses while walking them; a close and a hide
    // need none.
    std::vector<Memory_House*> houses;
    if (action == ACTION::show || action == ACTION::open) houses = List_House();
    switch (action) {
        case ACTION::show: {
            // The reveal, once the last house has landed: open from about 1 s to 2 s after it.
            if (!std::all_of(houses.begin(), houses.end(), [](const Memory_House* h) { return h->IsShow(); })) return;
            for (Memory_House* h : houses) {
                h->Open(0.5f);
                h->Close(2.0f);
            }
            return;
        }
        case ACTION::open: {
            if (GetOpenHouseCount() == static_cast<int>(houses.size()) || house->IsSuccess()) return;
            // The partner: another unmatched house that is open and has finished flipping. The
            // first of two houses to finish opening finds none; the second settles the pair.
            Memory_House* other = nullptr;
            for (Memory_House* h : houses) {
                if (h != house && !h->IsSuccess() && h->IsFlip() && !h->IsAnimationFlipPlay()) {
                    other = h;
                    break;
                }
            }
            if (other) {
                if (other->SkinInfo() == house->SkinInfo()) {
                    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::RIGHT_ANSWER);
                    OnRightAnswer();
                    other->SetIsSuccess(true);
                    house->SetIsSuccess(true);
                    if (d) d->SetIsWait(false);
                } else {
                    ++wrongAnswerConsecutiveCount;
                    ++wrongAnswerTotalCount;
                    for (Memory_House* h : {other, house}) {
                        Teeth_General* tooth = h->Script_Teeth_General();
                        if (Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr) {
                            skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::sad);
                        }
                        h->Close(1.0f);
                    }
                }
            }
            const int found = GetSuccesCount();
            if (found > 0 && found == static_cast<int>(houses.size())) {
                // After the last round the houses stay open: their teeth are the celebration's heroes.
                if (levelCompleteCount + 1 >= MAX_ROUND_COUNT) {
                    if (d) d->RemoveAllWatchObject();
                    Invoke("OnRoundComplete", 1.5f, [this] { OnRoundComplete(); });
                } else {
                    for (std::size_t i = 0; i < houses.size(); ++i) houses[i]->Hide(2.0f + static_cast<float>(i) * 0.1f);
                }
            }
            return;
        }
        case ACTION::close:
            if (GetOpenHouseCount() == 0 && d) d->SetIsWait(false);
            return;
        case ACTION::hide: {
            const auto at = std::find_if(list_House.begin(), list_House.end(), [house](const Ref<Memory_House>& r) { return r.Get() == house; });
            if (at != list_House.end()) list_House.erase(at);
            if (d && house->spriteHouse) d->RemoveWatchObject(house->spriteHouse->Owner());
            GameObject::Destroy(house->Owner());
            if (List_House().empty()) Invoke("OnRoundComplete", 0.5f, [this] { OnRoundComplete(); });
            return;
        }
    }
}

void Memory_General::OnTouchUp(const TouchEvent& event) {
    // A tap: the house under the finger as it lets go.
    TouchableObjectController* d = Dispatcher();
    auto* house = event.Hit<Memory_House>();
    if (!d || !house) return;
    if (house->IsFlip() || house->IsSuccess()) {
        // An open tooth that is not cheering ponders being poked.
        Teeth_General* tooth = house->Script_Teeth_General();
        Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
        if (!skin || skin->CurrentEmotion() == Teeth_Skin::EMOTION_TYPE::happy) return;
        skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::think);
        AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::EMOTION_NEUTRAL);
        return;
    }
    house->Open();
    NoteUsefulMove();
    // No third house opens until the pair is settled.
    if (GetOpenHouseCount() == 2) d->SetIsWait(true);
}

std::vector<Teeth_General*> Memory_General::CelebrationHeroes() const {
    std::vector<Teeth_General*> heroes;
    for (const Ref<Memory_House>& h : list_House) {
        if (Teeth_General* tooth = h ? h->Script_Teeth_General() : nullptr) heroes.push_back(tooth);
    }
    return heroes;
}

Games_Hint Memory_General::NextUsefulMove() const {
    TouchableObjectController* d = Dispatcher();
    if (!d || d->IsWait()) return {};
    // Houses 2k and 2k + 1 hide the same look.
    const Memory_House* closed = nullptr;
    for (std::size_t i = 0; i < list_House.size(); ++i) {
        const Memory_House* h = list_House[i].Get();
        if (!h || !h->IsShow() || h->IsAnimationFlipPlay() || !h->spriteHouse) return {};
        if (h->IsSuccess()) continue;
        if (h->IsFlip()) {
            const Memory_House* partner = (i ^ 1u) < list_House.size() ? list_House[i ^ 1u].Get() : nullptr;
            if (partner && partner->spriteHouse && !partner->IsFlip()) return Games_Hint::Tap(partner->spriteHouse->WorldBounds().center);
            return {};
        }
        if (!closed) closed = h;
    }
    return closed ? Games_Hint::Tap(closed->spriteHouse->WorldBounds().center) : Games_Hint{};
}

void Memory_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    StateValue& list = out.Set("houses", StateValue::List());
    for (const Memory_House* h : List_House()) {
        StateValue& entry = list.Append(StateValue::Record());
        entry.Set("path", h->Owner()->Path());
        const Vec3 p = h->Owner()->Position();
        StateValue& position = entry.Set("position", StateValue::List());
        position.Append(p.x);
        position.Append(p.y);
        if (const AtlasSprite* sprite = h->spriteHouse.Get()) {
            const Bounds b = sprite->WorldBounds();
            StateValue& centre = entry.Set("center", StateValue::List());
            centre.Append(b.center.x);
            centre.Append(b.center.y);
            StateValue& size = entry.Set("size", StateValue::List());
            size.Append(b.Size().x);
            size.Append(b.Size().y);
        }
        State own;
        h->DescribeState(own);
        for (const auto& [k, v] : own) entry.Set(k, v);
        // These four come after the copy above because DescribeState lists the same keys as text;
        // in the other order the text would be written last.
        entry.Set("isShow", h->IsShow());
        entry.Set("isFlip", h->IsFlip());
        entry.Set("isSuccess", h->IsSuccess());
        entry.Set("isAnimationFlipPlay", h->IsAnimationFlipPlay());
        // The tooth's face only once the child could have seen it.
        const Teeth_General* tooth = h->Script_Teeth_General();
        const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
        if (skin && h->IsSeen()) {
            State face;
            skin->DescribeState(face);
            for (const auto& [k, v] : face) {
                if (k == "emotion") entry.Set(k, v);
            }
        }
    }
}
