#pragma once

#include <optional>

#include <functional>
#include <vector>

#include "games/Games_General.h"
#include "games/Memory/Memory_House.h"
#include "games/Memory/Memory_SkinInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Memory: a pairs game with little houses. Each house hides a dressed-up tooth and every look
// lives in exactly two houses. The houses drop in, all open for a moment so the child sees who
// lives where, and close; then the child opens them two at a time. An equal pair stays open and
// cheers; two different teeth turn sad and their houses close. When every pair is found the
// houses shrink away and the next round has more of them. The frame's round counting stays; it
// makes no loose teeth and hands out no items.
class Memory_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Memory";
    using HousePrefab = std::function<Memory_House*()>;

    // --- Set in the scene ---
    HousePrefab prefab_House;
    // The road, put in its place whenever the houses are laid out; may be null.
    engine::Ref<engine::GameObject> roadGO;

    // The houses of the round in creation order: houses 2k and 2k + 1 form a pair.
    std::vector<engine::Ref<Memory_House>> list_House;

    // Where the road lies and how far up its far edge reaches.
    static constexpr engine::Vec3 kRoadPosition{0.0f, -106.0f, -2.0f};
    static constexpr float kRoadTop = -11.0f;
    // The house picture's size at scale 1, and the top-left corner of the view the home button keeps.
    static constexpr engine::Vec2 kHouseArt{360.0f, 540.0f};
    static constexpr engine::Vec2 kHomeCorner{200.0f, 190.0f};
    // The houses' places (x, y, z) and their scale.
    struct Layout {
        float scale;
        std::vector<engine::Vec3> places;
    };
    // A tidy grid for 4, 6, 8 or 10 houses in a view of `view` world units (the camera centred on
    // 0, 0), nothing for any other number: two rows of equal columns, the largest houses that fit
    // the view, leave the home button's corner free and never touch one another. A house whose foot
    // stands above the road lies behind it; one lower stands on it, in front; the lower row is in
    // front of the upper one.
    static std::optional<Layout> LayoutFor(std::size_t houses, engine::Vec2 view);

    int GetTeethCount() override;
    void StartGame() override;
    void OnTouchUp(const TouchEvent& event) override;
    // The teeth in the houses, which stay open after the last round.
    std::vector<Teeth_General*> CelebrationHeroes() const override;
    // A tap on a closed house: the partner of the one standing open, or any while none is.
    Games_Hint NextUsefulMove() const override;

    // The live houses, in list order.
    std::vector<Memory_House*> List_House() const;
    // `count` / 2 looks, all different (none for a count of 1 or less).
    static std::vector<Memory_SkinInfo> GetLevelSkin(int count);

    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    int GetSuccesCount() const;
    int GetOpenHouseCount() const;
    void OnHouseAction(Memory_House* house, Memory_House::ACTION_TYPE action);
    void SetHousePosition();
    void GenerateHouse(int count);
};
