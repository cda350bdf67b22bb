#include "games/ExtraItem/FindExtra_General.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "games/ExtraItem/FindExtra_TeethHide.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

// Fruits, vegetables, flowers or animals, each a quarter of the time.
SKIN_TYPE RandomFamily() { return static_cast<SKIN_TYPE>(Random::Range(1, 5)); }

bool Contains(const std::vector<SKIN_TYPE>& list, SKIN_TYPE type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Puts the newest first and drops the oldest: with a count of 2, adding 4 to {3, 1} leaves {4, 3}.
// A count of 0 or less empties the list.
void Remember(std::vector<SKIN_TYPE>& list, SKIN_TYPE type, int count) {
    list.insert(list.begin(), type);
    if (static_cast<int>(list.size()) > count) list.resize(static_cast<std::size_t>(std::max(count, 0)));
}

}  // namespace

// Difficulty 0, 1 and 2 give 3, 4 and 5 teeth, and values outside are clamped. Range leaves out
// its upper limit, so the place runs from 0 to count - 1.
int FindExtra_General::GetTeethCount() {
    const int count = 3 + std::clamp(levelDifficult, 0, 2);
    existTeethNum = Random::Range(0, count);
    return count;
}

void FindExtra_General::ChooseSkinTypes() {
    // Four families and at most two remembered: a free one is always left for each draw.
    do {
        rightSkinType = RandomFamily();
    } while (Contains(list_prevRightSkinType, rightSkinType));
    Remember(list_prevRightSkinType, rightSkinType, countHistoryMemory);
    // Two remembered families and rightSkinType rule out at most three of the four. With
    // countHistoryMemory at 3 they could rule out all four, and this loop would never end.
    do {
        extraSkinType = RandomFamily();
    } while (Contains(list_prevExtraSkinType, extraSkinType) || extraSkinType == rightSkinType);
    Remember(list_prevExtraSkinType, extraSkinType, countHistoryMemory);
}

void FindExtra_General::GenerateTeeth(int count) {
    ChooseSkinTypes();
    Games_General::GenerateTeeth(count);
}

void FindExtra_General::SetTeethRndSkin(Teeth_General* tooth) {
    const std::vector<Teeth_General*> others = List_Teeths();
    SkinTypeStruct look;
    // The number of teeth already listed is this tooth's place, so it must be dressed before it
    // joins the list.
    if (static_cast<int>(others.size()) == existTeethNum) {
        look.GenerateRandomSkinType(extraSkinType);
    } else {
        // The teeth that belong all differ: a family has four members and a round at most four
        // teeth that belong, so a free look is always left.
        bool taken = true;
        while (taken) {
            look.GenerateRandomSkinType(rightSkinType);
            taken = std::any_of(others.begin(), others.end(), [&look](const Teeth_General* o) { return look.IsTheSame(SkinTypeStruct(o)); });
        }
    }
    look.SetTeethType(tooth);
}

// The teeth are watched as they come in, so each takes a tap as soon as it stands; the last one's
// arrival adds nothing more.
void FindExtra_General::GenerateTeethPos() {
    Games_General::GenerateTeethPos();
    AddTeethToWatch();
}

void FindExtra_General::TeethStartPosComplete() { AddTeethToWatch(); }

Games_Hint FindExtra_General::NextUsefulMove() const {
    TouchableObjectController* d = Dispatcher();
    if (!d || !d->IsWatching()) return {};
    for (const Ref<Teeth_General>& t : list_Teeths) {
        if (t && SkinTypeStruct(t.Get()).SkinType() != rightSkinType && Standing(t.Get())) return Games_Hint::Tap(TeethCentre(t.Get()));
    }
    return {};
}

void FindExtra_General::OnTouchDown(const TouchEvent& event) {
    TouchableObjectController* d = Dispatcher();
    auto* tooth = event.Hit<Teeth_General>();
    // A tooth still walking in takes no tap yet.
    if (!d || !tooth || !Standing(tooth)) return;
    if (SkinTypeStruct(tooth).SkinType() == rightSkinType) {
        OnWrongAnswer(tooth);
        return;
    }
    // The extra one: no further tap counts this round.
    OnRightAnswer();
    d->RemoveAllWatchObject();
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    if (skin) skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
    const auto at = std::find_if(list_Teeths.begin(), list_Teeths.end(), [tooth](const Ref<Teeth_General>& r) { return r.Get() == tooth; });
    if (at != list_Teeths.end()) list_Teeths.erase(at);
    d->RemoveWatchObject(tooth->Owner());
    auto* hide = tooth->Owner()->AddComponent<FindExtra_TeethHide>();
    hide->HideStart(skin ? skin->selfAnim.Get() : nullptr);
    Invoke("MoveAway", 4.0f, [this] { MoveAway(); });
}

void FindExtra_General::DescribeState(State& out) const {
    Games_General::DescribeState(out);
    out.emplace_back("rightSkinType", std::to_string(static_cast<int>(rightSkinType)));
    out.emplace_back("extraSkinType", std::to_string(static_cast<int>(extraSkinType)));
}
