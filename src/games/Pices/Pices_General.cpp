/*
 * Runs the rounds in which flying stones bump a piece out of each tooth and the child drags the
 * pieces back into their holes. With touch blocked, each tooth gets a skin maker and a piece,
 * grows in its place and is met by a stone; the stone's arrival starts the piece's fall. Fallen
 * pieces collect in list_Items, and when there are as many as teeth, touch opens and they rise in
 * a row. Each right drop takes one out, and the empty list starts the hiding and ends the round.
 * The steps follow each other through delayed Invoke calls and completion callbacks, so their
 * order matters.
 */
#include "games/Pices/Pices_General.h"

#include <algorithm>
#include <cmath>

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "games/FallDownObject.h"
#include "games/Pices/Pices_Part.h"
#include "games/Pices/Pices_Stone.h"
#include "games/Pices/Pices_TeethSkinMaker.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

void Pices_General::OnInit() { delayGenerateTeethPos = 0.25f; }

// The count also sets how many stones and pieces the round needs, one for each tooth.
// GenerateStoneRndPos must find that many starting points spaced apart around the screen, which
// matters when raising it.
int Pices_General::GetTeethCount() {
    switch (levelDifficult) {
        case 0: return 2;
        case 1:
        case 2: return 3;
        default: return 4;
    }
}

void Pices_General::GenerateTeeth(int count) {
    // The base makes the teeth first, since ChangeSkin walks the finished list.
    Games_General::GenerateTeeth(count);
    ChangeSkin();
}

void Pices_General::ChangeSkin() {
    // No touch counts until the knocked-out pieces are back up.
    if (TouchableObjectController* d = Dispatcher()) d->SetIsWait(true);
    for (Teeth_General* tooth : List_Teeths()) {
        // The broken bodies come from the puzzle's atlas: the tooth swaps in its images too.
        if (atlasPicesPart) tooth->list_LoadingTexture.push_back(atlasPicesPart->Name());
        // The maker sits on the tooth's own object, so later steps find the hole and its piece
        // from the tooth alone with GetComponent.
        auto* maker = tooth->Owner()->AddComponent<Pices_TeethSkinMaker>();
        maker->SetTeethGeneral(tooth);
        if (prefab_Pices_Part) maker->script_Pices_Part = prefab_Pices_Part();
        // Called last, once the maker has both its tooth and its piece.
        maker->ChangeSkin(atlasPicesPart);
    }
}

std::vector<Vec3> Pices_General::GetTeethStartShowPos() {
    std::vector<Vec3> positions = Games_General::GetTeethStartShowPos();
    // The base's x and z are kept; only the height is put on a common line.
    for (Vec3& p : positions) p.y = kTeethY;
    return positions;
}

void Pices_General::GetTeethStartHidePos() {
    // The teeth grow out of their places instead of walking in.
    for (Teeth_General* tooth : List_Teeths()) {
        tooth->SetHidePos(tooth->ShowPos());
        tooth->Owner()->SetPosition(tooth->ShowPos());
        tooth->SetScaleTeeth(tooth->Owner()->LocalScale());
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            // The end pose of the hiding animation comes first, so that the growth started by
            // ShowTeeth begins from the hidden state.
            LimbwiseController::PlayAnimation(skin->selfAnim.Get(), TeethRigNames::kScaleHideFinalPos);
        }
    }
    ShowTeeth();
}

void Pices_General::ShowTeeth() {
    float last = 0.0f;
    for (Teeth_General* tooth : List_Teeths()) {
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            last = LimbwiseController::PlayAnimation(skin->selfAnim.Get(), TeethRigNames::kScaleShow);
        }
    }
    // The value returned by PlayAnimation is the wait before the stones fly. Without any skin it
    // stays 0, and a negative result is raised to 0.
    Invoke("OnShowComplete", std::max(last, 0.0f), [this] { OnShowComplete(); });
}

void Pices_General::OnShowComplete() { StonePush(); }

// Picks random starting points just beyond the four edges, one for each tooth, by drawing again
// whenever a point falls too near an earlier one. The result is shorter than the number of teeth
// if the tries run out.
std::vector<Vec3> Pices_General::GenerateStoneRndPos(Vec2 size) const {
    const Vec2 screen = UsefulFeatures::CameraSize();
    const std::size_t count = List_Teeths().size();
    std::vector<Vec3> points;
    // The edges are long enough for four points this far apart; a cap keeps a bad size from
    // looping for ever.
    for (int tries = 0; points.size() < count && tries < 10000; ++tries) {
        const bool side = UsefulFeatures::GenerateRndBool();
        const auto sign = static_cast<float>(UsefulFeatures::GetSign());
        // A whole stone size is added to half the screen, so the stone starts fully out of sight.
        // With a view 1024 wide and a stone 60 wide, x is 512 + 60 = 572 on either side, and the
        // stone's near edge is 30 units outside.
        Vec3 p = side ? Vec3{sign * (size.x + screen.x / 2.0f), Random::Range(-screen.y / 2.0f, screen.y / 2.0f), -2.0f}
                      : Vec3{Random::Range(-screen.x / 2.0f, screen.x / 2.0f), sign * (size.y + screen.y / 2.0f), -2.0f};
        const bool crowded = std::any_of(points.begin(), points.end(), [&p](const Vec3& q) {
            return std::hypot(p.x - q.x, p.y - q.y) < kStoneGap;
        });
        if (!crowded) points.push_back(p);
    }
    return points;
}

// All delays are zero, so the stones set off together. The list still needs one entry for each
// tooth, because StonePush takes one out for each stone and stops when none is left.
std::vector<float> Pices_General::GenerateStoneDelay() const { return std::vector<float>(List_Teeths().size(), 0.0f); }

void Pices_General::StonePush() {
    // Used as it is when there is no template or its stone has no sprite.
    Vec2 size{100.0f, 100.0f};
    if (prefab_Pices_Stone) {
        // The template's stone, measured and put away.
        if (Pices_Stone* probe = prefab_Pices_Stone()) {
            if (const AtlasSprite* sprite = probe->selfSprite.Get()) {
                const Vec3 s = probe->Owner()->LocalScale();
                // The scale may be negative for a mirrored picture, and a size must not be.
                size = {sprite->Size().x * std::abs(s.x), sprite->Size().y * std::abs(s.y)};
            }
            // This stone served only for measuring; CreateStone builds one for each tooth.
            GameObject::Destroy(probe->Owner());
        }
    }
    std::vector<Vec3> points = GenerateStoneRndPos(size);
    std::vector<float> delays = GenerateStoneDelay();
    for (Teeth_General* tooth : List_Teeths()) {
        if (points.empty() || delays.empty()) break;
        // The draw relies on the whole-number Range leaving out its upper end, or the index could
        // run past the list.
        const auto p = static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())));
        const auto d = static_cast<std::size_t>(Random::Range(0, static_cast<int>(delays.size())));
        const Vec3 start = points[p];
        const float delay = delays[d];
        // A drawn point is removed, so no two stones share a start, and the pairing of teeth with
        // points differs from round to round.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(p));
        delays.erase(delays.begin() + static_cast<std::ptrdiff_t>(d));
        CreateStone(tooth, delay, start);
    }
}

void Pices_General::CreateStone(Teeth_General* tooth, float delay, Vec3 startPos) {
    if (!prefab_Pices_Stone) return;
    Pices_Stone* stone = prefab_Pices_Stone();
    if (!stone) return;
    // The parent is how OnStoneMoveComplete later knows which tooth was hit, so the stone must
    // hang on its tooth before it arrives.
    stone->Owner()->SetParent(tooth->Owner(), true);
    const Pices_TeethSkinMaker* maker = tooth->Owner()->GetComponent<Pices_TeethSkinMaker>();
    const Pices_Part* piece = maker ? maker->script_Pices_Part.Get() : nullptr;
    // The stone aims at the piece itself, which may lie off the tooth's centre; the tooth's own
    // position serves when there is no piece.
    const Vec3 end = piece ? piece->Owner()->Position() : tooth->Owner()->Position();
    stone->StartMove(startPos, {end.x, end.y}, delay);
    stone->OnStoneMoveComplete = Guarded(this, [this](Pices_Stone* s) { OnStoneMoveComplete(s); });
    AddTeethToWatch();
}

// Turns a stone's arrival into the knock: the tooth's face, the sound, the piece's fall and the
// pop. A stone whose parent is not a tooth does nothing here.
void Pices_General::OnStoneMoveComplete(Pices_Stone* stone) {
    GameObject* parent = stone->Owner()->Parent();
    Teeth_General* tooth = parent ? parent->GetComponent<Teeth_General>() : nullptr;
    if (!tooth) return;
    // A ball bumps the piece out with a pop: the tooth wonders what happened, it is not hurt.
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::think);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE);
    if (const Pices_TeethSkinMaker* maker = tooth->Owner()->GetComponent<Pices_TeethSkinMaker>()) {
        if (Pices_Part* piece = maker->script_Pices_Part.Get()) ItemsFallDown(piece);
    }
    if (prefab_Explose) {
        if (GameObject* hit = prefab_Explose()) {
            hit->SetPosition(stone->Owner()->Position());
            const Vec3 s = hit->LocalScale();
            // The pop is not a child of the tooth, so the tooth's scale has to be multiplied in by
            // hand: a tooth at 0.5 gives 3 * 0.5 = 1.5 times the template's size.
            const float k = 3.0f * tooth->Owner()->LocalScale().x;
            hit->SetLocalScale({s.x * k, s.y * k, s.z});
        }
    }
}

void Pices_General::ItemsFallDown(Pices_Part* piece) {
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUCKET, {.delay = 0.5f});
    FallDownObject* fall = piece->script_FallDownObject.Get();
    if (!fall) return;
    // This easing draws back a little before it speeds away, so the piece seems to work loose
    // first.
    fall->SetMoveEaseType(Ease::EaseInBack);
    // The listener is set before FallDown starts, so the end of the fall cannot be missed; that
    // end is what puts the piece into list_Items.
    fall->OnFallDownObjectWithParam = Guarded(this, [this](FallDownObject* f) { OnFallDownObjectWithParam(f); });
    fall->SetSpeed(kFallSpeed);
    fall->FallDown(piece->Size());
}

void Pices_General::ShowItems() {
    // Each piece rises in the row right under the tooth it came out of, near its hole, where a
    // small child looks for it; they rise one after another from left to right.
    std::vector<Pices_Part*> pieces;
    for (Games_GeneralItem* item : List_Items()) {
        if (auto* p = dynamic_cast<Pices_Part*>(item); p && p->teethGeneral) pieces.push_back(p);
    }
    // If any item is not a piece with a known tooth, there is no place to put it under, and the
    // base class lays out the whole row instead.
    if (pieces.size() != List_Items().size()) {
        Games_General::ShowItems();
        return;
    }
    // The list is in the order the pieces finished falling, so it is sorted by tooth position to
    // make them rise from left to right.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Pices_Part* a, const Pices_Part* b) {
        return a->teethGeneral->Owner()->Position().x < b->teethGeneral->Owner()->Position().x;
    });
    const Vec2 screen = UsefulFeatures::CameraSize();
    const float camY = Camera::Main() ? Camera::Main()->Owner()->Position().y : 0.0f;
    const std::vector<Teeth_General*> teeth = List_Teeths();
    const float firstY = teeth.empty() ? camY : teeth.front()->Owner()->Position().y;
    // Halfway between the first tooth and the bottom edge: with the tooth at 100 and a view 768
    // high, (100 - 384) / 2 = -142. All pieces share this height.
    const float y = (firstY - screen.y / 2.0f) / 2.0f;
    for (std::size_t e = 0; e < pieces.size(); ++e) {
        Pices_Part* piece = pieces[e];
        const float x = piece->teethGeneral->Owner()->Position().x;
        const Vec2 size = piece->LayoutSize();
        const Vec2 offset = piece->LayoutOffset();
        // The layout offset is taken off so that the visible piece, not its object's origin, lies
        // under the tooth.
        piece->SetShowPos({x - offset.x, y - offset.y, -1.0f});
        // The start is half a piece below the bottom edge, just out of sight: with the camera at
        // 0, a view 768 high and a piece 100 high, -384 - 50 = -434 before the offset.
        piece->SetHidePosAndMove({x - offset.x, camY - screen.y / 2.0f - size.y / 2.0f - offset.y, 0.0f});
        // Each piece waits 0.15 seconds longer than the one before, so four of them start at 0,
        // 0.15, 0.3 and 0.45.
        piece->Show(0.75f, static_cast<float>(e) * 0.15f, true);
    }
}

void Pices_General::OnFallDownObjectWithParam(FallDownObject* fall) {
    auto* piece = fall->Owner()->GetComponent<Pices_Part>();
    if (!piece) return;
    // The piece must leave its tooth first, or the angles set next would be relative to a leaning
    // parent.
    fall->Owner()->SetParent(nullptr, true);
    // Upright in the world: its tooth may have been leaning when the piece came out. Loose, it is
    // a little larger than in its hole, easy to see and to take; back in a hole it has its size.
    fall->Owner()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    const Vec3 s = fall->Owner()->LocalScale();
    fall->Owner()->SetLocalScale({s.x * kLoosePieceGrowth, s.y * kLoosePieceGrowth, s.z});
    // Pieces join the list only here, so its length counts those that have finished falling.
    list_Items.emplace_back(piece);
    TouchableObjectController* d = Dispatcher();
    if (d) d->AddWatchObject(piece->Owner(), {.part = piece, .moving = true});
    // True only for the last piece down. Until then touch stays blocked, and the row is laid out
    // once, with all pieces known.
    if (List_Items().size() == List_Teeths().size()) {
        if (d) d->SetIsWait(false);
        ShowItems();
    }
}

void Pices_General::OnTouchDown(const TouchEvent& event) { CheckTeathTouchDown(event); }

// Finds a hint: the first piece resting at its place that fits an unfilled hole of a standing
// tooth. It uses the same fit test as OnTouchUp. While touch is blocked, or when nothing matches,
// the hint is empty.
Games_Hint Pices_General::NextUsefulMove() const {
    const TouchableObjectController* d = Dispatcher();
    if (!d || d->IsWait()) return {};
    for (const Ref<Games_GeneralItem>& ref : list_Items) {
        const auto* piece = dynamic_cast<const Pices_Part*>(ref.Get());
        if (!AtShowPlace(piece)) continue;
        for (const Ref<Teeth_General>& t : list_Teeths) {
            Pices_TeethSkinMaker* maker = t ? t->Owner()->GetComponent<Pices_TeethSkinMaker>() : nullptr;
            if (maker && piece->ChechTeeth(maker) && !maker->IsPicesAdd() && Standing(t.Get())) {
                return Games_Hint::Drag(piece->Owner()->Position(), TeethCentre(t.Get()));
            }
        }
    }
    return {};
}

void Pices_General::OnMoveObject(const TouchEvent& event) {
    const GameObject* o = event.FirstHeld() ? event.FirstHeld()->SelfObj() : nullptr;
    // Away from every tooth the check gives null, which closes a mouth opened earlier in the drag.
    if (o) MouthOpenClose(CheckTeethPosition(o->Position()));
}

void Pices_General::OnTouchUp(const TouchEvent& event) {
    auto* piece = event.Released<Pices_Part>();
    if (!piece) return;
    // The tooth right under the piece is asked first, so a drop squarely on a wrong tooth counts
    // as wrong even with the right one close by.
    Teeth_General* tooth = CheckTeethPosition(piece->Owner()->Position());
    if (!tooth) {
        // A near miss is helped along, but only towards a tooth whose open hole the piece fits.
        // Landing beside a wrong tooth therefore does not become a wrong answer.
        tooth = FittingToothNear(piece->Owner()->Position(), [piece](const Teeth_General* t) {
            const auto* maker = t->Owner()->GetComponent<Pices_TeethSkinMaker>();
            return maker && piece->ChechTeeth(maker) && !maker->IsPicesAdd();
        });
    }
    // The mouth a drag held open closes before the tooth shows what it thinks of the drop.
    MouthOpenClose(nullptr);
    Pices_TeethSkinMaker* maker = tooth ? tooth->Owner()->GetComponent<Pices_TeethSkinMaker>() : nullptr;
    if (maker && piece->ChechTeeth(maker) && !maker->IsPicesAdd()) {
        OnRightAnswer();
        piece->SetPart(tooth, maker->PicesId());
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
        // Marks the hole as filled: a second piece of the same shape is then refused here and no
        // longer hinted at.
        maker->SetIsPicesAdd(true);
        AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::RIGHT_ANSWER);
        const auto at = std::find_if(list_Items.begin(), list_Items.end(), [piece](const Ref<Games_GeneralItem>& r) { return r.Get() == piece; });
        // Leaving the list is what brings the round closer to its end; the piece also leaves the
        // watch below so it cannot be dragged out again.
        if (at != list_Items.end()) list_Items.erase(at);
        if (TouchableObjectController* d = Dispatcher()) d->RemoveWatchObject(piece->Owner());
    } else if (tooth) {
        // Reached for a piece of another shape and also for a hole that is already filled.
        piece->ReturnToShowPos();
        OnWrongAnswer(tooth);
    } else {
        // A drop beside every tooth is no answer at all.
        piece->GlideBack();
    }
    // The two seconds leave time to see the last happy face. Releases of anything but a piece
    // returned earlier, so they do not schedule this again.
    if (List_Items().empty()) Invoke("HideTeeth", 2.0f, [this] { HideTeeth(); });
}

void Pices_General::HideTeeth() {
    // The last round skips the shrinking and goes straight on to the finish.
    if (IsLastRound()) {
        OnHideComplete();
        return;
    }
    float last = 0.0f;
    for (Teeth_General* tooth : List_Teeths()) {
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            last = LimbwiseController::PlayAnimation(skin->selfAnim.Get(), TeethRigNames::kScaleHide);
        }
    }
    Invoke("OnHideComplete", std::max(last, 0.0f), [this] { OnHideComplete(); });
}

void Pices_General::OnHideComplete() {
    // In the last round the teeth stay for the celebration.
    if (!IsLastRound()) {
        // The teeth leave the watch while they still exist; then their objects are destroyed and
        // the list is emptied, so no later walk over it meets a dead tooth.
        RemoveTeethFromWatch();
        for (Teeth_General* tooth : List_Teeths()) GameObject::Destroy(tooth->Owner());
        list_Teeths.clear();
    }
    Invoke("OnRoundComplete", 1.0f, [this] { OnRoundComplete(); });
}

// Adds one record for each tooth that has both a maker and a skin, so the list of holes can be
// shorter than the list of teeth.
void Pices_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    StateValue& holes = out.Set("holes", StateValue::List());
    for (const Teeth_General* tooth : List_Teeths()) {
        const Pices_TeethSkinMaker* maker = tooth->Owner()->GetComponent<Pices_TeethSkinMaker>();
        const Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
        if (!maker || !skin) continue;
        StateValue& entry = holes.Append(StateValue::Record());
        entry.Set("path", tooth->Owner()->Path());
        entry.Set("body", Teeth_Skin_Teeth::GetTeethBodyStr(skin->CurrentTeeth()));
        entry.Set("picesId", maker->PicesId());
        entry.Set("isPicesAdd", maker->IsPicesAdd());
        // The middle of the drawn tooth is preferred, as the object's own position may be
        // elsewhere on the picture.
        const Vec3 c = skin->selfAnim ? skin->selfAnim->WorldBounds().center : tooth->Owner()->Position();
        StateValue& centre = entry.Set("center", StateValue::List());
        centre.Append(c.x);
        centre.Append(c.y);
    }
}
