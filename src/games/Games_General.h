#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/GAMES_LEVEL.h"
#include "audio/SoundTypes.h"
#include "games/Games_Hint.h"
#include "input/TouchHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/input/TouchStage.h"

namespace engine {
class ParticleSystem;
}
class Games_CompleteEffect;
class Games_GeneralItem;
class PopUp_Buttons;
class Teeth_General;
class TouchableObjectController;
class TutorialObject;
class ButtonsMain;

// Names kept from the game's design document, with its spellings, so code and design can be read side
// by side: `Pices` (the puzzle game, "pieces"), `Teeths` and `Teath` (teeth, tooth), `famale` (female;
// also in picture names), `InInformation` (information), `Conteiner` (container), `Traectory`
// (trajectory), `agly` (ugly), `Aditional` (additional), `Destry` (destroy), `demage` (damage). They stay
// where the design names a class, field, operation or value; every name of our own is spelt correctly.

// The base of every mini-game's scene controller. It owns the round loop: it makes the round's
// teeth from the tooth template, lays them out and brings them in, optionally hands out one item
// per tooth, waits for the game's own rules to finish the round, sends the teeth away, makes the
// next round harder when the child did well, and after the last round celebrates and loads the
// next level through "Loading". It also wires the scene's touch dispatcher to the game's touch
// handlers, offers the home button and plays the level's music.
//
// Every timed step is a delayed call by name whose lambda calls the virtual operation, so the
// game's own override is what runs. The delayed calls belong to this component and die with the
// scene.
class Games_General : public engine::Component, public engine::Inspectable, public TouchHandler {
public:
    enum class TEETH_FILL_TYPE : std::int32_t { line = 0, fill = 1 };

    // Object templates: each call makes a new object in the scene being shown. An empty template
    // means "none".
    using TeethPrefab = std::function<Teeth_General*()>;
    using ItemPrefab = std::function<Games_GeneralItem*()>;
    using ButtonPrefab = std::function<PopUp_Buttons*()>;

    // --- Set in the scene ---
    TEETH_FILL_TYPE teethFillType = TEETH_FILL_TYPE::line;
    engine::Ref<TouchableObjectController> script_TouchableObjectController;
    TeethPrefab prefab_Teeth;
    ItemPrefab prefab_Item;
    ButtonPrefab prefab_ButtonsMainMenu;
    std::int32_t MAX_ROUND_COUNT = 4;
    GAMES_LEVEL currentLevel = GAMES_LEVEL::none;
    // What it starts as it begins: the level table's music for its row, handed over as the scene is
    // built (the frame sits below the table).
    MUSIC_TYPE music = MUSIC_TYPE::NONE;
    engine::Ref<Games_CompleteEffect> script_CompleteEffect;
    // The ghost hand that shows the next useful move; the frame makes one when the scene sets none.
    engine::Ref<TutorialObject> script_Tutorial;

    // --- Round state ---
    // The teeth of the current round in creation order, and the items still in play. A tooth or
    // an item destroyed by someone else reads null here until the list is rebuilt.
    std::vector<engine::Ref<Teeth_General>> list_Teeths;
    std::vector<engine::Ref<Games_GeneralItem>> list_Items;
    std::int32_t wrongAnswerConsecutiveCount = 0;
    std::int32_t wrongAnswerTotalCount = 0;
    std::int32_t levelDifficult = 0;
    std::int32_t levelCompleteCount = 0;
    std::int32_t MAX_WRONG_ANSWER_CONSECUTIVE_COUNT = 3;
    std::int32_t MAX_WRONG_ANSWER_TOTAL_COUNT = 3;
    float delayGenerateTeethPos = 0.5f;
    engine::Ref<PopUp_Buttons> btnMainMenu;
    engine::Vec2 OFFSET{50.0f, 50.0f};
    engine::Vec2 CUR_OFFSET{0.0f, 0.0f};

    // The live teeth and items, in list order (destroyed ones left out).
    std::vector<Teeth_General*> List_Teeths() const;
    std::vector<Games_GeneralItem*> List_Items() const;

    // --- The overridable steps, in slot order ---
    virtual void GameComplete();
    // The celebration's heroes: the teeth on stage when the last round ends (the round's teeth).
    virtual std::vector<Teeth_General*> CelebrationHeroes() const { return List_Teeths(); }
    // The least time from the celebration's start to the loading of the next level.
    static constexpr float kCelebrationSeconds = 4.5f;
    virtual void OnTeethTouchActions(Teeth_General* teeth, engine::TouchStage stage);
    virtual void GetTeethStartHidePos();
    virtual std::vector<engine::Vec3> GetTeethStartShowPos();
    virtual void TeethStartPosComplete();
    virtual void GenerateTeethPos();
    virtual void MoveAway();
    virtual void GenerateTeeth(int count);
    virtual void CreateItems();
    virtual void ShowItems();
    virtual void GenerateItem();
    virtual void SetItemRndSkin();
    virtual void SetTeethRndSkin(Teeth_General* tooth);
    virtual void OnInit();
    virtual int GetTeethCount();
    virtual void AddTeethToWatch();
    virtual void OnRoundComplete();
    virtual void StartGame();
    virtual void OnTeathTouchDown(Teeth_General* tooth);
    // The design's five touch steps, each handed the touch that made it (see OnTouch).
    virtual void OnTouchDown(const TouchEvent& event);
    virtual void OnTouchUp(const TouchEvent& event);
    virtual void OnTouchUpOutside(const TouchEvent& event);
    virtual void OnMoveObject(const TouchEvent& event);
    virtual engine::Vec3 OnMoveObjectToPosition(const TouchEvent& event, engine::Vec3 position);

    // The dispatcher's touches, sent on to the steps above: a press first takes the arriving items,
    // a release first settles what it let go of.
    void OnTouch(const TouchEvent& event) final;
    engine::Vec3 DragTo(const TouchEvent& event, engine::Vec3 to) final;

    // --- The hint ---
    // What the ghost hand should show now: the move the game's own rules take as right, or none
    // while there is nothing to do (teeth on their way, a move playing out). Called every frame
    // while a hint may come, so it allocates nothing.
    virtual Games_Hint NextUsefulMove() const;
    // The child did something that brings the round on (the frame hears of right answers, used
    // items and drags itself; a game tells it of the rest): the idle hint waits again.
    void NoteUsefulMove();
    // How many useful moves the round loop has heard of, over the game.
    int UsefulMoveCount() const { return usefulMoveCount_; }
    // The first round's hint comes once a move has been there this long untried; later hints come
    // after kHintIdleSeconds without a useful move, once the screen has been left alone a moment.
    static constexpr float kFirstHintSeconds = 1.5f;
    static constexpr float kHintIdleSeconds = 6.0f;
    static constexpr float kHintAfterTouchSeconds = 0.75f;
    // A shown hint starts again from the move's new place once it has gone this far (a walking
    // target); the hand stands in front of everything; a tap hint pokes from this far below.
    static constexpr float kHintDrift = 60.0f;
    // A shown hint stays at least this long, whatever its move does meanwhile: one whole fade in and
    // glide, so the child sees it.
    static constexpr float kHintMinShowSeconds = 2.5f;
    static constexpr float kHintZ = -30.0f;
    static constexpr float kTapHintReach = 110.0f;
    // How loud the pop of a thing taken up and the answer to a tap on nothing are.
    static constexpr float kPopVolume = 0.6f;
    static constexpr float kTapVolume = 0.35f;
    bool IsHintShown() const { return hintShown_; }
    const Games_Hint& ShownHint() const { return shownHint_; }

    // --- Offered to the games ---
    // A drop this near a place where it fits goes there: a small hand lets go a little beside.
    static constexpr float kSnapDistance = 100.0f;
    // The tooth of the round whose drawn picture lies within kSnapDistance of `pos` and that
    // `fits(tooth)` accepts, the nearest first; null when none.
    template <class Fits>
    Teeth_General* FittingToothNear(const engine::Vec3& pos, Fits fits) const {
        Teeth_General* best = nullptr;
        float bestDistance = kSnapDistance;
        for (const engine::Ref<Teeth_General>& ref : list_Teeths) {
            Teeth_General* t = ref.Get();
            if (!t || !fits(t)) continue;
            const float d = DistanceToPicture(t, pos);
            if (d <= bestDistance) {
                best = t;
                bestDistance = d;
            }
        }
        return best;
    }
    // How far `pos` lies outside a tooth's drawn picture (0 inside it).
    static float DistanceToPicture(const Teeth_General* tooth, const engine::Vec3& pos);
    // The first tooth (of the round, or of `list`) whose drawn bounds contain the point's x and y;
    // null when none does.
    Teeth_General* CheckTeethPosition(const engine::Vec3& pos) const;
    static Teeth_General* CheckTeethPosition(const engine::Vec3& pos, const std::vector<Teeth_General*>& list);
    // Exactly `tooth` (or no tooth, for null) holds its mouth open: every other open mouth of the
    // round closes.
    void MouthOpenClose(Teeth_General* tooth);
    // The tickle reaction for the first tooth among the press's hits.
    void CheckTeathTouchDown(const TouchEvent& event);
    void RemoveTeethFromWatch();
    // Drops the item from play and from the dispatcher (it is not destroyed); the last one sends
    // the teeth away 3 s later.
    void RemoveItem(Games_GeneralItem* item);
    // The wrong-answer rule: both counters go up and the tooth turns sad, or grimaces once the
    // streak is longer than MAX_WRONG_ANSWER_CONSECUTIVE_COUNT.
    void OnWrongAnswer(Teeth_General* tooth);
    // The right-answer rule: the streak ends.
    void OnRightAnswer();

    // --- The grid layout ---
    // Teeth per row, top to bottom.
    std::vector<int> GetTeethGrid() const;
    engine::Vec2 GetMaxAreaSize(engine::Vec2 margin) const;
    std::vector<engine::Vec2> GetTeethGridSize(float scale, engine::Vec2 gap) const;
    engine::Vec2 GetTeethsAreaSize(float scale, engine::Vec2 gap) const;

    // Whether the celebration has begun; nothing of the round loop starts after it.
    bool IsGameComplete() const { return isGameComplete_; }

    // The counters in words; the round's teeth and items as lists of records.
    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;
    void Update() override;

    // The size of a tooth on the screen now: its drawn bounds.
    static engine::Vec2 TeethSize(const Teeth_General* tooth);
    // The middle of a tooth's drawn picture, where a drop counts as on it.
    static engine::Vec3 TeethCentre(const Teeth_General* tooth);
    // Whether an item rests in its place in the row, neither rising nor taken.
    static bool AtShowPlace(const Games_GeneralItem* item);
    // Whether a tooth stands still at its place (not walking, falling or jumping).
    static bool Standing(const Teeth_General* tooth);
    // The dispatcher; may be null in a scene without one.
    TouchableObjectController* Dispatcher() const;
    // Every item a press just took stops sliding, wherever it was on its way, and lifts towards the
    // finger; runs before OnTouchDown.
    void TakeArrivingItems(const TouchEvent& event);
    // Every item a release let go of settles back to its size; runs before OnTouchUp and
    // OnTouchUpOutside, so the game judges the item as it lies.
    void SettleReleasedItems(const TouchEvent& event);
    // A press on nothing: a small sparkle and a soft sound there, so a child knows the screen heard.
    void OnTouchNothing(const engine::Vec3& world);

private:
    void PlaySound();
    void GenerateButtons();
    void OnBtnMainMenuUp(ButtonsMain* button);
    void OnLoadMainMenu();
    void OnGameCompleteFadeIn();
    void LoadLevel(GAMES_LEVEL level);

    // The heroes jump for joy, one after another, and once more half way.
    void Cheer();
    void UpdateHint();
    void ShowHint(const Games_Hint& hint);
    void HideHint();
    void MakeHintHand();
    void MakeTapSparkle();

    bool isGameComplete_ = false;
    // The hint's clocks, in game seconds: since the last useful move, since the last press, and
    // how long the current move has been there to make.
    float sinceUsefulMove_ = 0.0f;
    float sinceTouch_ = 1e9f;
    float moveAvailable_ = 0.0f;
    float hintShownFor_ = 0.0f;
    int usefulMoveCount_ = 0;
    bool firstHintShown_ = false;
    bool hintShown_ = false;
    Games_Hint shownHint_;
    engine::Ref<engine::GameObject> hintTarget_;
    engine::Ref<engine::ParticleSystem> tapSparkle_;
};
