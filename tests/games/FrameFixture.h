#pragma once

#include <functional>
#include <string>

#include "games/Games_General.h"
#include "games/Games_GeneralItem.h"
#include "input/TouchableObjectController.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/ToothFixture.h"

namespace gamestest {

// A game on the frame's defaults that records which of its steps ran. The hooks let a case
// replace one step; the frame's delayed calls must land here.
class ProbeGame : public Games_General {
public:
    int moveAways = 0;
    int roundsComplete = 0;
    int teethStartPosCompletes = 0;
    std::function<void()> onTeethArrived;
    // Off: the game makes no rounds, so a case can lay out teeth of its own.
    bool startRounds = true;

    void StartGame() override {
        if (startRounds) Games_General::StartGame();
    }

    void MoveAway() override {
        ++moveAways;
        Games_General::MoveAway();
    }
    void OnRoundComplete() override {
        ++roundsComplete;
        Games_General::OnRoundComplete();
    }
    void TeethStartPosComplete() override {
        ++teethStartPosCompletes;
        Games_General::TeethStartPosComplete();
        if (onTeethArrived) onTeethArrived();
    }
};

// The tooth fixture's engine with a touch dispatcher, the sounds the frame plays, a stand-in
// "Loading" scene, and a game whose teeth come from the fixture rig and whose items are
// 120 x 120 cards.
class FrameTest : public toothtest::ToothTest {
protected:
    void SetUp() override {
        ToothTest::SetUp();
        for (int i = 1; i <= 4; ++i) AddClip("Sounds/Effects/laugh_" + std::to_string(i), 0.5f);
        for (int i = 1; i <= 3; ++i) AddClip("Sounds/Effects/bubble_" + std::to_string(i), 0.2f);
        AddClip("Sounds/Effects/clapping", 1.5f);
        Eng().Scenes().Register("Loading", [] { engine::GameObject::Create("LoadingStandIn"); }, 0.0f);
        cards = teethfixture::MakeAtlas("cards", {{"card", {120, 120}}});
        dispatcher = engine::GameObject::Create("TouchableObjectController")->AddComponent<TouchableObjectController>();
        dispatcher->useTouchBy = touchType::touchTestBy_mesh;
    }

    // The game, not yet started: the case sets fields before the first frame.
    template <class Game = ProbeGame>
    Game* MakeGame(bool withItems = true) {
        auto* g = engine::GameObject::Create("Game")->AddComponent<Game>();
        g->currentLevel = GAMES_LEVEL::FindItem;
        g->script_TouchableObjectController = dispatcher;
        toothtest::Rig r = rig;
        g->prefab_Teeth = [r] { return TeethTemplate::Create(r); };
        if (withItems) g->prefab_Item = [this] { return MakeCard(); };
        return g;
    }

    Games_GeneralItem* MakeCard(engine::Vec2 size = {120, 120}) {
        engine::GameObject* o = engine::GameObject::Create("Card");
        auto* item = o->AddComponent<Games_GeneralItem>();
        auto* sprite = o->AddComponent<engine::AtlasSprite>();
        sprite->Set(cards, "card");
        sprite->SetSize(size);
        item->selfSprite = sprite;
        return item;
    }

    // Steps until the condition holds or `seconds` of game time have passed; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }

    toothtest::Atlas cards;
    engine::Ref<TouchableObjectController> dispatcher;
};

}  // namespace gamestest
