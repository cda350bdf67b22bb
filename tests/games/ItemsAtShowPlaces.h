#pragma once

#include <cmath>

#include "games/Games_General.h"
#include "games/Games_GeneralItem.h"

namespace gamestest {

// Every item of the running game's round has slid in to its show place (within half a unit), so a
// case can point at it; false while there is no game or no round yet.
inline bool ItemsAtShowPlaces() {
    const Games_General* game = Games_General::instance;
    if (!game || game->List_Items().empty()) return false;
    for (const Games_GeneralItem* item : game->List_Items()) {
        const engine::Vec3 p = item->Owner()->Position();
        if (std::abs(p.x - item->ShowPos().x) > 0.5f || std::abs(p.y - item->ShowPos().y) > 0.5f) return false;
    }
    return true;
}

}  // namespace gamestest
