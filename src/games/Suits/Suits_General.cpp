/*
 * Runs a round in which the child gives costumed teeth back the pieces they lost. GenerateTeeth
 * draws the kind of piece, GenerateTeethPos hides it on the teeth and notes the matching templates
 * in list_tmpItem, and CreateItems turns those notes into draggable pieces. The costume is the key
 * throughout: a drop is judged by comparing the tooth's CurrentSuit with the piece's currentType.
 * So the costumes must be given out before the notes are made, and the notes made before the
 * pieces.
 */
#include "games/Suits/Suits_General.h"

#include <algorithm>
#include <cmath>

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "games/Suits/Suits_Item.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

void Suits_General::GenerateTeeth(int count) {
    // Never the same kind of piece two rounds running.
    do {
        // The upper bound is exclusive, so this gives 1, 2 or 3; after a round with 2 it draws
        // again until it gets 1 or 3.
        leftSuitPart = static_cast<SUITS_PART>(Random::Range(1, 4));
    } while (leftSuitPart == prevLeftSuitPart);
    prevLeftSuitPart = leftSuitPart;
    Games_General::GenerateTeeth(count);
    AddTeethToWatch();
}

// Draws costumes 1 to 8 until it finds one that no listed tooth wears: with 3 and 5 taken, a 5 is
// thrown away and a 6 is kept. A free costume is the only way out of the loop.
void Suits_General::SetTeethRndSkin(Teeth_General* tooth) {
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    const std::vector<Teeth_General*> others = List_Teeths();
    // Eight costumes for at most six teeth: a free one is always left.
    for (;;) {
        const auto suit = static_cast<Teeth_Skin::SUITS_TYPE>(Random::Range(1, 9));
        const bool taken = std::any_of(others.begin(), others.end(), [suit](const Teeth_General* o) {
            return o->script_Teeth_Skin && o->script_Teeth_Skin->CurrentSuit() == suit;
        });
        if (taken) continue;
        skin->SetCurrentSuit(suit);
        return;
    }
}

std::vector<Vec3> Suits_General::GetTeethStartShowPos() {
    std::vector<Vec3> positions = Games_General::GetTeethStartShowPos();
    for (Vec3& p : positions) p.y = kToothY;
    return positions;
}

void Suits_General::GenerateTeethPos() {
    Games_General::GenerateTeethPos();
    list_tmpItem.clear();
    for (Teeth_General* tooth : List_Teeths()) {
        Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
        if (!skin) continue;
        std::vector<const Template*> candidates;
        // Only templates of this round's kind and this tooth's costume qualify; a tooth without
        // one keeps its costume whole and adds no piece to the row.
        for (const Template& t : prefab_ItemsArr) {
            if (t.make && t.part == leftSuitPart && t.type == skin->CurrentSuit()) candidates.push_back(&t);
        }
        for (int n = 0; n < maxItemHideCount && !candidates.empty(); ++n) {
            const int pick = Random::Range(0, static_cast<int>(candidates.size()));
            const Template* t = candidates[static_cast<std::size_t>(pick)];
            skin->ShowSuitPart(t->type, t->part, false);
            // This pointer leads into prefab_ItemsArr, so that vector must not grow or be
            // reordered while the list is in use.
            list_tmpItem.push_back(t);
            candidates.erase(candidates.begin() + pick);
        }
    }
}

void Suits_General::CreateItems() {
    const Vec2 screen = UsefulFeatures::CameraSize();
    const std::vector<Teeth_General*> teeth = List_Teeths();
    const float n = static_cast<float>(std::max<std::size_t>(teeth.size(), 1));
    const float y1 = teeth.empty() ? 0.0f : teeth.front()->Owner()->Position().y;
    // Each piece gets an equal share of the width, and the height between the screen's bottom and
    // the teeth. On a screen 800 high with teeth at -90 that is 400 - 90 = 310 before the margins
    // come off, capped at kMaxItemHeight.
    const Vec2 box{screen.x / n - 2.0f * CUR_OFFSET.x, std::min(screen.y / 2.0f + y1 - 2.0f * CUR_OFFSET.y, kMaxItemHeight)};
    TouchableObjectController* d = Dispatcher();
    for (const Template* t : list_tmpItem) {
        Suits_Item* item = t->make();
        if (!item) continue;
        // The piece lies at the size it has on its tooth, which the layout may have made smaller
        // than the template's, so the child sees the same shape in the row and on the costume.
        const auto wearer = std::find_if(teeth.begin(), teeth.end(), [t](const Teeth_General* tooth) {
            return tooth->script_Teeth_Skin && tooth->script_Teeth_Skin->CurrentSuit() == t->type;
        });
        if (wearer != teeth.end()) {
            const Vec3 s = (*wearer)->Owner()->LocalScale();
            // This has to come before SetItemSize, which measures the piece at its current scale
            // and shrinks it from there.
            item->Owner()->SetLocalScale({s.x, s.y, item->Owner()->LocalScale().z});
        }
        SetItemSize(item, box);
        list_Items.emplace_back(item);
        if (d) d->AddWatchObject(item->Owner(), {.part = item, .moving = true});
    }
}

void Suits_General::SetItemSize(Suits_Item* item, Vec2 rectSize) {
    objectSizeGetter* getter = item->script_objectSizeGetter.Get();
    if (!getter || rectSize.x <= 0.0f || rectSize.y <= 0.0f) return;
    // Measured afresh, because the scale may have changed since the last measurement.
    getter->ReInit();
    const objectSizeGetter::Rect& r = getter->ObjectRect();
    const Vec3 s = item->Owner()->LocalScale();
    // The measured rectangle already carries the piece's scale, so a ratio up to 1 means the piece
    // fits as it is: only a larger one shrinks, and none is ever drawn bigger than on its tooth.
    const float a = std::max(std::abs(r.width / rectSize.x), 1.0f);
    const float b = std::max(std::abs(r.height / rectSize.y), 1.0f);
    // The larger ratio shrinks both axes, which keeps the proportions: a 300 by 150 piece in a 200
    // by 200 box gives 1.5 and 1, so it ends up 200 by 100.
    const float k = std::max(a, b);
    item->Owner()->SetLocalScale({s.x / k, s.y / k, s.z});
}

void Suits_General::OnTouchDown(const TouchEvent& event) { CheckTeathTouchDown(event); }

// Offers the first piece lying at its place in the row whose tooth is standing, and an empty hint
// when there is none.
Games_Hint Suits_General::NextUsefulMove() const {
    for (const Ref<Games_GeneralItem>& ref : list_Items) {
        const auto* item = dynamic_cast<const Suits_Item*>(ref.Get());
        if (!AtShowPlace(item)) continue;
        for (const Ref<Teeth_General>& t : list_Teeths) {
            const Teeth_Skin* skin = t ? t->script_Teeth_Skin.Get() : nullptr;
            if (skin && skin->CurrentSuit() == item->currentType && Standing(t.Get())) {
                return Games_Hint::Drag(item->Owner()->Position(), TeethCentre(t.Get()));
            }
        }
    }
    return {};
}

void Suits_General::OnMoveObject(const TouchEvent& event) {
    const GameObject* o = event.FirstHeld() ? event.FirstHeld()->SelfObj() : nullptr;
    if (o) MouthOpenClose(CheckTeethPosition(o->Position()));
}

void Suits_General::OnTouchUp(const TouchEvent& event) {
    auto* item = event.Released<Suits_Item>();
    if (!item) return;
    // The tooth directly under the piece comes first, whatever its costume. Only when there is
    // none does the search nearby run, and it accepts matching costumes alone, so a near miss can
    // succeed but never counts as a wrong answer.
    Teeth_General* tooth = CheckTeethPosition(item->Owner()->Position());
    if (!tooth) {
        tooth = FittingToothNear(item->Owner()->Position(), [item](const Teeth_General* t) {
            return t->script_Teeth_Skin && t->script_Teeth_Skin->CurrentSuit() == item->currentType;
        });
    }
    MouthOpenClose(nullptr);
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) {
        item->GlideBack();
        return;
    }
    if (skin->CurrentSuit() != item->currentType) {
        item->ReturnToShowPos();
        OnWrongAnswer(tooth);
        return;
    }
    OnRightAnswer();
    skin->ShowSuitPart(item->boneStringArr, true);
    if (item->TakesWholeAccessory()) skin->ShowSuitPart(Teeth_Skin::SUITS_PART::accesory, true);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::RIGHT_ANSWER);
    skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
    // The piece leaves the controller's keeping before its object is destroyed.
    RemoveItem(item);
    GameObject::Destroy(item->Owner());
}

void Suits_General::DescribeState(State& out) const {
    Games_General::DescribeState(out);
    out.emplace_back("leftSuitPart", std::to_string(static_cast<int>(leftSuitPart)));
}
