#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <functional>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "games/Beach/Beach_General.h"
#include "games/Beach/Beach_Parts.h"
#include "games/ItemsAtShowPlaces.h"
#include "games/GameFixture.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "teeth/Teeth_Skin_BeachSkin.h"

using namespace engine;
using EMOTION = Teeth_Skin::EMOTION_TYPE;

namespace {

// The whole program on the "Beach" scene, played with the mouse.
class BeachTest : public gamestest::GameTest<Beach_General> {
protected:
    BeachTest() = default;

    Teeth_General* Tooth() const { return Game()->List_Teeths().front(); }
    Teeth_Skin* Skin() const { return Tooth()->script_Teeth_Skin.Get(); }

    Vec2 Screen(const Vec3& world) const { return bench.ToScreen(world); }
    // The index is a place in the list of pieces still loose, not a part number: once a piece is
    // placed, those behind it move up.
    Beach_Parts* Piece(std::size_t i) const { return dynamic_cast<Beach_Parts*>(Game()->List_Items()[i]); }
    Bone* BoneOf(const Beach_Parts* p) const { return Teeth_Skin_BeachSkin::GetBonePart(Skin()->selfAnim.Get(), p->PartId()); }
    void DropAt(Beach_Parts* p, const Vec3& at) { bench.Drag(Screen(p->Owner()->Position()), Screen(at), 6); }
    void DressAll() {
        // Takes the first piece each time, since a right drop removes it from the list. The loop
        // ends only because each drop on the piece's own target succeeds.
        while (!Game()->List_Items().empty()) {
            Beach_Parts* p = Piece(0);
            DropAt(p, Game()->TargetOf(p));
        }
    }

};

TEST_F(BeachTest, TheSwimsuitFallsApartTheToothTurnsShyAndThePiecesComeBackAsCutOuts) {
    ASSERT_TRUE(bench.FramesUntil([this] { return !Game()->List_Teeths().empty(); }, 2.0f));
    EXPECT_EQ(Game()->List_Teeths().size(), 1u);
    EXPECT_EQ(Skin()->CurrentBeachNaked(), Teeth_Skin::NAKED_TYPE::naked);
    EXPECT_EQ(Skin()->CurrentBeachPart(), Teeth_Skin::PART_TYPE::four) << "four pieces at first";
    EXPECT_EQ(Skin()->CurrentSex() == Teeth_Skin::SEX_TYPE::famale, Skin()->CurrentTeeth() == Teeth_Skin::TEETH_TYPE::incisor);
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->List_Items().size() == 4; }, 10.0f)) << "the swimsuit falls apart";
    ASSERT_TRUE(bench.FramesUntil([this] { return Skin()->CurrentEmotion() == EMOTION::shy; }, 5.0f));
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 10.0f));
    for (std::size_t i = 0; i < 4; ++i) {
        const Beach_Parts* p = Piece(i);
        EXPECT_EQ(p->PartId(), static_cast<int>(i) + 1);
        // Its place on the tooth shows only a faint mark of it, where it goes.
        EXPECT_GT(BoneOf(p)->Color().a, 0.1f);
        EXPECT_LT(BoneOf(p)->Color().a, 0.4f);
        EXPECT_EQ(p->selfSprite->TextureName(), Teeth_Skin_BeachSkin::GetPartStr(Skin()->CurrentTeeth(), Teeth_Skin::PART_TYPE::four, p->PartId()));
    }
    // Two columns beside the tooth, whichever pieces the shuffle puts in each.
    float left = 0.0f, right = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        left = std::min(left, Piece(i)->ShowPos().x);
        right = std::max(right, Piece(i)->ShowPos().x);
    }
    EXPECT_LT(left, 0.0f);
    EXPECT_GT(right, 0.0f);
}

TEST_F(BeachTest, WrongDropsCountAndGrimaceAndFlashThePlaceAndARightDropSnapsIn) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Beach_Parts* piece = Piece(0);
    const Vec3 target = Game()->TargetOf(piece);
    // Another piece's place is not this one's.
    DropAt(piece, Game()->TargetOf(Piece(1)));
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 1);
    EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::sad);
    EXPECT_EQ(piece->Owner()->Position(), piece->ShowPos()) << "back in its slot";
    for (int i = 0; i < 3; ++i) DropAt(piece, Game()->TargetOf(Piece(1)) + Vec3{5.0f, 5.0f, 0.0f});
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 4);
    EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::agly) << "from the fourth wrong drop in a row";
    // Pressed now, its place glows until it is let go: golden, never the red of "wrong".
    const Vec2 at = Screen(piece->Owner()->Position());
    bench.MouseMove(at);
    bench.MouseDown(at);
    bench.Seconds(0.3f);
    EXPECT_TRUE(piece->IsHelpStart());
    EXPECT_GT(BoneOf(piece)->Color().a, 0.0f);
    EXPECT_GT(BoneOf(piece)->Color().g, 0.5f) << "not red";
    // 60 units beside its place, nearer to it than to any other: it snaps in (the piece is gone), and
    // the tooth shows the piece.
    Bone* bone = BoneOf(piece);
    // Of the eight ways round its place, one where no other piece's place is nearer.
    Vec3 beside = target;
    float clearest = -1.0f;
    for (int k = 0; k < 8; ++k) {
        const float a = 0.785398f * static_cast<float>(k);
        const Vec3 at = target + Vec3{60.0f * std::cos(a), 60.0f * std::sin(a), 0.0f};
        float nearestOther = 1e9f;
        for (const Games_GeneralItem* other : Game()->List_Items()) {
            if (other == piece) continue;
            const Vec3 o = Game()->TargetOf(dynamic_cast<const Beach_Parts*>(other));
            nearestOther = std::min(nearestOther, std::hypot(at.x - o.x, at.y - o.y));
        }
        if (nearestOther > clearest) {
            clearest = nearestOther;
            beside = at;
        }
    }
    ASSERT_GT(clearest, 60.0f) << "a way round its place nearer to it than to any other";
    bench.MouseMove(Screen(beside));
    bench.MouseUp(Screen(beside));
    EXPECT_FLOAT_EQ(bone->Color().a, 1.0f);
    EXPECT_EQ(Game()->List_Items().size(), 3u);
    EXPECT_EQ(Game()->wrongAnswerConsecutiveCount, 0);
    EXPECT_EQ(Skin()->CurrentEmotion(), EMOTION::happy);
}

// A tap on a piece, or a press that barely moves, answers nothing: no sad face and no red-letter
// count towards the glow; a drop in the sand far from the tooth glides back without an answer too.
TEST_F(BeachTest, ATapOnAPieceOrADropInTheSandIsNoAnswer) {
    ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 15.0f));
    Beach_Parts* piece = Piece(0);
    const Vec2 at = Screen(piece->Owner()->Position());
    for (int i = 0; i < 5; ++i) bench.Tap(at);
    bench.Drag(at, at + Vec2{6.0f, 4.0f}, 3);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0);
    EXPECT_NE(Skin()->CurrentEmotion(), EMOTION::sad);
    EXPECT_EQ(piece->Owner()->Position(), piece->ShowPos());
    // In the sand, far from the tooth and from every place on it.
    const Vec3 sand{piece->ShowPos().x, -370.0f, 0.0f};
    ASSERT_EQ(Game()->CheckTeethPosition(sand), nullptr);
    DropAt(piece, sand);
    EXPECT_EQ(Game()->wrongAnswerTotalCount, 0);
    bench.Seconds(Games_GeneralItem::kGlideBackTime + 0.1f);
    EXPECT_NEAR(piece->Owner()->Position().x, piece->ShowPos().x, 0.5f);
    EXPECT_NEAR(piece->Owner()->Position().y, piece->ShowPos().y, 0.5f);
}

TEST_F(BeachTest, FourRoundsGrowToSixPiecesAndTheGameMovesOnToSuits) {
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    std::vector<std::size_t> pieces;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(bench.FramesUntil(gamestest::ItemsAtShowPlaces, 20.0f)) << "round " << round + 1;
        pieces.push_back(Game()->List_Items().size());
        const int done = Game()->levelCompleteCount;
        DressAll();
        ASSERT_TRUE(bench.FramesUntil([&] { return Game()->levelCompleteCount == done + 1 || Game()->IsGameComplete(); }, 15.0f));
    }
    EXPECT_EQ(pieces, (std::vector<std::size_t>{4, 4, 6, 6}));
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Suits);
}

}  // namespace
