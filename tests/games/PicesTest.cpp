/*
 * Plays the game in which pieces knocked out of teeth are dragged back into their holes. A test
 * may first change the teeth, which has to happen before the stones fly; it then waits for
 * Ready(), pairs pieces with teeth through the game's own fitting check and drags with the mouse.
 * A fitted piece leaves the game's item list while a refused one goes back to its place, and the
 * tests read the outcome from that list, the wrong-answer counters and the teeth's faces. One
 * further test takes the stones' random start points straight from the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "games/Pices/Pices_General.h"
#include "games/Pices/Pices_Part.h"
#include "games/Pices/Pices_TeethSkinMaker.h"
#include "input/TouchableObjectController.h"
#include "platform/render/TextureAtlas.h"
#include "games/ItemsAtShowPlaces.h"
#include "games/GameFixture.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/AtlasNames.h"

using namespace engine;
using enginetest::Bench;
using EMOTION = Teeth_Skin::EMOTION_TYPE;
using TEETH = Teeth_Skin::TEETH_TYPE;

namespace {

// The whole program on the "Pices" scene, dragged with the mouse.
class PicesTest : public gamestest::GameTest<Pices_General> {
protected:
    PicesTest() = default;

    TouchableObjectController* Dispatcher() const { return Game()->script_TouchableObjectController.Get(); }
    // The skin maker sits on the same object as the tooth, so it is looked up there.
    static Pices_TeethSkinMaker* Maker(const Teeth_General* t) { return t->Owner()->GetComponent<Pices_TeethSkinMaker>(); }
    std::vector<Pices_Part*> Pieces() const {
        std::vector<Pices_Part*> out;
        // The game lists its items by their general type; the cast gives back the piece, or null
        // if an item were of another kind.
        for (Games_GeneralItem* i : Game()->List_Items()) out.push_back(dynamic_cast<Pices_Part*>(i));
        return out;
    }
    // The pieces have come up in their row and may be dragged.
    bool Ready() const {
        if (!enginetest::InScene<Pices_General>() || Game()->List_Teeths().empty() || Dispatcher()->IsWait()) return false;
        const std::vector<Pices_Part*> pieces = Pieces();
        // There are as many pieces as teeth at the start of a round, and a fitted piece leaves the
        // list. Hence this is true before the first piece is placed and not again until the next
        // round is up.
        if (pieces.size() != Game()->List_Teeths().size()) return false;
        return std::all_of(pieces.begin(), pieces.end(), [](const Pices_Part* p) {
            const Vec3 a = p->Owner()->Position(), b = p->ShowPos();
            return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
        });
    }
    Vec2 At(const Teeth_General* t) const { return bench.ToScreen(t->script_Teeth_Skin->selfAnim->WorldBounds().center); }
    Vec2 At(const Pices_Part* p) const { return bench.ToScreen(p->Owner()->Position()); }
    // The shape must match and the hole must still be empty. With two alike teeth, one of them
    // filled, the other is returned.
    Teeth_General* FitFor(const Pices_Part* p) const {
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (p->ChechTeeth(Maker(t)) && !Maker(t)->IsPicesAdd()) return t;
        }
        return nullptr;
    }
    // Goes by shape alone, so a filled tooth of the right shape is no misfit. Null when the piece
    // suits all the teeth.
    Teeth_General* MisfitFor(const Pices_Part* p) const {
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (!p->ChechTeeth(Maker(t))) return t;
        }
        return nullptr;
    }
    // Before the stones fly: every tooth a molar missing piece `id`.
    void MakeAlike(int id) {
        ASSERT_TRUE(bench.FramesUntil([this] { return enginetest::InScene<Pices_General>() && !Game()->List_Teeths().empty(); }, 1.0f));
        for (Teeth_General* t : Game()->List_Teeths()) {
            // Same body and same missing piece on all teeth make their pieces interchangeable.
            t->script_Teeth_Skin->SetCurrentTeeth(TEETH::molar);
            Maker(t)->ChangeSkin(TextureAtlas::Load(AtlasNames::kPices), id);
        }
    }

};

TEST_F(PicesTest, NoTouchCountsUntilThePiecesAreUpAndEachToothMissesOnePieceOfItsBody) {
    ASSERT_TRUE(bench.FramesUntil([this] { return enginetest::InScene<Pices_General>() && !Game()->List_Teeths().empty(); }, 1.0f));
    EXPECT_TRUE(Dispatcher()->IsWait());
    ASSERT_EQ(Game()->List_Teeths().size(), 2u);
    for (Teeth_General* t : Game()->List_Teeths()) {
        Pices_TeethSkinMaker* m = Maker(t);
        ASSERT_TRUE(m);
        EXPECT_GE(m->PicesId(), 1);
        EXPECT_LE(m->PicesId(), 4);
        Pices_Part* piece = m->script_Pices_Part.Get();
        ASSERT_TRUE(piece);
        // The piece and the hole carry the same number, each tooth being linked to the piece cut
        // from it.
        EXPECT_EQ(piece->demageId, m->PicesId());
        EXPECT_TRUE(piece->ChechTeeth(m)) << "at first every piece sits in its own hole";
    }
    ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 12.0f));
    for (Teeth_General* t : Game()->List_Teeths()) {
        EXPECT_FLOAT_EQ(t->Owner()->Position().y, Pices_General::kTeethY);
        // Bumped, not hurt: a wondering face, never a sad one.
        const EMOTION e = t->script_Teeth_Skin->CurrentEmotion();
        EXPECT_TRUE(e == EMOTION::think || e == EMOTION::normal) << static_cast<int>(e);
    }
    for (const Pices_Part* p : Pieces()) {
        EXPECT_EQ(p->Owner()->Parent(), nullptr) << "knocked out, the pieces are loose";
        // A full turn is as upright as none, so the angle is folded into 0 to 360 and may lie near
        // either end: -359.8 becomes 359.8 and passes.
        const float turn = std::fmod(std::fabs(p->Owner()->EulerAngles().z), 360.0f);
        EXPECT_TRUE(turn < 0.5f || turn > 359.5f) << "upright in the row, turned " << turn;
    }
    // In the row each piece lies under the tooth it came out of: the pieces in the order of their teeth.
    std::vector<Pices_Part*> row = Pieces();
    // The list need not be in the order of the row, so the pieces are sorted by their places
    // before their teeth are compared.
    std::sort(row.begin(), row.end(), [](const Pices_Part* a, const Pices_Part* b) { return a->ShowPos().x < b->ShowPos().x; });
    for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_LT(row[i - 1]->teethGeneral->Owner()->Position().x, row[i]->teethGeneral->Owner()->Position().x);
    }
}

TEST_F(PicesTest, TwoAlikeTeethTakeEachOthersPiecesButAFilledHoleRefusesASecondOne) {
    MakeAlike(2);
    ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 12.0f));
    std::vector<Pices_Part*> pieces = Pieces();
    Teeth_General* first = Game()->List_Teeths()[0];
    Teeth_General* second = Game()->List_Teeths()[1];
    // The piece of the first tooth into the second.
    Pices_Part* mine = pieces[0]->teethGeneral.Get() == first ? pieces[0] : pieces[1];
    // The pieces are told apart by the tooth they came from, not by their position in the list.
    Pices_Part* other = mine == pieces[0] ? pieces[1] : pieces[0];
    bench.Drag(At(mine), At(second), 10);
    EXPECT_TRUE(Maker(second)->IsPicesAdd());
    // A fitted piece now belongs to the tooth that took it, no longer to the one it came out of.
    EXPECT_EQ(mine->teethGeneral.Get(), second);
    EXPECT_EQ(second->script_Teeth_Skin->CurrentEmotion(), EMOTION::happy);
    EXPECT_EQ(Game()->List_Items().size(), 1u);
    // The second's own piece cannot go into the filled hole: back to its place, a wrong drop.
    const Vec3 rest = other->ShowPos();
    // This piece has the right shape for the hole, so it is the piece already in there that makes
    // the game refuse it.
    bench.Drag(At(other), At(second), 10);
    EXPECT_FALSE(Maker(first)->IsPicesAdd());
    EXPECT_NEAR(other->Owner()->Position().x, rest.x, 0.5f);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    bench.Drag(At(other), At(first), 10);
    EXPECT_TRUE(Maker(first)->IsPicesAdd());
    EXPECT_TRUE(Game()->List_Items().empty());
    // The right drop clears the run of mistakes, while the total above keeps its one.
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 0);
}

TEST_F(PicesTest, AWrongDropCountsAndSaddensButADropBesideTheTeethDoesNot) {
    ASSERT_TRUE(bench.FramesUntil([this] { return enginetest::InScene<Pices_General>() && !Game()->List_Teeths().empty(); }, 1.0f));
    // Two bodies that differ: no piece fits the other tooth.
    Game()->List_Teeths()[0]->script_Teeth_Skin->SetCurrentTeeth(TEETH::molar);
    // With different bodies the pieces cannot be swapped, whichever piece number each tooth then
    // draws.
    Game()->List_Teeths()[1]->script_Teeth_Skin->SetCurrentTeeth(TEETH::fang);
    for (Teeth_General* t : Game()->List_Teeths()) Maker(t)->ChangeSkin(TextureAtlas::Load(AtlasNames::kPices));
    ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 12.0f));
    Pices_Part* piece = Pieces()[0];
    Teeth_General* wrong = MisfitFor(piece);
    ASSERT_TRUE(wrong);
    bench.Drag(At(piece), {640.0f, 680.0f}, 10);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0) << "beside every tooth";
    // The piece returns after a refused drop, so it can be dragged again. Drops 1 to 3 leave the
    // tooth sad and the fourth changes the face.
    for (int i = 1; i <= 4; ++i) {
        bench.Drag(At(piece), At(wrong), 10);
        EXPECT_EQ(Game()->wrongAnswerTotalCount, i);
        EXPECT_EQ(wrong->script_Teeth_Skin->CurrentEmotion(), i <= 3 ? EMOTION::sad : EMOTION::agly) << i;
    }
    EXPECT_EQ(Game()->List_Items().size(), 2u);
}

TEST_F(PicesTest, AChildPutsEveryPieceBackInFourRoundsAndTheLastRoundsTeethStay) {
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    // Teeth in each round, and so pieces to put back; the second and third rounds have the same
    // number.
    const std::size_t expected[] = {2, 3, 3, 4};
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 15.0f)) << "round " << round + 1;
        ASSERT_EQ(Game()->List_Teeths().size(), expected[round]);
        // The list is read afresh on each pass because a fitted piece drops out of it.
        while (!Pieces().empty()) {
            Pices_Part* piece = Pieces().front();
            Teeth_General* fit = FitFor(piece);
            ASSERT_TRUE(fit);
            bench.Drag(At(piece), At(fit), 10);
        }
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == round + 1; }, 6.0f));
    }
    EXPECT_TRUE(Game()->IsGameComplete());
    EXPECT_EQ(Game()->List_Teeths().size(), 4u) << "the last round's teeth stay for the celebration";
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    // Unlike the memory game, which ends in the menu, this one leads on to another game.
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Memory);
}

TEST(PicesStones, StartPointsLieJustBeyondTheEdgesAndFarApart) {
    Bench bench(1280, 720);
    // The layout is state shared by the whole run, so it is cleared before the scene loads and
    // again at the end, to keep this test and later ones independent.
    RunState::Current().layout = {};
    app::RegisterGameScenes(bench.Eng().Scenes());
    bench.Load(Pices_General::kSceneName);
    bench.Frames(2);
    auto* game = enginetest::InScene<Pices_General>();
    ASSERT_TRUE(game);
    const Vec2 screen = UsefulFeatures::CameraSize();
    // The points are random, so the rules are checked on fifty draws.
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<Vec3> points = game->GenerateStoneRndPos({90.0f, 80.0f});
        ASSERT_EQ(points.size(), game->List_Teeths().size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec3& p = points[i];
            EXPECT_FLOAT_EQ(p.z, -2.0f);
            // A stone starts its own margin beyond an edge, on either side, hence the double abs.
            // In a view 768 high, a point above or below has |y| = 80 + 384 = 464.
            const bool side = std::abs(std::abs(p.x) - (90.0f + screen.x / 2.0f)) < 0.01f;
            const bool edge = std::abs(std::abs(p.y) - (80.0f + screen.y / 2.0f)) < 0.01f;
            EXPECT_TRUE(side || edge) << p.x << ", " << p.y;
            // No two stones of one draw may start less than 400 units apart.
            for (std::size_t j = 0; j < i; ++j) EXPECT_GE(std::hypot(p.x - points[j].x, p.y - points[j].y), 400.0f);
        }
    }
    RunState::Current().layout = {};
}

// A piece grabbed while it still rises into its row is taken: it follows the finger at once.
TEST_F(PicesTest, APieceGrabbedWhileItRisesFollowsTheFinger) { EXPECT_TRUE(gamestest::ARisingItemFollowsTheFinger(bench)); }

// A small finger lands beside a piece: a press 55 units left of its picture still takes it, and dragged
// to its tooth it fits.
TEST_F(PicesTest, APressBesideAPiecesPictureTakesIt) {
    ASSERT_TRUE(bench.FramesUntil([this] { return Ready(); }, 20.0f));
    std::vector<Pices_Part*> pieces = Pieces();
    // Nothing lies to the left of the leftmost piece, so a press beside it there cannot take a
    // neighbour instead.
    Pices_Part* leftmost = *std::min_element(pieces.begin(), pieces.end(), [](const Pices_Part* a, const Pices_Part* b) {
        return a->Owner()->Position().x < b->Owner()->Position().x;
    });
    Teeth_General* fit = FitFor(leftmost);
    ASSERT_TRUE(fit);
    const Bounds drawn = leftmost->selfSprite->WorldBounds();
    const Vec3 beside{drawn.Min().x - 55.0f, drawn.center.y, 0.0f};
    const std::size_t before = Game()->List_Items().size();
    // A held piece keeps its distance from the finger, so the release point is shifted by the same
    // amount. With the piece at x = 0 and the press at -100 the offset is 100, and for a tooth at
    // 300 the finger lets go at 200.
    const Vec3 offset = leftmost->Owner()->Position() - beside;
    bench.Drag(bench.ToScreen(beside), bench.ToScreen(fit->script_Teeth_Skin->selfAnim->WorldBounds().center - offset), 10);
    EXPECT_EQ(Game()->List_Items().size(), before - 1) << "taken from beside its picture and fitted";
}

}  // namespace
