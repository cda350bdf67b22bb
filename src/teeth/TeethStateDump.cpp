// What a tooth tells the state dump, in one place: its look and face (Teeth_Skin), what it is doing
// (Teeth_Action) and where it stands and goes (Teeth_General).
#include <iterator>
#include <string>

#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

namespace {

template <class Enum, std::size_t N>
std::string Named(const char* const (&names)[N], Enum value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? std::string(names[i]) : std::to_string(static_cast<int>(value));
}

engine::StateValue Triple(const engine::Vec3& v) {
    engine::StateValue list = engine::StateValue::List();
    list.Append(v.x);
    list.Append(v.y);
    list.Append(v.z);
    return list;
}

// The names the state dumps give emotions and actions, by value: one table each for every dump.
const char* const kEmotions[] = {"normal", "think", "happy", "sad", "agly", "shy", "happy_without_jump", "laugh"};
const char* const kActions[] = {"none", "move", "eat", "mouth_open"};

}  // namespace

std::string Teeth_Skin::EmotionName(EMOTION_TYPE emotion) { return Named(kEmotions, emotion); }

std::string Teeth_Action::ActionName(ACTION_TYPE action) { return Named(kActions, action); }

void Teeth_Skin::DescribeState(State& out) const {
    static const char* const sexes[] = {"male", "famale"};
    out.emplace_back("body", Teeth_Skin_Teeth::GetTeethBodyStr(currentTeeth));
    out.emplace_back("sex", Named(sexes, currentSex));
    out.emplace_back("emotion", EmotionName(currentEmotion));
    // The look record is read through the tooth; a look without its tooth has none to tell.
    if (script_TeethGeneral) out.emplace_back("look", SkinTypeStruct(script_TeethGeneral.Get()).Words());
    if (currentBeachNaked != NAKED_TYPE::none) out.emplace_back("beach", "naked");
}

void Teeth_Skin::DescribeValues(engine::StateValue& out) const { out.Set("dirt", currentDirtyDepth); }

void Teeth_Action::DescribeState(State& out) const {
    out.emplace_back("action", ActionName(currentAction));
}

void Teeth_General::DescribeValues(engine::StateValue& out) const {
    out.Set("showPos", Triple(showPos));
    out.Set("hidePos", Triple(hidePos));
    out.Set("scaleTeeth", Triple(scaleTeeth));
}
