#include "games/Beach/Beach_General.h"

#include <algorithm>
#include <cmath>

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "games/Beach/Beach_Parts.h"
#include "games/FallDownObject.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

// Highest part id FallPartsItem tries. Ids without an active bone are skipped, so smaller
// swimsuits need no count of their own.
constexpr int kMaxParts = 8;

StateValue Xy(const Vec3& v) {
    StateValue xy = StateValue::List();
    xy.Append(v.x);
    xy.Append(v.y);
    return xy;
}

// Gives null as soon as the tooth, its skin or its animation is missing, so callers need a single
// check.
BoneAnimation* AnimOf(Teeth_General* tooth) {
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    return skin ? skin->selfAnim.Get() : nullptr;
}

// How far beyond the view's edge a piece waits before it slides in.
constexpr float kHideMargin = 40.0f;

}  // namespace

Teeth_General* Beach_General::Tooth() const {
    // Asked every frame by the hint: the list itself, not a copy.
    for (const Ref<Teeth_General>& t : list_Teeths) {
        if (Teeth_General* tooth = t.Get()) return tooth;
    }
    return nullptr;
}

// Tooth() reads just the front of the list, so a second tooth would get no swimsuit and no
// listener.
int Beach_General::GetTeethCount() { return 1; }

// The base class must create the tooth first, as everything after it works on Tooth(). The flag
// and the list of falling bones are reset before the skin check, so nothing from the last round
// carries over even when there is no skin.
void Beach_General::GenerateTeeth(int count) {
    Games_General::GenerateTeeth(count);
    isParadeDone_ = false;
    list_BonePart.clear();
    Teeth_General* tooth = Tooth();
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    skin->SetCurrentSex(skin->CurrentTeeth() == Teeth_Skin::TEETH_TYPE::incisor ? Teeth_Skin::SEX_TYPE::famale
                                                                               : Teeth_Skin::SEX_TYPE::male);
    skin->SetCurrentBeachNaked(Teeth_Skin::NAKED_TYPE::naked);
    auto* beach = tooth->Owner()->AddComponent<Beach_TeethSkin>();
    beach->OnTeethAction = Guarded(this, [this](Beach_TeethSkin::ACTION_TYPE a) { OnTeethAction(a); });
    beach->OnInit(skin->selfAnim.Get());
    // Difficulty 1 still gives four pieces; from 2 on there are six.
    skin->SetCurrentBeachPart(levelDifficult < 2 ? Teeth_Skin::PART_TYPE::four : Teeth_Skin::PART_TYPE::six);
}

std::vector<Vec3> Beach_General::GetTeethStartShowPos() {
    std::vector<Vec3> positions = Games_General::GetTeethStartShowPos();
    for (Vec3& p : positions) p.y = kToothY;
    for (Teeth_General* t : List_Teeths()) {
        const Vec3 s = t->Owner()->LocalScale();
        t->Owner()->SetLocalScale({s.x * kToothGrowth, s.y * kToothGrowth, s.z});
        t->SetScaleTeeth(t->Owner()->LocalScale());
    }
    return positions;
}

void Beach_General::TeethStartPosComplete() { Invoke("FallPartsItem", 0.5f, [this] { FallPartsItem(); }); }

// Walks the part ids once and does two things per bone: sends it falling and creates the piece
// that will replace it. Positions are dealt out after the loop because the layout depends on the
// final number of pieces.
void Beach_General::FallPartsItem() {
    Teeth_General* tooth = Tooth();
    BoneAnimation* anim = AnimOf(tooth);
    if (!anim || !prefab_Item) return;
    list_BonePart.clear();
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUCKET);
    const float screenH = UsefulFeatures::CameraSize().y;
    const float toothH = TeethSize(tooth).y;
    const Vec3 scale = tooth->Owner()->LocalScale();
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    for (int id = 1; id <= kMaxParts; ++id) {
        Bone* bone = Teeth_Skin_BeachSkin::GetBonePart(anim, id);
        if (!bone || !bone->Active() || !bone->Transform()) continue;
        // 1. The bone drops off the screen, spinning.
        list_BonePart.push_back(id);
        GameObject* o = bone->Transform();
        auto* fall = o->AddComponent<FallDownObject>();
        fall->SetIsRotate(true);
        fall->SetMoveEaseType(Ease::EaseInBack);
        // Each bone reports its own landing; list_BonePart holds those still on their way.
        fall->OnFallDownObjectWithParam = Guarded(this, [this](FallDownObject* f) { OnFallDownObjectWithParam(f); });
        const Vec3 at = o->Position();
        fall->FallDown(Vec3{at.x, 0.25f * toothH - screenH, at.y});
        // 2. Its cut-out, to be put back.
        auto* piece = dynamic_cast<Beach_Parts*>(prefab_Item());
        if (!piece) continue;
        // The cut-out takes the tooth's scale, so it matches the size of the bone it stands for.
        piece->SetScale({scale.x, scale.y});
        piece->SetItemPart(skin, skin->CurrentBeachPart(), id);
        list_Items.emplace_back(piece);
    }
    GenerateItemPos();
}

namespace {

// How far a piece's picture reaches across from its middle: the picture's frame reaches past the
// piece's size (it covers the place the piece goes on the tooth, where a finger still takes it).
float HalfDrawnWidth(const Games_GeneralItem* item) {
    float half = item->Size().x / 2.0f;
    if (const Renderer* r = item->Owner()->GetComponentInChildren<Renderer>()) {
        const Bounds b = r->WorldBounds();
        half = std::max(half, std::fabs(b.center.x - item->Owner()->Position().x) + b.extents.x);
    }
    return half;
}

// A piece's picture rests clear of the home button and its margin: the top corner places lie beside
// it, and a tall picture (the cap's frame reaches over its place on the head) would come under it.
Vec3 ClearOfHome(const Games_GeneralItem* item, Vec3 slot, const TouchableObjectController* d) {
    const Renderer* keep = d ? d->keepClear.Get() : nullptr;
    const Renderer* r = item->Owner()->GetComponentInChildren<Renderer>();
    if (!keep || !r || !keep->Owner()->ActiveInHierarchy()) return slot;
    const Bounds home = keep->WorldBounds();
    const float m = d->keepClearMargin;
    const Bounds picture = r->WorldBounds();
    const Vec3 at = item->Owner()->Position();
    const float x = slot.x + picture.center.x - at.x, y = slot.y + picture.center.y - at.y;
    const bool across = x + picture.extents.x > home.Min().x - m && x - picture.extents.x < home.Max().x + m;
    const float top = y + picture.extents.y, clearBelow = home.Min().y - m;
    if (across && top > clearBelow && y - picture.extents.y < home.Max().y + m) slot.y -= top - clearBelow + 1.0f;
    return slot;
}

}  // namespace

void Beach_General::GenerateItemPos() {
    const std::vector<Games_GeneralItem*> items = List_Items();
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Camera* camera = Camera::Main();
    const float viewHalfWidth = std::max(screen.x, camera ? 2.0f * camera->OrthographicSize() * camera->Aspect() : 0.0f) / 2.0f;
    const float w = TeethSize(Tooth()).x;
    const float x = screen.x / 2.0f - (screen.x - w) / 4.0f;
    const float g = screen.y / static_cast<float>(std::max(n / 2, 1));
    std::vector<Vec3> slots;
    for (int i = 0; i < n; ++i) {
        slots.push_back({i % 2 == 0 ? -x : x, screen.y / 2.0f - g / 2.0f - g * static_cast<float>(i / 2), -2.0f});
    }
    for (Games_GeneralItem* item : items) {
        const int pick = Random::Range(0, static_cast<int>(slots.size()));
        const Vec3 slot = ClearOfHome(item, slots[static_cast<std::size_t>(pick)], Dispatcher());
        slots.erase(slots.begin() + pick);
        item->SetShowPos(slot);
        // Waiting wholly beyond the view's own edge, not the layout's: a screen wider than the layout
        // (20:9) would show the piece waiting there, half under the home button, and a piece drawn
        // turned or lifted is a little wider than its size.
        const float side = slot.x < 0.0f ? -1.0f : 1.0f;
        item->SetHidePosAndMove({side * (viewHalfWidth + HalfDrawnWidth(item) + kHideMargin), slot.y, slot.z});
    }
}

// Finds the landed bone by its transform, hides it with alpha 0 and undoes the spin of the fall,
// so it is upright when shown again.
void Beach_General::OnFallDownObjectWithParam(FallDownObject* obj) {
    BoneAnimation* anim = AnimOf(Tooth());
    if (!anim || !obj) return;
    for (auto it = list_BonePart.begin(); it != list_BonePart.end(); ++it) {
        Bone* bone = Teeth_Skin_BeachSkin::GetBonePart(anim, *it);
        if (!bone || bone->Transform() != obj->Owner()) continue;
        bone->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        bone->Transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
        list_BonePart.erase(it);
        break;
    }
    // With four bones falling, the first three landings stop here and the fourth starts the
    // animation.
    if (!list_BonePart.empty()) return;
    LimbwiseController::PlayAnimation(anim, TeethRigNames::kBeachShy);
    if (Teeth_Skin* skin = Tooth()->script_Teeth_Skin.Get()) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::shy);
}

// The end of the shy animation makes the tooth touchable and then falls through to show the
// pieces; other events just ask for the pieces.
void Beach_General::OnTeethAction(Beach_TeethSkin::ACTION_TYPE action) {
    switch (action) {
        case Beach_TeethSkin::ACTION_TYPE::shy_start: return;
        case Beach_TeethSkin::ACTION_TYPE::shy_stop: AddTeethToWatch(); [[fallthrough]];
        case Beach_TeethSkin::ACTION_TYPE::none: ShowParts(); return;
    }
}

void Beach_General::ShowParts() {
    // Once a round: a later trigger event must not pull pieces back from a finger.
    const std::vector<Games_GeneralItem*> items = List_Items();
    if (isParadeDone_ || items.empty()) return;
    isParadeDone_ = true;
    TouchableObjectController* d = Dispatcher();
    BoneAnimation* anim = AnimOf(Tooth());
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* piece = dynamic_cast<Beach_Parts*>(items[i]);
        if (d) d->AddWatchObject(items[i]->Owner(), {.part = items[i], .moving = true});
        items[i]->Show(1.0f, static_cast<float>(i) * 0.25f, true);
        Bone* bone = anim ? Teeth_Skin_BeachSkin::GetBonePart(anim, static_cast<int>(i) + 1) : nullptr;
        if (piece && bone && bone->Transform()) {
            const Vec2 place = piece->PlaceOnTooth();
            bone->Transform()->SetLocalPosition({place.x, place.y, 0.0f});
            // A faint shadow of the piece shows where it goes.
            bone->SetColor(Beach_Parts::kPlaceMark);
        }
    }
}

// For a tooth at (0, -300) with scale 0.5 and a place of (40, 200), the target is (20, -200).
// Without a tooth or piece it is the zero vector.
Vec3 Beach_General::TargetOf(const Beach_Parts* piece) const {
    Teeth_General* tooth = Tooth();
    if (!tooth || !piece) return {};
    const Vec3 at = tooth->Owner()->Position();
    const Vec3 scale = tooth->Owner()->LocalScale();
    const Vec2 place = piece->PlaceOnTooth();
    return {at.x + place.x * scale.x, at.y + place.y * scale.y, at.z};
}

void Beach_General::OnTouchDown(const TouchEvent& event) {
    CheckTeathTouchDown(event);
    auto* piece = event.Held<Beach_Parts>();
    if (!piece) return;
    if (wrongAnswerTotalCount > MAX_WRONG_ANSWER_TOTAL_COUNT) piece->StartHelp();
}

void Beach_General::OnTouchUp(const TouchEvent& event) {
    auto* piece = event.Released<Beach_Parts>();
    Teeth_General* tooth = Tooth();
    if (!piece || !tooth) return;
    const Vec3 target = TargetOf(piece);
    const Vec3 p = piece->Owner()->Position();
    piece->StopHelp();
    // A tap on a piece, or a drag that went nowhere, answers nothing: the piece just goes back.
    const Vec3 taken = event.FirstReleased()->PointStartPosition();
    if (std::hypot(p.x - taken.x, p.y - taken.y) < kTapTravel) {
        piece->ReturnToShowPos();
        return;
    }
    // 1. At its own place, or nearer to it than to any other piece's within the snap distance:
    //    it goes in. 2. Nearer to another piece's place, or elsewhere on the tooth: wrong.
    //    3. Anywhere else (the sand, the sky): it fits nowhere, and glides back without an answer.
    const float own = std::hypot(p.x - target.x, p.y - target.y);
    bool nearerOther = false;
    for (const Ref<Games_GeneralItem>& ref : list_Items) {
        const auto* other = dynamic_cast<const Beach_Parts*>(ref.Get());
        if (!other || other == piece) continue;
        const Vec3 o = TargetOf(other);
        const float d = std::hypot(p.x - o.x, p.y - o.y);
        nearerOther |= d < own && d <= kSnapDistance;
    }
    const bool fits = own <= kPlaceDistance || (own <= kSnapDistance && !nearerOther);
    if (!fits) {
        if (nearerOther || own <= kSnapDistance || CheckTeethPosition(p) == tooth) {
            piece->ReturnToShowPos();
            OnWrongAnswer(tooth);
        } else {
            piece->GlideBack();
        }
        return;
    }
    if (Bone* bone = Teeth_Skin_BeachSkin::GetBonePart(AnimOf(tooth), piece->PartId())) bone->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::RIGHT_ANSWER);
    const auto at = std::find_if(list_Items.begin(), list_Items.end(), [piece](const Ref<Games_GeneralItem>& r) { return r.Get() == piece; });
    if (at != list_Items.end()) list_Items.erase(at);
    if (TouchableObjectController* d = Dispatcher()) d->RemoveWatchObject(piece->Owner());
    GameObject::Destroy(piece->Owner());
    OnRightAnswer();
    if (List_Items().empty()) {
        RemoveTeethFromWatch();
        Invoke("MoveAway", 2.0f, [this] { MoveAway(); });
    }
}

// Deliberately empty: touching the tooth itself has no effect on the round.
void Beach_General::OnTeethTouchActions(Teeth_General*, TouchStage) {}

Games_Hint Beach_General::NextUsefulMove() const {
    const Teeth_General* tooth = Tooth();
    if (!isParadeDone_ || !tooth || !Standing(tooth)) return {};
    for (const Ref<Games_GeneralItem>& ref : list_Items) {
        const auto* piece = dynamic_cast<const Beach_Parts*>(ref.Get());
        if (AtShowPlace(piece)) return Games_Hint::Drag(piece->Owner()->Position(), TargetOf(piece));
    }
    return {};
}

void Beach_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    // Each piece's place on the tooth, in the order of the items.
    StateValue& places = out.Set("places", StateValue::List());
    for (const Games_GeneralItem* item : List_Items()) {
        const auto* piece = dynamic_cast<const Beach_Parts*>(item);
        places.Append(Xy(piece ? TargetOf(piece) : Vec3{}));
    }
    out.Set("fallingBones", static_cast<int>(list_BonePart.size()));
}
