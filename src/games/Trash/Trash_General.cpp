/*
 * Drops pieces from a pool at a steady interval, follows a held piece with the tooth's mouth and
 * the bin's lid, and decides on release whether it is eaten, thrown away or falls on. OnInit wires
 * the tooth's report, places both targets and starts the chain of drops. list_products holds the
 * pieces in play and productCount the drops so far; together they decide when the game ends. A
 * thrown or fallen piece leaves the list through its own OnProductHide handler, an eaten one when
 * the tooth reports that it has finished eating.
 */
#include "games/Trash/Trash_General.h"

#include <algorithm>
#include <cmath>

#include "app/ObjectPoolController.h"
#include "app/UsefulFeatures.h"
#include "games/Trash/Trash_Product.h"
#include "games/Trash/Trash_Trash.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/tween/Tween.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

StateValue Xy(const Vec3& v) {
    StateValue xy = StateValue::List();
    xy.Append(v.x);
    xy.Append(v.y);
    return xy;
}

}  // namespace

// The one tooth comes from the scene through script_Teeth_General, so the count asked for has no
// effect here.
void Trash_General::GenerateTeeth(int) {}

void Trash_General::OnInit() {
    Teeth_General* tooth = script_Teeth_General.Get();
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    // The width sets the whole layout. At 1920 units a side zone is (1920 - 300 - 60) / 2 = 780
    // wide, the tooth's centre lands at x = -960 + 30 + 390 = -540 and the bin's at 540, which
    // leaves 300 free between the zones.
    const Vec2 screen = UsefulFeatures::CameraSize();
    // 1. A random tooth that reports to this game when it has eaten.
    if (skin) {
        skin->SetRndSex();
        skin->SetRndTeeth();
    }
    if (Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr) {
        action->OnTeethActionComplete = Guarded(this, [this](Teeth_General* t, Teeth_Action::ACTION_TYPE a) { OnTeethActionComplete(t, a); });
    }
    // 2. The tooth fills its side zone, but grows no larger than kMaxToothScale.
    const float zone = (screen.x - kMiddle - 2.0f * kMargin) / 2.0f;
    if (tooth && skin && skin->selfAnim) {
        skin->selfAnim->RebuildNow();
        const float b = TeethSize(tooth).x;
        const Vec3 scale = tooth->Owner()->LocalScale();
        // Both values are divisors below, so a tooth with no measurable width or scale keeps its
        // size.
        if (b > 0.0f && scale.x > 0.0f) {
            // c multiplies the present scale, so the cap must be compared with c * scale.x. With
            // zone 780, width 520 and scale 0.3, c is 1.5 and would give 0.45; it is cut to 0.36 /
            // 0.3 = 1.2. A tooth wider than its zone gets c below 1 and shrinks.
            float c = zone / b;
            if (c * scale.x > kMaxToothScale) c = kMaxToothScale / scale.x;
            tooth->Owner()->SetLocalScale(scale * c);
        }
    }
    // 3. The tooth in the middle of the left zone, the bin in the middle of the right one.
    if (tooth) {
        const Vec3 p = tooth->Owner()->Position();
        tooth->Owner()->SetPosition({-screen.x / 2.0f + kMargin + zone / 2.0f, p.y, p.z});
    }
    if (Trash_Trash* bin = script_Trash_Trash.Get()) {
        const Vec3 p = bin->Owner()->Position();
        bin->Owner()->SetPosition({screen.x / 2.0f - kMargin - zone / 2.0f, p.y, p.z});
    }
    // 4. The first piece at once.
    GenerateFallingItems();
    // 5. The sparkles go where the tooth's body goes.
    if (ParticleSystem* sparkles = system_Clean.Get(); sparkles && skin && skin->selfAnim) {
        const int body = skin->selfAnim->FindBone(TeethRigNames::kBody);
        if (const Bone* bone = skin->selfAnim->GetBone(body); bone && bone->Transform()) {
            sparkles->Owner()->SetParent(bone->Transform(), false);
        }
    }
    // 6. The tooth laughs when tickled; it is never dragged.
    if (TouchableObjectController* d = Dispatcher(); d && tooth) {
        d->AddWatchObject(tooth->Owner(), {.part = tooth, .by = touchType::touchTestBy_skinnedmesh});
    }
}

void Trash_General::GenerateFallingItems() {
    // This is what ends the chain of drops: with a maximum of 20, the twenty-first call returns
    // here and schedules nothing more.
    if (productCount >= MAX_PRODUCT_COUNT || IsGameComplete()) return;
    ObjectPoolController* pool = script_ObjectPoolController.Get();
    ObjectPoolItem* item = pool ? pool->getObject() : nullptr;
    auto* product = dynamic_cast<Trash_Product*>(item);
    // Counts turns, not pieces: a turn for which the pool gives nothing usable is still used up,
    // so the chain stays finite.
    ++productCount;
    if (product) {
        // Pieces are recycled, and OnTouchUp clears this flag on those it hands to the tooth or
        // the bin, so it has to be set again for each drop.
        product->isCatchable = true;
        product->OnProductHide = Guarded(this, [this](Trash_Product* p) { OnProductHide(p); });
        if (TouchableObjectController* d = Dispatcher()) d->AddWatchObject(product->Owner(), {.part = product, .moving = true});
        list_products.emplace_back(product);
    }
    Invoke("GenerateFallingItems", kDropInterval, [this] { GenerateFallingItems(); });
}

// A null product means that no particular piece is named and just the sweep and the end check are
// wanted, as after eating.
void Trash_General::OnProductHide(Trash_Product* product) {
    if (product) {
        const auto at = std::find_if(list_products.begin(), list_products.end(), [product](const Ref<Trash_Product>& r) { return r.Get() == product; });
        if (at != list_products.end()) list_products.erase(at);
        // Back in the pool it waits unseen: nothing may catch it there.
        if (TouchableObjectController* d = Dispatcher()) d->RemoveWatchObject(product->Owner());
    }
    // Eaten pieces are destroyed in the mouth. Two eaten close together end in one report of the
    // eating, so every hide sweeps them all, or a piece already gone would keep the game waiting.
    std::erase_if(list_products, [](const Ref<Trash_Product>& r) { return !r.Get(); });
    // Both conditions are needed: the list can also be empty between two drops, when more food is
    // still to come.
    if (productCount >= MAX_PRODUCT_COUNT && list_products.empty()) Invoke("GameComplete", 1.0f, [this] { GameComplete(); });
}

void Trash_General::OnTeethActionComplete(Teeth_General*, Teeth_Action::ACTION_TYPE action) {
    // The report doesn't say which piece was eaten. None is needed, as the sweep finds the
    // references whose piece is gone.
    if (action == Teeth_Action::ACTION_TYPE::eat) OnProductHide(nullptr);
}

std::vector<Trash_Product*> Trash_General::List_products() const {
    std::vector<Trash_Product*> out;
    for (const auto& r : list_products) {
        if (Trash_Product* p = r.Get()) out.push_back(p);
    }
    return out;
}

bool Trash_General::CheckTrash(const Vec3& pos) const {
    const Trash_Trash* bin = script_Trash_Trash.Get();
    return bin && bin->Contains(pos);
}

// Asked on every move of a held piece: tested against the one tooth in place, with no list built.
bool Trash_General::OverTooth(const Vec3& pos) const {
    const Teeth_General* tooth = script_Teeth_General.Get();
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    return anim && TouchableObjectController::MeshContains(anim->WorldBounds(), pos);
}

void Trash_General::OnTouchDown(const TouchEvent& event) {
    CheckTeathTouchDown(event);
    // A caught piece stops falling.
    Games_General::OnTouchDown(event);
}

void Trash_General::OnMoveObject(const TouchEvent& event) {
    // With several pieces held at once, the mouth and the lid answer to the first in the held
    // list.
    const GameObject* o = event.FirstHeld() ? event.FirstHeld()->SelfObj() : nullptr;
    if (!o) return;
    const Vec3 p = o->Position();
    Teeth_General* tooth = script_Teeth_General.Get();
    if (Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr) {
        // This runs on every move, so the mouth is told to open just when it isn't open yet. It is
        // told to close from mouth_open alone, so a piece dragged elsewhere doesn't cut short
        // another action such as eating.
        const bool open = action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open;
        if (OverTooth(p)) {
            if (!open) action->MouthOpen();
        } else if (open) {
            action->MouthClose();
        }
    }
    if (Trash_Trash* bin = script_Trash_Trash.Get()) {
        if (CheckTrash(p)) {
            bin->Open();
        } else {
            bin->Close();
        }
    }
}

void Trash_General::Sparkle(bool on) {
    ParticleSystem* sparkles = system_Clean.Get();
    if (!sparkles) return;
    sparkles->SetLooping(on);
    sparkles->SetEmissionEnabled(on);
    if (on) sparkles->Play();
}

void Trash_General::Feed(Trash_Product* product) {
    Teeth_General* tooth = script_Teeth_General.Get();
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr;
    // Nobody can eat the piece, so it falls out of play like a missed one instead of staying in
    // list_products and holding up the end of the game.
    if (!skin || !action) {
        product->FallDown();
        return;
    }
    if (product->isProductUseful) {
        // The depth is read before DirtyDecrease, so good food starts the sparkles when the tooth
        // was already at depth 0. A piece eaten at depth 1 cleans the tooth but doesn't start
        // them.
        if (skin->CurrentDirtyDepth() == 0) Sparkle(true);
        skin->DirtyDecrease();
        action->SetEatEmotionComplete(Teeth_Skin::EMOTION_TYPE::happy);
    } else {
        Sparkle(false);
        skin->DirtyIncrease(false);
        action->SetEatEmotionComplete(Teeth_Skin::EMOTION_TYPE::sad);
    }
    // The piece is destroyed in the mouth; the end of the eating takes it out of play.
    action->EatItem(product->Owner());
}

void Trash_General::OnTouchUp(const TouchEvent& event) {
    TouchableObjectController* d = Dispatcher();
    // Null when the finger let go of something else, such as the tooth, which is watched too.
    auto* product = event.Released<Trash_Product>();
    if (!d || !product) return;
    Tween::Stop(product->Owner());
    const Vec3 p = product->Owner()->Position();
    // A little beside where it belongs counts: good food near the tooth, junk near the bin.
    const Teeth_General* eater = script_Teeth_General.Get();
    // The snap distance helps correct sorting alone. Junk has to be dropped right on the tooth to
    // be eaten, and good food right on the bin to be thrown away.
    const bool nearTooth = product->isProductUseful && eater && DistanceToPicture(eater, p) <= kSnapDistance;
    const Trash_Trash* nearBin = !product->isProductUseful ? script_Trash_Trash.Get() : nullptr;
    const bool binNear = nearBin && nearBin->boxCollider && [&] {
        const Bounds b = nearBin->boxCollider->WorldBounds();
        // Distance from the point to the box, zero along an axis where the point lies within it.
        // For a box centred at (540, 0) with extents (100, 150), a piece at (670, 190) has dx 30
        // and dy 40, so it is 50 away.
        const float dx = std::max(0.0f, std::fabs(p.x - b.center.x) - b.extents.x);
        const float dy = std::max(0.0f, std::fabs(p.y - b.center.y) - b.extents.y);
        return std::sqrt(dx * dx + dy * dy) <= kSnapDistance;
    }();
    // The tooth is tested first and wins where both would take the piece.
    if (OverTooth(p) || nearTooth) {
        // From here the piece belongs to the eating. Clearing the flag keeps it out of
        // NextUsefulMove, and ending the watch keeps a finger from pulling it back out. It stays
        // in list_products until it is destroyed.
        product->isCatchable = false;
        d->RemoveWatchObject(product->Owner());
        if (Trash_Trash* bin = script_Trash_Trash.Get()) bin->Close();
        if (product->isProductUseful) NoteUsefulMove();
        Feed(product);
        return;
    }
    // The mouth no longer waits for this piece.
    Teeth_General* tooth = script_Teeth_General.Get();
    Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr;
    if (action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open) action->MouthClose();
    if (Trash_Trash* bin = script_Trash_Trash.Get(); bin && (CheckTrash(p) || binNear)) {
        product->isCatchable = false;
        d->RemoveWatchObject(product->Owner());
        // The piece is still in play during its flight; the bin calls HideProduct at the end, and
        // that report takes it off the list.
        bin->ThrowOut(product);
        if (!product->isProductUseful) NoteUsefulMove();
        if (product->isProductUseful && tooth && tooth->script_Teeth_Skin) {
            // Set directly, since no eating follows that could bring the emotion with it.
            tooth->script_Teeth_Skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::sad);
        }
        return;
    }
    // Neither target took it. The flag and the watch are left as they are, so it can be caught
    // again on its way down.
    product->FallDown();
}

Games_Hint Trash_General::NextUsefulMove() const {
    const Teeth_General* tooth = script_Teeth_General.Get();
    const Trash_Trash* bin = script_Trash_Trash.Get();
    // An empty hint means there is nothing to show. Both targets are required, whichever kind of
    // food comes next.
    if (!tooth || !bin || !bin->boxCollider) return {};
    const Teeth_Action* action = tooth->script_Teeth_Action.Get();
    if (action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::eat) return {};
    // The highest piece still well inside the view: good food to the tooth, junk to the bin.
    const Trash_Product* best = nullptr;
    for (const Ref<Trash_Product>& ref : list_products) {
        const Trash_Product* p = ref.Get();
        // The list also holds pieces on their way into the mouth or the bin, and those can't be
        // dragged any more.
        if (!p || !p->isCatchable || !p->Owner()->ActiveInHierarchy()) continue;
        const float y = p->Owner()->Position().y;
        if (y > kHintTop || y < kHintBottom) continue;
        // With pieces at 320, 120 and -40, the first is above kHintTop and skipped, and 120 wins.
        // At equal heights the earlier drop stays chosen.
        if (!best || y > best->Owner()->Position().y) best = p;
    }
    if (!best) return {};
    const Vec3 to = best->isProductUseful ? TeethCentre(tooth) : bin->boxCollider->WorldBounds().center;
    return Games_Hint::Drag(best->Owner()->Position(), to);
}

void Trash_General::DescribeState(State& out) const {
    Games_General::DescribeState(out);
    out.emplace_back("productCount", std::to_string(productCount));
    out.emplace_back("MAX_PRODUCT_COUNT", std::to_string(MAX_PRODUCT_COUNT));
}

void Trash_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    StateValue& products = out.Set("products", StateValue::List());
    for (const Trash_Product* p : List_products()) {
        StateValue& entry = products.Append(StateValue::Record());
        entry.Set("path", p->Owner()->Path());
        entry.Set("good", p->isProductUseful);
        entry.Set("picture", p->Picture());
        entry.Set("position", Xy(p->Owner()->Position()));
        entry.Set("catchable", p->isCatchable);
    }
    if (const Teeth_General* tooth = script_Teeth_General.Get()) {
        StateValue& entry = out.Set("tooth", StateValue::Record());
        const Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
        const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
        // The picture's centre is preferred; the object's own position stands in when there is no
        // skeleton to measure.
        entry.Set("center", Xy(anim ? anim->WorldBounds().center : tooth->Owner()->Position()));
        entry.Set("dirt", skin ? skin->CurrentDirtyDepth() : 0);
        const Teeth_Action* action = tooth->script_Teeth_Action.Get();
        entry.Set("eating", action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::eat);
    }
    if (const Trash_Trash* bin = script_Trash_Trash.Get(); bin && bin->boxCollider) {
        StateValue& entry = out.Set("bin", StateValue::Record());
        entry.Set("center", Xy(bin->boxCollider->WorldBounds().center));
        entry.Set("open", bin->isOpen);
    }
}
