#include "games/Games_General.h"

#include <algorithm>
#include <cmath>

#include "app/DeveloperKeys.h"
#include "app/Loading_General.h"
#include "app/SceneChange.h"
#include "app/SceneArt.h"
#include "app/UsefulFeatures.h"
#include "app/Xy.h"
#include "audio/AudioController.h"
#include "games/Games_CompleteEffect.h"
#include "games/Games_GeneralItem.h"
#include "games/TutorialObject.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "games/ParticlePresets.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;


namespace {

// Falls back to the origin when there is no main camera, so the layout still gets a centre.
Vec3 CameraPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner()->Position() : Vec3{};
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------

void Games_General::Start() {
    // 1. The screen's images for every placeholder of the scene, and the scene comes out of the
    // cover it was reached through.
    SpriteTexturesController::ChangeAllTexturesInScene();
    SceneChange::Arrive(this);
    // 2. The level's music, faded up from silence.
    PlaySound();
    // 3. The game prepares its scene.
    OnInit();
    // 4. The home button.
    GenerateButtons();
    // 5. The dispatcher tells the game of its touches as long as the game lives.
    if (TouchableObjectController* d = Dispatcher()) d->SetHandler(this);
    // 6. The ghost hand of the hints, and the sparkle of a tap on nothing.
    if (!script_Tutorial) MakeHintHand();
    MakeTapSparkle();
    // 7. The first round.
    StartGame();
}

void Games_General::Update() {
    if (app::DeveloperKeys::Enabled() && Input::GetKeyDown(Key::Space)) GameComplete();
    UpdateHint();
}

// --- The hint --------------------------------------------------------------------------------

Games_Hint Games_General::NextUsefulMove() const { return {}; }

void Games_General::NoteUsefulMove() {
    ++usefulMoveCount_;
    sinceUsefulMove_ = 0.0f;
    // The child knows how: the first round's hint has done its work.
    firstHintShown_ = true;
}

// Every frame:
//   1. a press hides the hint: the child is trying;
//   2. the move of the moment, asked of the game; none hides the hint, once it has shown for
//      kHintMinShowSeconds (a falling piece passes through its moment quicker than a child sees);
//   3. a hint that has shown that long follows its move when it has gone elsewhere (a walking
//      target);
//   4. else one comes in the first round once its move has waited kFirstHintSeconds, and in any
//      round after kHintIdleSeconds without a useful move, once nobody has touched the screen
//      for kHintAfterTouchSeconds.
void Games_General::UpdateHint() {
    const float dt = Time::DeltaTime();
    sinceUsefulMove_ += dt;
    sinceTouch_ += dt;
    // 1.
    bool pressed = Input::GetMouseButtonDown(0);
    for (const Touch& t : Input::Touches()) pressed |= t.stage == TouchStage::Began;
    if (pressed) {
        sinceTouch_ = 0.0f;
        HideHint();
    }
    if (isGameComplete_) {
        HideHint();
        return;
    }
    // 2.
    if (hintShown_) hintShownFor_ += dt;
    const bool settled = !hintShown_ || hintShownFor_ >= kHintMinShowSeconds;
    const Games_Hint move = NextUsefulMove();
    if (!move.Any()) {
        moveAvailable_ = 0.0f;
        if (settled) HideHint();
        return;
    }
    moveAvailable_ += dt;
    // 3.
    if (hintShown_) {
        if (!settled) return;
        // A thing that falls or walks drifts from where the hand took it up; only a place that moved,
        // or a thing gone far, starts the hand again.
        const bool moved = (move.to - shownHint_.to).Length() > kHintDrift || (move.from - shownHint_.from).Length() > 4.0f * kHintDrift;
        if (move.kind != shownHint_.kind || moved) ShowHint(move);
        return;
    }
    // 4.
    const bool first = !firstHintShown_ && levelCompleteCount == 0 && moveAvailable_ >= kFirstHintSeconds;
    const bool idle = sinceUsefulMove_ >= kHintIdleSeconds && moveAvailable_ >= kFirstHintSeconds;
    if ((first || idle) && sinceTouch_ >= (first ? kFirstHintSeconds : kHintAfterTouchSeconds)) {
        firstHintShown_ = true;
        ShowHint(move);
    }
}

void Games_General::MakeHintHand() {
    // The pointing glove of the shared games atlas; its pivot is the fingertip.
    GameObject* hand = SceneArt::Sprite(AtlasNames::kGames, "hand", {0.0f, 0.0f, kHintZ});
    hand->SetName("HintHand");
    SpriteTexturesController::ChangeTextures(hand);
    auto* tutorial = hand->AddComponent<TutorialObject>();
    tutorial->selfSprite = hand->GetComponent<AtlasSprite>();
    hand->SetActive(false);
    script_Tutorial = tutorial;
}

void Games_General::ShowHint(const Games_Hint& hint) {
    TutorialObject* hand = script_Tutorial.Get();
    if (!hand) return;
    if (!hintTarget_) hintTarget_ = GameObject::Create("HintTarget", Owner());
    GameObject* target = hintTarget_.Get();
    // A drag glides from the thing to its place; a tap pokes at its place from a little below.
    const Vec3 from = hint.kind == Games_Hint::KIND::drag ? hint.from : hint.to + Vec3{kTapHintReach * 0.6f, -kTapHintReach, 0.0f};
    target->SetPosition({hint.to.x, hint.to.y, kHintZ});
    hand->Owner()->SetPosition({from.x, from.y, kHintZ});
    hand->Show(target);
    hintShown_ = true;
    hintShownFor_ = 0.0f;
    shownHint_ = hint;
}

void Games_General::HideHint() {
    if (!hintShown_) return;
    hintShown_ = false;
    if (TutorialObject* hand = script_Tutorial.Get()) hand->Hide();
}

void Games_General::PlaySound() {
    AudioController* audio = AudioController::Instance();
    if (music != MUSIC_TYPE::NONE) audio->PlayMusic(music);
    audio->SetVolume(MUSIC_TYPE::ALL, 0.0f);
    audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 1.0f, 0.0f);
}

void Games_General::GenerateButtons() {
    if (!prefab_ButtonsMainMenu) return;
    PopUp_Buttons* button = prefab_ButtonsMainMenu();
    if (!button) return;
    btnMainMenu = button;
    button->OnButtonClick = Guarded(this, [this](ButtonsMain* b) { OnBtnMainMenuUp(b); });
    // The home button answers its own touches; the game's touch areas keep clear of it.
    if (TouchableObjectController* d = Dispatcher()) d->keepClear = button->Owner()->GetComponent<Renderer>();
}

void Games_General::OnBtnMainMenuUp(ButtonsMain* button) {
    // The first press disables the button, so a second one before the scene goes does nothing.
    if (button) button->SetIsDisable(true);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
    // The scene change waits a quarter of a second after the bell starts.
    Invoke("OnLoadMainMenu", 0.25f, [this] { OnLoadMainMenu(); });
}

void Games_General::OnLoadMainMenu() { LoadLevel(GAMES_LEVEL::Menu); }

void Games_General::LoadLevel(GAMES_LEVEL level) {
    Loading_General::loadingLevel() = level;
    // The pictures go only once the cover hides them.
    SceneChange::Leave(this, [] {
        SpriteTexturesController::removeAllTextures();
        Engine::Current().Scenes().LoadScene(Loading_General::kSceneName);
    });
}

TouchableObjectController* Games_General::Dispatcher() const { return script_TouchableObjectController.Get(); }

// Handles whose tooth is gone are left out, so an index into the result need not fit list_Teeths.
// Each call builds a new vector, which stays valid while list_Teeths changes.
std::vector<Teeth_General*> Games_General::List_Teeths() const {
    std::vector<Teeth_General*> out;
    out.reserve(list_Teeths.size());
    for (const auto& t : list_Teeths) {
        if (Teeth_General* g = t.Get()) out.push_back(g);
    }
    return out;
}

std::vector<Games_GeneralItem*> Games_General::List_Items() const {
    std::vector<Games_GeneralItem*> out;
    out.reserve(list_Items.size());
    for (const auto& i : list_Items) {
        if (Games_GeneralItem* g = i.Get()) out.push_back(g);
    }
    return out;
}

// --- The round loop --------------------------------------------------------------------------

void Games_General::GameComplete() {
    // Celebrated once: a second space key, or the last round ending after a skip, adds nothing.
    if (isGameComplete_) return;
    isGameComplete_ = true;
    if (PopUp_Buttons* home = btnMainMenu.Get()) home->SetIsDisable(true);
    AudioController* audio = AudioController::Instance();
    const float laugh = audio->PlaySoundEffect(SOUND_TYPE::LAUGH);
    const float clapping = audio->PlaySoundEffect(SOUND_TYPE::CLAPPING, {.delay = laugh});
    if (Games_CompleteEffect* effect = script_CompleteEffect.Get()) effect->Launch();
    Cheer();
    // Long enough for the child to enjoy it: the fanfare, and never less than kCelebrationSeconds.
    Invoke("OnGameCompleteFadeIn", std::max(clapping, kCelebrationSeconds), [this] { OnGameCompleteFadeIn(); });
}

void Games_General::Cheer() {
    float delay = 0.0f;
    for (Teeth_General* t : CelebrationHeroes()) {
        const Ref<Teeth_Skin> skin = t->script_Teeth_Skin;
        for (const float at : {delay, delay + kCelebrationSeconds / 2.0f}) {
            Invoke("Cheer", at, [skin] {
                if (Teeth_Skin* s = skin.Get()) s->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
            });
        }
        delay += 0.2f;
    }
}

// The order of GAMES_LEVEL is the order of play: moving an enumerator changes which game follows
// which.
void Games_General::OnGameCompleteFadeIn() {
    // After the last level (Memory) this is COUNT, which the loading scene turns into the menu.
    LoadLevel(static_cast<GAMES_LEVEL>(static_cast<std::int32_t>(currentLevel) + 1));
}

void Games_General::OnTeethTouchActions(Teeth_General*, TouchStage) {}

// The empty hooks here let a game override only the steps it needs.
void Games_General::OnInit() {}

void Games_General::SetItemRndSkin() {}

void Games_General::SetTeethRndSkin(Teeth_General*) {}

int Games_General::GetTeethCount() {
    // {2, 3} at difficulty 0, one more at each step, {5, 6} from difficulty 3 on.
    const int step = std::clamp(levelDifficult, 0, 3);
    // The upper bound is excluded: levelDifficult 1 calls Range(3, 5), which gives 3 or 4. A
    // levelDifficult of 7 is clamped to 3 and calls Range(5, 7), which gives 5 or 6.
    return Random::Range(2 + step, 4 + step);
}

// The total of wrong answers starts again with each round, because OnRoundComplete judges the
// round by it; the consecutive count carries over. Items are not cleared here: RemoveItem
// schedules MoveAway only when none is left.
void Games_General::StartGame() {
    wrongAnswerTotalCount = 0;
    for (const auto& t : list_Teeths) {
        if (Teeth_General* g = t.Get()) GameObject::Destroy(g->Owner());
    }
    list_Teeths.clear();
    GenerateTeeth(GetTeethCount());
}

void Games_General::GenerateTeeth(int count) {
    if (!prefab_Teeth) {
        Log::Error("Games_General: the scene has no tooth template");
        return;
    }
    // One full view height above the camera's centre: with a view 768 high and the camera at 0, y
    // is 768, while the upper edge is at 384.
    const float y = CameraPosition().y + UsefulFeatures::CameraSize().y;
    for (int i = 0; i < count; ++i) {
        Teeth_General* tooth = prefab_Teeth();
        if (!tooth) continue;
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            skin->SetRndTeeth();
            skin->SetRndSex();
        }
        // Runs after the random tooth and sex, so the game has the last word on the look. The new
        // tooth is not in list_Teeths yet, so an override that reads the list sees just the teeth
        // made before it.
        SetTeethRndSkin(tooth);
        list_Teeths.emplace_back(tooth);
        // Far above the view until the layout places it.
        tooth->Owner()->SetPosition({0.0f, y, -1.0f});
    }
    Invoke("GenerateTeethPos", delayGenerateTeethPos, [this] { GenerateTeethPos(); });
}

// Positions and teeth both follow the order of List_Teeths, so equal indexes belong together. Show
// positions are set first, then hide positions, then the teeth are shown. The largest value that
// Show returns is the delay before the items come, so they wait for the slowest tooth.
void Games_General::GenerateTeethPos() {
    const std::vector<Vec3> positions = GetTeethStartShowPos();
    const std::vector<Teeth_General*> teeth = List_Teeths();
    for (std::size_t i = 0; i < teeth.size() && i < positions.size(); ++i) teeth[i]->SetShowPos(positions[i]);
    GetTeethStartHidePos();
    float longest = 0.0f;
    for (Teeth_General* t : teeth) longest = std::max(longest, t->Show());
    Invoke("TeethStartPosComplete", longest, [this] { TeethStartPosComplete(); });
}

void Games_General::TeethStartPosComplete() { GenerateItem(); }

// SetItemRndSkin comes before ShowItems, which reads each item's Size to lay out the row. A game
// without an item template gets no items and has to end its rounds by another way than RemoveItem.
void Games_General::GenerateItem() {
    if (!prefab_Item) return;
    CreateItems();
    SetItemRndSkin();
    ShowItems();
}

void Games_General::CreateItems() {
    TouchableObjectController* d = Dispatcher();
    for (std::size_t i = 0; i < List_Teeths().size(); ++i) {
        Games_GeneralItem* item = prefab_Item();
        if (!item) continue;
        list_Items.emplace_back(item);
        if (d) d->AddWatchObject(item->Owner(), {.part = item, .moving = true});
    }
}

void Games_General::ShowItems() {
    // One row below the teeth, centred, with equal gaps (negative when the items are wider
    // together than the screen, so they overlap); they rise one after another from left to
    // right, in an order that does not follow the teeth.
    const std::vector<Games_GeneralItem*> items = List_Items();
    const std::vector<Teeth_General*> teeth = List_Teeths();
    if (items.empty()) return;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    float sum = 0.0f;
    for (const Games_GeneralItem* item : items) sum += item->LayoutSize().x;
    const float n = static_cast<float>(items.size());
    const float gap = (screen.x - sum) / (n + 1.0f);
    float x = cam.x - (sum + gap * (n - 1.0f)) / 2.0f;
    const float firstY = teeth.empty() ? cam.y : teeth.front()->Owner()->Position().y;
    const float y = (firstY - screen.y / 2.0f) / 2.0f;

    std::vector<Games_GeneralItem*> left = items;
    for (int e = 0; !left.empty(); ++e) {
        const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())));
        Games_GeneralItem* item = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        const Vec2 size = item->LayoutSize();
        const Vec2 offset = item->LayoutOffset();
        x += size.x / 2.0f;
        item->SetShowPos({x - offset.x, y - offset.y, -1.0f});
        item->SetHidePosAndMove({x - offset.x, cam.y - screen.y / 2.0f - size.y / 2.0f - offset.y, 0.0f});
        item->Show(0.75f, static_cast<float>(e) * 0.15f, true);
        x += size.x / 2.0f + gap;
    }
}

void Games_General::MoveAway() {
    // The last round's teeth are the heroes of the celebration: they stay on stage to cheer.
    if (levelCompleteCount + 1 >= MAX_ROUND_COUNT) {
        Invoke("OnRoundComplete", 0.15f, [this] { OnRoundComplete(); });
        return;
    }
    const std::vector<Teeth_General*> teeth = List_Teeths();
    float longest = 0.0f;
    for (Teeth_General* t : teeth) {
        t->GenerateHidePos(teeth);
        longest = std::max(longest, t->Hide());
    }
    Invoke("OnRoundComplete", longest + 0.15f, [this] { OnRoundComplete(); });
}

void Games_General::OnRoundComplete() {
    // After a skip the celebration is already running, and a round end still pending must not
    // start new teeth.
    if (isGameComplete_) return;
    ++levelCompleteCount;
    // The next round gets harder only if this one stayed below the limit of wrong answers.
    // levelDifficult may grow past 3, but GetTeethCount clamps it.
    if (wrongAnswerTotalCount < MAX_WRONG_ANSWER_TOTAL_COUNT) ++levelDifficult;
    // The count was raised above, so the game ends after exactly MAX_ROUND_COUNT completed rounds.
    if (levelCompleteCount < MAX_ROUND_COUNT) {
        StartGame();
    } else {
        GameComplete();
    }
}

// --- Answers, teeth and items ------------------------------------------------------------------

void Games_General::OnWrongAnswer(Teeth_General* tooth) {
    // Both counts rise even when there is no tooth or skin to show the answer.
    ++wrongAnswerConsecutiveCount;
    ++wrongAnswerTotalCount;
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    // The limit itself still gives sad: if it were 3, the fourth wrong answer in a row would be
    // the first to give agly. OnRightAnswer starts the row again.
    skin->SetCurrentEmotion(wrongAnswerConsecutiveCount > MAX_WRONG_ANSWER_CONSECUTIVE_COUNT ? Teeth_Skin::EMOTION_TYPE::agly
                                                                                             : Teeth_Skin::EMOTION_TYPE::sad);
}

void Games_General::OnRightAnswer() {
    wrongAnswerConsecutiveCount = 0;
    NoteUsefulMove();
}

Vec3 Games_General::TeethCentre(const Teeth_General* tooth) {
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    if (anim) return anim->WorldBounds().center;
    return tooth ? tooth->Owner()->Position() : Vec3{};
}

float Games_General::DistanceToPicture(const Teeth_General* tooth, const Vec3& pos) {
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    if (!anim) return 1e30f;
    const Bounds b = anim->WorldBounds();
    const float dx = std::max(0.0f, std::fabs(pos.x - b.center.x) - b.extents.x);
    const float dy = std::max(0.0f, std::fabs(pos.y - b.center.y) - b.extents.y);
    return std::sqrt(dx * dx + dy * dy);
}

bool Games_General::AtShowPlace(const Games_GeneralItem* item) {
    if (!item || !item->Owner()->ActiveInHierarchy()) return false;
    const Vec3 p = item->Owner()->Position();
    return std::fabs(p.x - item->ShowPos().x) < 0.5f && std::fabs(p.y - item->ShowPos().y) < 0.5f;
}

bool Games_General::Standing(const Teeth_General* tooth) {
    const Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr;
    return action && action->CurrentAction() != Teeth_Action::ACTION_TYPE::move;
}

// Measured from the world bounds, so the owner's scale is already in it. A tooth without skin or
// animation counts as zero in size and takes no room in the layout.
Vec2 Games_General::TeethSize(const Teeth_General* tooth) {
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    if (!anim) return {};
    const Vec3 s = anim->WorldBounds().Size();
    return {s.x, s.y};
}

namespace {
// A missing tooth, skin or animation contains nothing, so callers need no checks of their own.
bool Contains(const Teeth_General* t, const Vec3& pos) {
    const Teeth_Skin* skin = t ? t->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    return anim && TouchableObjectController::MeshContains(anim->WorldBounds(), pos);
}
}  // namespace

// Asked at every step of a drag: it walks the round's handles and builds no list.
Teeth_General* Games_General::CheckTeethPosition(const Vec3& pos) const {
    // Where the bounds of two teeth overlap, the one earlier in list_Teeths is found.
    for (const Ref<Teeth_General>& ref : list_Teeths) {
        if (Teeth_General* t = ref.Get(); Contains(t, pos)) return t;
    }
    return nullptr;
}

// The same test for a list chosen by the caller; null entries are skipped.
Teeth_General* Games_General::CheckTeethPosition(const Vec3& pos, const std::vector<Teeth_General*>& list) {
    for (Teeth_General* t : list) {
        if (Contains(t, pos)) return t;
    }
    return nullptr;
}

// Leaves at most the given tooth open, and null closes every open mouth. Calls are made only on a
// change of action, so repeating this at each step of a drag does not start the opening again.
void Games_General::MouthOpenClose(Teeth_General* tooth) {
    for (const Ref<Teeth_General>& ref : list_Teeths) {
        Teeth_General* t = ref.Get();
        if (!t || t == tooth) continue;
        Teeth_Action* action = t->script_Teeth_Action.Get();
        // Only a mouth held open is closed; a tooth that is eating goes on.
        if (action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open) action->MouthClose();
    }
    Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr;
    if (action && action->CurrentAction() != Teeth_Action::ACTION_TYPE::mouth_open) action->MouthOpen();
}

void Games_General::CheckTeathTouchDown(const TouchEvent& event) {
    // A copy: the reaction may change what the dispatcher holds.
    const std::vector<TouchableObjectController::Record> touched(event.hits.begin(), event.hits.end());
    for (const auto& record : touched) {
        if (auto* tooth = dynamic_cast<Teeth_General*>(record->SelfComponent())) {
            OnTeathTouchDown(tooth);
            return;
        }
    }
}

void Games_General::OnTeathTouchDown(Teeth_General* tooth) {
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    // A happy tooth keeps its mood. A laughing one is not excluded, so it can be touched again.
    if (!skin || skin->CurrentEmotion() == Teeth_Skin::EMOTION_TYPE::happy) return;
    // Range gives 0 to 99, and 50 of these 100 values are at least 50, so both clips are equally
    // likely.
    const char* clip = Random::Range(0, 100) >= 50 ? TeethRigNames::kStaySad : TeethRigNames::kStayHappyWithoutJump;
    LimbwiseController::PlayAnimation(skin->selfAnim.Get(), clip);
    skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::laugh);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::LAUGH);
}

void Games_General::AddTeethToWatch() {
    TouchableObjectController* d = Dispatcher();
    if (!d) return;
    for (Teeth_General* t : List_Teeths()) d->AddWatchObject(t->Owner(), {.part = t, .by = touchType::touchTestBy_skinnedmesh});
}

// Works from the current list, so call it before StartGame clears the teeth; afterwards it no
// longer finds them.
void Games_General::RemoveTeethFromWatch() {
    TouchableObjectController* d = Dispatcher();
    if (!d) return;
    for (Teeth_General* t : List_Teeths()) d->RemoveWatchObject(t->Owner());
}

void Games_General::RemoveItem(Games_GeneralItem* item) {
    const auto at = std::find_if(list_Items.begin(), list_Items.end(), [item](const Ref<Games_GeneralItem>& r) { return r.Get() == item; });
    if (at == list_Items.end()) return;
    list_Items.erase(at);
    NoteUsefulMove();
    if (TouchableObjectController* d = Dispatcher(); d && item) d->RemoveWatchObject(item->Owner());
    if (List_Items().empty()) Invoke("MoveAway", 3.0f, [this] { MoveAway(); });
}

// --- Touch defaults --------------------------------------------------------------------------

void Games_General::OnTouchDown(const TouchEvent& event) {
    // Anything else still sliding in (a falling piece, a tool) stops where the finger caught it. An
    // item was stopped already (TakeArrivingItems), and its lift must go on.
    const WatchTouchableObjects* r = event.FirstHeld();
    if (!r || event.Held<Games_GeneralItem>()) return;
    if (GameObject* o = r->SelfObj()) Tween::Stop(o);
}

void Games_General::TakeArrivingItems(const TouchEvent& event) {
    // Before the game's own handler, so no game can forget it: an eager child grabs an item while it
    // still rises into its place, and the rise must not pull it away from under the finger.
    // Taking something up is no answer yet, but the child is at work: no idle hint now.
    if (!event.held.empty()) sinceUsefulMove_ = 0.0f;
    bool lifted = false;
    for (const TouchableObjectController::Record& r : event.hits) {
        auto* item = dynamic_cast<Games_GeneralItem*>(r->SelfComponent());
        if (!item || !r->IsMoving()) continue;
        const Vec3 p = item->Owner()->Position();
        if (p.x != item->ShowPos().x || p.y != item->ShowPos().y) Tween::Stop(item->Owner());
        lifted |= item->Lift();
    }
    // A soft pop: the child hears that the thing is held.
    if (lifted) AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE, {.volume = kPopVolume});
}

void Games_General::SettleReleasedItems(const TouchEvent& event) {
    for (const TouchableObjectController::Record& r : event.released) {
        if (auto* item = dynamic_cast<Games_GeneralItem*>(r->SelfComponent())) item->Settle();
    }
}

void Games_General::MakeTapSparkle() {
    GameObject* o = GameObject::Create("TapSparkle", Owner());
    auto* ps = o->AddComponent<ParticleSystem>();
    ParticlePresets::Pop(*ps, {1.0f, 0.92f, 0.55f, 1.0f});
    // Smaller and fewer than a microbe's pop: an answer to a touch, not an event.
    ps->ClearBursts();
    ps->AddBurst(0.0f, 9);
    ps->SetStartSize({12.0f, 26.0f});
    ps->SetStartSpeed({110.0f, 240.0f});
    o->SetActive(false);
    tapSparkle_ = ps;
}

void Games_General::OnTouchNothing(const Vec3& world) {
    if (isGameComplete_) return;
    if (ParticleSystem* ps = tapSparkle_.Get()) {
        ps->Owner()->SetPosition({world.x, world.y, kHintZ + 1.0f});
        ps->Owner()->SetActive(true);
        ps->Stop(true);
        ps->Play();
    }
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE, {.volume = kTapVolume});
}

void Games_General::OnTouchUp(const TouchEvent&) {}

void Games_General::OnTouchUpOutside(const TouchEvent& event) {
    // The finger went away without letting go over anything (the system took it, or it left what it
    // dragged behind): a dragged item goes back to its place, where a finger can take it again, and
    // no mouth waits for it any more.
    bool returned = false;
    for (const TouchableObjectController::Record& r : event.released) {
        auto* item = dynamic_cast<Games_GeneralItem*>(r->SelfComponent());
        if (!item || !r->IsMoving()) continue;
        item->ReturnToShowPos();
        returned = true;
    }
    if (returned) MouthOpenClose(nullptr);
}

void Games_General::OnMoveObject(const TouchEvent&) {}

Vec3 Games_General::OnMoveObjectToPosition(const TouchEvent&, Vec3 position) { return position; }

void Games_General::OnTouch(const TouchEvent& event) {
    switch (event.kind) {
        case TouchEvent::Kind::press:
            TakeArrivingItems(event);
            OnTouchDown(event);
            return;
        case TouchEvent::Kind::release:
            SettleReleasedItems(event);
            OnTouchUp(event);
            return;
        case TouchEvent::Kind::releaseOutside:
            SettleReleasedItems(event);
            OnTouchUpOutside(event);
            return;
        case TouchEvent::Kind::drag: OnMoveObject(event); return;
        case TouchEvent::Kind::nothing: OnTouchNothing(event.world); return;
    }
}

Vec3 Games_General::DragTo(const TouchEvent& event, Vec3 to) { return OnMoveObjectToPosition(event, to); }

// --- The grid layout -------------------------------------------------------------------------

std::vector<int> Games_General::GetTeethGrid() const {
    const int n = static_cast<int>(List_Teeths().size());
    // The rows always add up to n. No teeth give one row of 0, and ten or more share a single row.
    // Between these, 7 teeth give {3, 1, 3}, for example.
    if (teethFillType == TEETH_FILL_TYPE::line || n <= 2 || n >= 10) return {n};
    switch (n) {
        case 3: return {2, 1};
        case 4: return {2, 2};
        case 5: return {3, 2};
        case 6: return {3, 3};
        case 7: return {3, 1, 3};
        case 8: return {3, 2, 3};
        default: return {3, 3, 3};
    }
}

Vec2 Games_General::GetMaxAreaSize(Vec2 margin) const {
    // In a view 768 high with a margin of 10, fill may use 768 - 20 = 748 units of height, the
    // other types (256 - 10) * 2 = 492.
    const Vec2 screen = UsefulFeatures::CameraSize();
    const float height = teethFillType == TEETH_FILL_TYPE::fill ? screen.y - 2.0f * margin.y : (screen.y / 3.0f - margin.y) * 2.0f;
    return {screen.x - 2.0f * margin.x, height};
}

std::vector<Vec2> Games_General::GetTeethGridSize(float scale, Vec2 gap) const {
    // Teeth are dealt to the rows in list order; next runs on from row to row. The gap is added as
    // given, not scaled, so the caller passes it already scaled. Two teeth 200 wide at scale 0.5
    // with a gap of 10 make a row of 210, as high as its taller tooth.
    const std::vector<Teeth_General*> teeth = List_Teeths();
    std::vector<Vec2> rows;
    std::size_t next = 0;
    for (int count : GetTeethGrid()) {
        Vec2 row{0.0f, 0.0f};
        for (int i = 0; i < count && next < teeth.size(); ++i, ++next) {
            const Vec2 size = TeethSize(teeth[next]);
            if (i > 0) row.x += gap.x;
            row.x += size.x * scale;
            row.y = std::max(row.y, size.y * scale);
        }
        rows.push_back(row);
    }
    return rows;
}

Vec2 Games_General::GetTeethsAreaSize(float scale, Vec2 gap) const {
    if (List_Teeths().empty()) return {0.0f, 0.0f};
    Vec2 area{0.0f, 0.0f};
    const std::vector<Vec2> rows = GetTeethGridSize(scale, gap);
    // As wide as the widest row, as high as all rows with the gaps between them: rows of 100 and
    // 80 with a gap of 10 give 190.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        area.x = std::max(area.x, rows[r].x);
        area.y += rows[r].y + (r > 0 ? gap.y : 0.0f);
    }
    return area;
}

// More than a query: it scales the teeth and stores CUR_OFFSET, so call it once for each new set
// of teeth. A second call would measure teeth already scaled and might shrink them again.
std::vector<Vec3> Games_General::GetTeethStartShowPos() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    std::vector<Vec3> positions;
    if (teeth.empty()) return positions;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();

    // 1. The area the teeth may use, with a quarter of the gap kept free at the edges.
    const Vec2 maxArea = GetMaxAreaSize({OFFSET.x * 0.25f, OFFSET.y * 0.25f});
    // 2. The largest scale, in steps of 0.05 from 1 down, at which the grid fits.
    float s = 1.05f;
    Vec2 gap;
    Vec2 area;
    do {
        // The first pass tries scale 1. In a view 1024 wide with OFFSET.x 40, 1004 units are free:
        // a single row of three teeth, each 400 wide, needs 1280 at scale 1 and 1024 at 0.8, and
        // fits at 0.75 with 960. The test on s ends the loop if no size fits.
        s -= 0.05f;
        gap = {OFFSET.x * s, OFFSET.y * s};
        area = GetTeethsAreaSize(s, gap);
    } while (!(area.x <= maxArea.x && area.y <= maxArea.y) && s > 0.0f);
    // 3. New teeth come from the template each round, so the scales do not accumulate.
    for (Teeth_General* t : teeth) {
        const Vec3 l = t->Owner()->LocalScale();
        t->Owner()->SetLocalScale({l.x * s, l.y * s, l.z * s});
        // The tooth is told its resulting scale, not the factor s.
        t->SetScaleTeeth(t->Owner()->LocalScale());
    }
    // 4. The height of the first row.
    float y = teethFillType == TEETH_FILL_TYPE::line ? cam.y + (screen.y / 3.0f - area.y) * 0.5f : cam.y + maxArea.y * 0.5f;
    // 5. The rows measured again at the new scale.
    const std::vector<Vec2> rows = GetTeethGridSize(1.0f, gap);
    // GetTeethGridSize measures one row for each entry of this grid, so the same r serves both.
    const std::vector<int> grid = GetTeethGrid();
    // 6. Row by row, left to right; each tooth a little nearer the camera than the one before.
    std::size_t next = 0;
    float z = -1.0f;
    for (std::size_t r = 0; r < rows.size() && r < grid.size(); ++r) {
        // In fill, y becomes the lower edge of the row. With maxArea.y 700 and rows of 200 and 180
        // with a gap of 20, y starts at 350, then goes to 150 and to 150 - 20 - 180 = -50. A
        // single row is centred on the camera instead: 200 high, it starts at -100.
        if (teethFillType == TEETH_FILL_TYPE::fill) y = rows.size() == 1 ? cam.y - rows[r].y * 0.5f : y - rows[r].y;
        float x = cam.x - rows[r].x * 0.5f;
        for (int i = 0; i < grid[r] && next < teeth.size(); ++i, ++next) {
            // Read after scaling, so it agrees with the row's width. Two teeth 200 wide with a gap
            // of 20 make a row of 420, which starts at -210 and puts them at -110 and 110.
            const float w = TeethSize(teeth[next]).x;
            x += w * 0.5f;
            positions.push_back({x, y, z});
            x += w * 0.5f + gap.x;
            z -= 0.1f;
        }
        y -= gap.y;
    }
    // 7. The gaps used, for games that place things between the teeth.
    CUR_OFFSET = gap;
    return positions;
}

// Each tooth gets the whole list along with the flag true, which MoveAway leaves out when the
// teeth depart.
void Games_General::GetTeethStartHidePos() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    for (Teeth_General* t : teeth) t->GenerateHidePos(teeth, true);
}

// --- State -----------------------------------------------------------------------------------

void Games_General::DescribeState(State& out) const {
    out.emplace_back("currentLevel", Loading_General::GamesLevelToString(currentLevel));
    out.emplace_back("levelDifficult", std::to_string(levelDifficult));
    out.emplace_back("levelCompleteCount", std::to_string(levelCompleteCount));
    out.emplace_back("MAX_ROUND_COUNT", std::to_string(MAX_ROUND_COUNT));
    out.emplace_back("wrongAnswerConsecutiveCount", std::to_string(wrongAnswerConsecutiveCount));
    out.emplace_back("wrongAnswerTotalCount", std::to_string(wrongAnswerTotalCount));
    out.emplace_back("isGameComplete", isGameComplete_ ? "true" : "false");
}

// The round's teeth and items: where they stand and rest, how large they are drawn, what they wear
// and do.
void Games_General::DescribeValues(StateValue& out) const {
    // What the ghost hand shows, as a child sees it: a thing to drag there, or a place to tap.
    StateValue& hint = out.Set("hint", StateValue::Record());
    hint.Set("shown", hintShown_);
    if (hintShown_) {
        hint.Set("kind", shownHint_.kind == Games_Hint::KIND::drag ? "drag" : "tap");
        hint.Set("from", Xy(shownHint_.from));
        hint.Set("to", Xy(shownHint_.to));
    }
    StateValue& teeth = out.Set("teeth", StateValue::List());
    for (const Teeth_General* t : List_Teeths()) {
        const Teeth_Skin* skin = t->script_Teeth_Skin.Get();
        const Teeth_Action* action = t->script_Teeth_Action.Get();
        const Vec2 size = TeethSize(t);
        const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
        const Vec3 centre = anim ? anim->WorldBounds().center : t->Owner()->Position();
        StateValue& entry = teeth.Append(StateValue::Record());
        entry.Set("path", t->Owner()->Path());
        entry.Set("look", SkinTypeStruct(t).Words());
        entry.Set("position", Xy(t->Owner()->Position()));
        entry.Set("center", Xy(centre));
        entry.Set("size", Xy(size));
        entry.Set("showPos", Xy(t->ShowPos()));
        entry.Set("emotion", skin ? Teeth_Skin::EmotionName(skin->CurrentEmotion()) : "none");
        entry.Set("action", action ? Teeth_Action::ActionName(action->CurrentAction()) : "none");
    }
    StateValue& items = out.Set("items", StateValue::List());
    for (const Games_GeneralItem* i : List_Items()) {
        StateValue& entry = items.Append(StateValue::Record());
        entry.Set("path", i->Owner()->Path());
        entry.Set("position", Xy(i->Owner()->Position()));
        entry.Set("showPos", Xy(i->ShowPos()));
        entry.Set("size", Xy(i->Size()));
        if (const auto* inspectable = dynamic_cast<const Inspectable*>(i)) {
            State own;
            inspectable->DescribeState(own);
            for (const auto& [k, v] : own) entry.Set(k, v);
        }
    }
}
