/*
 * Drives the shared round logic of the games frame by frame in simulated time and checks what it
 * leaves behind: difficulty, emotions, layout positions, sounds and the next scene. Most cases
 * build a ProbeGame through the FrameTest fixture, set its fields before the first frame, then
 * step frames or call its hooks directly and read its public state. PlayRound plays a whole round
 * for the cases about progress, while others lay out teeth or cards by hand. Later cases check
 * helper components on bare objects: the particle effect, the fall, the pointing hand and the
 * textured planes, whose pictures are written to disk first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/ConfigMain.h"
#include "app/Loading_General.h"
#include "games/BgPlaneTextureController.h"
#include "games/FallDownObject.h"
#include "games/FrameFixture.h"
#include "games/Games_CompleteEffect.h"
#include "games/PlaneTextureController.h"
#include "games/TutorialObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Plane.h"
#include "platform/render/PngWriter.h"
#include "platform/storage/Resources.h"

using namespace engine;
using gamestest::FrameTest;
using gamestest::ProbeGame;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

// Plays one round like a child who gives `wrong` wrong answers and then feeds every item; returns
// the round's tooth count, or -1 when the round did not come to its items.
int PlayRound(FrameTest& t, ProbeGame* g, int wrong, const std::function<bool(const std::function<bool()>&, float)>& until) {
    // Read before anything is fed, because the end of the round is recognised below by this
    // counter having gone up by one.
    const int done = g->levelCompleteCount;
    // Items can appear after the teeth, so a non-empty list is not enough: the round is ready only
    // when there is one item for each tooth.
    if (!until([g] { return !g->List_Items().empty() && g->List_Items().size() == g->List_Teeths().size(); }, 20.0f)) return -1;
    const int teeth = static_cast<int>(g->List_Teeths().size());
    for (int i = 0; i < wrong; ++i) g->OnWrongAnswer(g->List_Teeths().front());
    // Removing the items directly ends the round without any drag, and it leaves the wrong-answer
    // streak as it was.
    for (Games_GeneralItem* item : g->List_Items()) g->RemoveItem(item);
    if (!until([g, done] { return g->levelCompleteCount == done + 1; }, 20.0f)) return -1;
    (void)t;
    // The count was taken at the start, since by now List_Teeths() may already hold the teeth of
    // the next round.
    return teeth;
}

}  // namespace

class GamesFrameTest : public FrameTest {
protected:
    // StepUntil is a protected member of the fixture and PlayRound a free function, so the
    // stepping is handed over as a callable that captures this.
    std::function<bool(const std::function<bool()>&, float)> Until() {
        return [this](const std::function<bool()>& f, float s) { return StepUntil(f, s); };
    }
};

TEST_F(GamesFrameTest, AChildWhoNeverErrsMeetsMoreTeethEveryRoundAndFourRoundsLeadToTheNextLevel) {
    // The level to load is shared state that outlives a case; clearing it makes the check for
    // Clean at the end prove that this run wrote it.
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    ProbeGame* g = MakeGame();
    StepFrames(1);
    // The least number of teeth per round; one more is also accepted. Round 1 may have 2 or 3
    // teeth, round 4 may have 5 or 6.
    const int lower[] = {2, 3, 4, 5};
    for (int round = 0; round < 4; ++round) {
        const int teeth = PlayRound(*this, g, 0, Until());
        // This also catches the -1 of a round that never came to its items or never ended, and
        // stops the case there.
        ASSERT_GE(teeth, lower[round]) << "round " << round + 1;
        EXPECT_LE(teeth, lower[round] + 1) << "round " << round + 1;
    }
    EXPECT_EQ(g->levelDifficult, 4);
    EXPECT_EQ(g->moveAways, 4) << "every delayed MoveAway reached the game's own override";
    EXPECT_EQ(g->roundsComplete, 4);
    EXPECT_TRUE(g->IsGameComplete());
    EXPECT_GT(Playing(SOUND_TYPE::LAUGH), 0);
    // The scene changes some time after the last round, so it is waited for, up to 300 frames.
    // Clean is expected because MakeGame starts on FindItem.
    ASSERT_TRUE(StepUntil([this] { return Eng().Scenes().ActiveSceneName() == "Loading"; }, 5.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Clean);
}

TEST_F(GamesFrameTest, ThreeWrongAnswersInARoundKeepTheDifficultyAndTwoRaiseIt) {
    struct Case {
        int wrong;
        int difficulty;
    };
    // 2 and 3 sit on either side of the limit: two mistakes still raise the difficulty to 1, three
    // leave it at 0. The values 0 and 5 check that it holds further out.
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{3, 0}, Case{5, 0}}) {
        ProbeGame* g = MakeGame();
        StepFrames(1);
        ASSERT_GT(PlayRound(*this, g, c.wrong, Until()), 0);
        EXPECT_EQ(g->levelDifficult, c.difficulty) << c.wrong << " wrong answers";
        EXPECT_EQ(g->wrongAnswerTotalCount, 0) << "the next round starts from 0";
        EXPECT_EQ(g->wrongAnswerConsecutiveCount, c.wrong) << "the streak goes on across rounds";
        // These are the teeth of the second round. After 2 mistakes the difficulty is 1, so 3 or 4
        // teeth are expected; after 3 it is 0, so 2 or 3.
        const int n = static_cast<int>(g->List_Teeths().size());
        EXPECT_GE(n, 2 + c.difficulty);
        EXPECT_LE(n, 3 + c.difficulty);
        // Each case needs a game with fresh counters and no teeth left over. The loop below still
        // reads g after this call, so it depends on the object living until the frame is stepped.
        GameObject::Destroy(g->Owner());
        for (Teeth_General* t : g->List_Teeths()) GameObject::Destroy(t->Owner());
        StepFrames(1);
    }
}

TEST_F(GamesFrameTest, TheFourthWrongAnswerInARowGrimacesAndARightOneEndsTheStreak) {
    // No frame is stepped in this case, so the game starts no rounds and the hooks called here are
    // the only source of answers.
    ProbeGame* g = MakeGame(false);
    Teeth_General* tooth = MakeTooth();
    const EMOTION expected[] = {EMOTION::sad, EMOTION::sad, EMOTION::sad, EMOTION::agly, EMOTION::agly};
    for (EMOTION e : expected) {
        g->OnWrongAnswer(tooth);
        EXPECT_EQ(Skin(tooth)->CurrentEmotion(), e) << "after " << g->wrongAnswerConsecutiveCount << " in a row";
    }
    g->OnRightAnswer();
    g->OnWrongAnswer(tooth);
    EXPECT_EQ(Skin(tooth)->CurrentEmotion(), EMOTION::sad);
    // Five mistakes before the right answer and one after it: a right answer clears the streak but
    // not the total.
    EXPECT_EQ(g->wrongAnswerTotalCount, 6);
}

TEST_F(GamesFrameTest, CompletingALevelLoadsTheNextOneAndMemoryLeadsToCount) {
    struct Case {
        GAMES_LEVEL level;
        GAMES_LEVEL next;
    };
    for (const Case c : {Case{GAMES_LEVEL::FindItem, GAMES_LEVEL::Clean}, Case{GAMES_LEVEL::ExtraItem, GAMES_LEVEL::Image},
                         Case{GAMES_LEVEL::Memory, GAMES_LEVEL::COUNT}}) {
        // Loading an empty scene clears away the previous case's objects and its "Loading" scene,
        // and gives the checks below a name that shows the game has not moved on yet.
        Eng().Scenes().Register("Blank", [] {}, 0.0f);
        Eng().Scenes().LoadScene("Blank");
        StepFrames(1);
        ProbeGame* g = MakeGame(false);
        g->currentLevel = c.level;
        g->prefab_Teeth = nullptr;  // no rounds: only the completion is under test
        g->script_TouchableObjectController = nullptr;  // the first case's went with its scene
        StepFrames(1);
        // Counted as a baseline, so that the second GameComplete() would show up as a second
        // laugh.
        const int laughs = Playing(SOUND_TYPE::LAUGH);
        g->GameComplete();
        g->GameComplete();  // celebrated once
        EXPECT_EQ(Playing(SOUND_TYPE::LAUGH), laughs + 1);
        // The celebration lasts as long as the fanfare, and never less than kCelebrationSeconds.
        StepSeconds(Games_General::kCelebrationSeconds - 0.1f);
        EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "Blank") << "still celebrating";
        // The wait begins 0.1 s before kCelebrationSeconds is over, so the scene has to change
        // within about 0.9 s after it.
        ASSERT_TRUE(StepUntil([this] { return Eng().Scenes().ActiveSceneName() == "Loading"; }, 1.0f));
        EXPECT_EQ(Loading_General::loadingLevel(), c.next);
    }
}

TEST_F(GamesFrameTest, TheCompleteEffectSwitchesOnEveryParticleSystemBelowIt) {
    GameObject* root = GameObject::Create("Effect");
    auto* effect = root->AddComponent<Games_CompleteEffect>();
    GameObject* a = GameObject::Create("a", root);
    a->AddComponent<ParticleSystem>();
    // Both systems are switched off before the first frame, and b sits one level deeper than a, so
    // the search must take in inactive objects and go below the direct children.
    a->SetActive(false);
    GameObject* b = GameObject::Create("b", GameObject::Create("group", root));
    b->AddComponent<ParticleSystem>();
    b->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(effect->ParticleSystemArr.size(), 2u);
    effect->Launch();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(GamesFrameTest, TheTickleMakesAnyToothButAHappyOneLaugh) {
    ProbeGame* g = MakeGame(false);
    Teeth_General* tooth = MakeTooth();
    for (EMOTION before : {EMOTION::normal, EMOTION::sad, EMOTION::agly, EMOTION::think}) {
        Skin(tooth)->SetCurrentEmotion(before);
        // No frames pass between the emotions, so earlier laughs may still be playing; the count
        // is taken anew and only the increase is checked.
        const int laughs = Playing(SOUND_TYPE::LAUGH);
        g->OnTeathTouchDown(tooth);
        EXPECT_EQ(Skin(tooth)->CurrentEmotion(), EMOTION::laugh);
        EXPECT_EQ(Playing(SOUND_TYPE::LAUGH), laughs + 1);
    }
    Skin(tooth)->SetCurrentEmotion(EMOTION::happy);
    const int laughs = Playing(SOUND_TYPE::LAUGH);
    g->OnTeathTouchDown(tooth);
    EXPECT_EQ(Skin(tooth)->CurrentEmotion(), EMOTION::happy);
    EXPECT_EQ(Playing(SOUND_TYPE::LAUGH), laughs);
}

TEST_F(GamesFrameTest, TheMouthOfExactlyTheToothUnderTheItemIsOpen) {
    ProbeGame* g = MakeGame(false);
    Teeth_General* a = MakeTooth({-200, 0, 0});
    Teeth_General* b = MakeTooth({200, 0, 0});
    // The game looks for teeth in this list, so teeth made by hand have to be entered in it.
    g->list_Teeths = {a, b};
    g->MouthOpenClose(a);
    EXPECT_EQ(Action(a)->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open);
    g->MouthOpenClose(b);
    EXPECT_EQ(Action(a)->CurrentAction(), Teeth_Action::ACTION_TYPE::none);
    EXPECT_EQ(Action(b)->CurrentAction(), Teeth_Action::ACTION_TYPE::mouth_open);
    g->MouthOpenClose(nullptr);
    EXPECT_EQ(Action(b)->CurrentAction(), Teeth_Action::ACTION_TYPE::none);
    // With teeth 150 wide, b covers x from 125 to 275 and a covers -275 to -125, so x = 200 hits b
    // and x = 0 falls in the gap. A tooth's position is at its foot, so y = 100 is about half its
    // height.
    EXPECT_EQ(g->CheckTeethPosition({200, 100, 0}), b);
    EXPECT_EQ(g->CheckTeethPosition({0, 100, 0}), nullptr) << "between the two";
}

TEST_F(GamesFrameTest, ItemsWiderTogetherThanTheScreenOverlapInACentredRowAndRiseFromBelow) {
    ProbeGame* g = MakeGame(false);
    // Without rounds the list holds only the six cards added below.
    g->startRounds = false;
    StepFrames(1);
    for (int i = 0; i < 6; ++i) g->list_Items.emplace_back(MakeCard({400, 100}));
    StepFrames(1);
    g->ShowItems();
    const Vec2 screen = UsefulFeatures::CameraSize();
    std::vector<float> xs;
    for (Games_GeneralItem* item : g->List_Items()) {
        xs.push_back(item->ShowPos().x);
        // Half the card's height of 100 is 50, so its upper edge just touches the bottom of the
        // screen while it waits.
        EXPECT_NEAR(item->Owner()->Position().y, -screen.y / 2.0f - 50.0f, 0.01f) << "waits below the bottom edge";
        EXPECT_EQ(item->ShowPos().z, -1.0f);
    }
    // The order in which items are given their places is not part of the check, so the positions
    // are sorted before neighbours are compared.
    std::sort(xs.begin(), xs.end());
    // Six cards of 400 take 2400 units, and the rest is shared by seven gaps: five between cards
    // and one at each end. On a screen 1024 wide, for example, the gap would be about -196.6 and
    // neighbours would stand about 203.4 apart.
    const float gap = (screen.x - 2400.0f) / 7.0f;
    ASSERT_LT(gap, 0.0f);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 400.0f + gap, 0.01f);
    EXPECT_NEAR(xs.front() + xs.back(), 0.0f, 0.01f) << "centred on the camera";
    StepFrames(2);
    EXPECT_GT(Playing(SOUND_TYPE::BELL), 0) << "each rises with a bell";
    StepFrames(90);
    for (Games_GeneralItem* item : g->List_Items()) {
        EXPECT_NEAR(item->Owner()->Position().y, item->ShowPos().y, 0.01f) << "risen to its place";
    }
}

TEST_F(GamesFrameTest, TheGridFillsRowsCentredAndKeepsFullSizeWhenTheTeethFit) {
    struct Case {
        Games_General::TEETH_FILL_TYPE fill;
        int teeth;
        std::vector<int> rows;
    };
    using F = Games_General::TEETH_FILL_TYPE;
    // A line keeps all teeth in one row, while fill splits them from three teeth up. When the
    // split is uneven the first row gets the extra tooth, as in 5 = 3 + 2.
    const std::vector<Case> cases = {{F::line, 6, {6}}, {F::fill, 6, {3, 3}}, {F::fill, 5, {3, 2}},
                                     {F::fill, 3, {2, 1}}, {F::fill, 2, {2}},    {F::fill, 1, {1}}};
    for (const Case& c : cases) {
        ProbeGame* g = MakeGame(false);
        g->startRounds = false;
        g->teethFillType = c.fill;
        for (int i = 0; i < c.teeth; ++i) g->list_Teeths.emplace_back(MakeTooth());
        EXPECT_EQ(g->GetTeethGrid(), c.rows);
        const std::vector<Vec3> pos = g->GetTeethStartShowPos();
        ASSERT_EQ(pos.size(), static_cast<std::size_t>(c.teeth));
        // The fixture tooth is 150 x 195 in the world; these grids fit at full size.
        EXPECT_NEAR(g->CUR_OFFSET.x, 50.0f, 1e-3f);
        // The positions come as one flat list, row after row; next keeps the index of the current
        // row's first tooth and is moved on by the inner loop.
        std::size_t next = 0;
        std::set<float> ys;
        for (int count : c.rows) {
            const float y = pos[next].y;
            ys.insert(y);
            EXPECT_NEAR(pos[next].x + pos[next + static_cast<std::size_t>(count) - 1].x, 0.0f, 0.01f) << "row centred";
            for (int i = 0; i < count; ++i, ++next) EXPECT_EQ(pos[next].y, y);
        }
        // The set keeps one entry per distinct height, so two rows sharing a height would make it
        // too small.
        EXPECT_EQ(ys.size(), c.rows.size());
        EXPECT_FLOAT_EQ(pos.front().z, -1.0f);
        // Each tooth lies 0.1 nearer than the one before, which gives overlapping teeth a fixed
        // order; with six teeth the last is at -1.5.
        EXPECT_NEAR(pos.back().z, -1.0f - 0.1f * static_cast<float>(c.teeth - 1), 1e-4f);
        if (c.fill == F::fill && c.rows.size() == 1) {
            // The position is the tooth's foot, so a tooth 195 high is centred when it stands 97.5
            // below the middle.
            EXPECT_NEAR(pos[0].y, -195.0f / 2.0f, 0.5f) << "centred on the camera";
        }
        for (Teeth_General* t : g->List_Teeths()) GameObject::Destroy(t->Owner());
        GameObject::Destroy(g->Owner());
        StepFrames(1);
    }
}

TEST_F(GamesFrameTest, AFallReportsThroughItsFirstCallbackOrEndsTheObject) {
    struct Case {
        bool complete, withParam;
    };
    // The first case sets both callbacks and expects only the plain one to be called; the one with
    // a parameter is used when the plain one is absent.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
        GameObject* o = GameObject::Create("Falling");
        o->SetPosition({0, 0, 0});
        auto* fall = o->AddComponent<FallDownObject>();
        int started = 0, completed = 0, withParam = 0;
        fall->OnFallDownObjectStart = [&] { ++started; };
        if (c.complete) fall->OnFallDownObjectComplete = [&] { ++completed; };
        if (c.withParam) fall->OnFallDownObjectWithParam = [&, fall](FallDownObject* f) { withParam += f == fall; };
        const float t = fall->FallDown(Vec2{40, 80});
        // The fall starts at y = 0 and goes to 384 + 80 = 464 below it, the object's height past
        // the bottom edge; at 750 units a second that takes about 0.62 s.
        EXPECT_NEAR(t, (384.0f + 80.0f) / 750.0f, 1e-3f);
        // The last case destroys the object, so it is watched through a Ref, which then reads as
        // null, instead of the raw pointer.
        Ref<GameObject> ref = o;
        StepSeconds(t + 0.1f);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(completed, c.complete ? 1 : 0);
        EXPECT_EQ(withParam, !c.complete && c.withParam ? 1 : 0);
        EXPECT_EQ(ref.Get() == nullptr, !c.complete && !c.withParam) << "with no callback it destroys itself";
        if (GameObject* left = ref.Get()) {
            EXPECT_NEAR(left->Position().y, -384.0f - 80.0f, 0.01f);
            GameObject::Destroy(left);
        }
    }
    // A fall shorter than the spin's head start lands without spinning on.
    GameObject* o = GameObject::Create("Short");
    auto* fall = o->AddComponent<FallDownObject>();
    int landed = 0;
    fall->OnFallDownObjectComplete = [&] { ++landed; };
    // This overload takes the point to fall to. At 750 units a second a drop of 30 takes 0.04 s,
    // well within the ten frames stepped below.
    EXPECT_LT(fall->FallDown(Vec3{0, -30, 0}), 0.1f);
    StepFrames(10);
    EXPECT_EQ(landed, 1);
}

TEST_F(GamesFrameTest, ThePointingHandWithoutATargetStaysHidden) {
    GameObject* hand = GameObject::Create("Hand");
    auto* tutorial = hand->AddComponent<TutorialObject>();
    // Hidden beforehand, so that the second Show has to switch the hand on itself and the first
    // can be seen to leave it off.
    hand->SetActive(false);
    tutorial->Show(nullptr);
    EXPECT_FALSE(hand->ActiveSelf());
    GameObject* target = GameObject::Create("Target");
    target->SetPosition({200, 0, 0});
    tutorial->Show(target);
    EXPECT_TRUE(hand->ActiveSelf());
    StepSeconds(2.6f);  // the fade, the pause, and the glide of one second at 200 units a second
    EXPECT_NEAR(hand->Position().x, 200.0f, 0.5f);
    tutorial->Hide();
    EXPECT_FALSE(hand->ActiveSelf());
}

// Adds real PNG files under the test's own asset root, so the planes go through the normal path of
// finding and loading a picture.
class PictureTest : public FrameTest {
protected:
    // The name carries the language ending, such as "board-en". An ASSERT in a helper leaves only
    // the helper, so after a failed write the test goes on without the picture.
    void AddPicture(const std::string& name, int width, int height) {
        const std::filesystem::path file = root_ / "assets" / "Images" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Every picture has the same uniform bytes, so the tests tell pictures apart by their
        // width alone.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
        ASSERT_TRUE(PngWriter::Write(file.string(), width, height, 4, rgba));
        Resources::SetRoot((root_ / "assets").string());
    }
    PlaneTextureController* MakePlane(const std::string& png) {
        GameObject* o = GameObject::Create("Plane");
        o->AddComponent<MeshRenderer>()->SetMesh(Plane::CreateFlat({Plane::kFlatSide, Plane::kFlatSide}));
        auto* plane = o->AddComponent<PlaneTextureController>();
        // Set before the first frame, because the plane picks its picture during that frame.
        plane->pngName = png;
        return plane;
    }
};

TEST_F(PictureTest, APictureMissingInTheLanguageFallsBackToEnglishAndAMissingOneChangesNothing) {
    AddPicture("board-en", 40, 60);
    AddPicture("board-de", 80, 60);
    AddPicture("sign-en", 50, 50);
    ConfigMain::SetCurrentLanguage("de");
    PlaneTextureController* board = MakePlane("board");
    PlaneTextureController* sign = MakePlane("sign");
    StepFrames(1);
    ASSERT_TRUE(board->UsesTexture());
    EXPECT_EQ(board->UsesTexture()->Width(), 80) << "its own language first";
    ASSERT_TRUE(sign->UsesTexture());
    EXPECT_EQ(sign->UsesTexture()->Width(), 50) << "English when the language has none";
    // 50 pixels at a tenth of a unit make 5; the minus sign on x does the mirroring.
    EXPECT_EQ(sign->Owner()->LocalScale(), (Vec3{-5.0f, 1.0f, 5.0f})) << "a tenth of a unit per pixel, mirrored";
    // Kept to compare identity afterwards: a failed lookup must leave this very texture both in
    // the controller and in the material.
    const auto shown = sign->UsesTexture();
    sign->pngName = "nothing";
    sign->UpdateImage();
    EXPECT_EQ(sign->UsesTexture(), shown);
    EXPECT_EQ(sign->Owner()->GetComponent<MeshRenderer>()->GetSharedMaterial()->mainTexture, shown);
    EXPECT_EQ(sign->Owner()->GetComponent<MeshRenderer>()->GetSharedMaterial()->shader, MeshRenderer::kAlphaBlendedParticleShader);
}

TEST_F(PictureTest, ABackgroundPlaneShowsOneOfItsPictures) {
    AddPicture("bg_a", 40, 40);
    AddPicture("bg_b", 60, 40);
    GameObject* o = GameObject::Create("Bg");
    o->AddComponent<MeshRenderer>()->SetMesh(Plane::CreateFlat({Plane::kFlatSide, Plane::kFlatSide}));
    auto* bg = o->AddComponent<BgPlaneTextureController>();
    // With this off the names are looked up as they stand, which is why the files above have no
    // language ending.
    bg->IsUseLangPrefix = false;
    bg->pngNameArr = {"bg_a", "bg_b"};
    std::set<int> widths;
    // The picture is chosen at random on each call. If both are equally likely, twenty calls miss
    // one of them about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        bg->UpdateImage();
        widths.insert(bg->UsesTexture()->Width());
    }
    EXPECT_EQ(widths, (std::set<int>{40, 60}));
}
