#pragma once

#include <cmath>

#include "games/Games_General.h"
#include "games/Games_GeneralItem.h"
#include "support/Bench.h"

namespace gamestest {

// Every item of the running game's round has slid in to its show place (within half a unit), so a
// case can point at it; false while there is no game or no round yet.
inline bool ItemsAtShowPlaces() {
    const Games_General* game = enginetest::InScene<Games_General>();
    if (!game || game->List_Items().empty()) return false;
    for (const Games_GeneralItem* item : game->List_Items()) {
        const engine::Vec3 p = item->Owner()->Position();
        if (std::abs(p.x - item->ShowPos().x) > 0.5f || std::abs(p.y - item->ShowPos().y) > 0.5f) return false;
    }
    return true;
}


// An eager child grabs the first item while it still rises into its row and pulls it 150 units
// sideways: the item must follow the finger and stop rising. True once it did; failures are
// reported against the calling test.
inline bool ARisingItemFollowsTheFinger(enginetest::Bench& bench) {
    Games_GeneralItem* item = nullptr;
    const bool rising = bench.FramesUntil([&] {
        const Games_General* game = enginetest::InScene<Games_General>();
        if (!game) return false;
        for (Games_GeneralItem* i : game->List_Items()) {
            const engine::Vec3 p = i->Owner()->Position();
            // Half way up: over the bottom edge, short of its place.
            if (i->ShowPos().y - p.y > 40.0f && p.y - i->HidePos().y > 0.5f * (i->ShowPos().y - i->HidePos().y)) item = i;
        }
        return item != nullptr;
    }, 15.0f);
    EXPECT_TRUE(rising) << "an item rising into its row";
    if (!item) return false;
    const engine::Vec3 from = item->Owner()->Position();
    const engine::Vec2 press = bench.ToScreen(from);
    const engine::Vec2 to = bench.ToScreen(from + engine::Vec3{150.0f, 0.0f, 0.0f});
    bench.MouseMove(press);
    bench.MouseDown(press);
    // Measured from its first step with the finger: a thing taken low may first be lifted to keep its
    // middle in the view.
    bench.MouseMove(press + (to - press) * (1.0f / 6.0f));
    const engine::Vec3 taken = item->Owner()->Position();
    for (int i = 2; i <= 6; ++i) bench.MouseMove(press + (to - press) * (static_cast<float>(i) / 6.0f));
    bench.Frames(30);
    const engine::Vec3 held = item->Owner()->Position();
    EXPECT_NEAR(held.x, taken.x + 125.0f, 2.0f) << "it follows the finger";
    EXPECT_NEAR(held.y, taken.y, 2.0f) << "and rises no further under it";
    bench.MouseUp(to);
    bench.Frames(2);
    return std::abs(held.x - taken.x - 125.0f) <= 2.0f && std::abs(held.y - taken.y) <= 2.0f;
}

}  // namespace gamestest
