#pragma once

#include "games/Games_GeneralItem.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Rgba.h"
#include "teeth/Teeth_Skin_BeachSkin.h"
#include "teeth/Teeth_Skin_Teeth.h"

class Teeth_Skin;

// A swimsuit piece the child drags back onto the tooth: the piece's own picture as a light
// cut-out outline (selfSprite) with the picture again, a little smaller, as its fill on top.
class Beach_Parts : public Games_GeneralItem, public engine::Inspectable {
public:
    using PART_TYPE = Teeth_Skin_BeachSkin::PART_TYPE;
    using TEETH_TYPE = Teeth_Skin_Teeth::TEETH_TYPE;

    // The fill's share of the outline's size.
    static constexpr float kInnerScale = 0.95f;
    // The piece's place on the tooth while it is away: a faint plum shadow of the piece.
    static constexpr engine::Rgba kPlaceMark{0.42f, 0.2f, 0.38f, 0.22f};

    // Set in the template.
    engine::Ref<engine::AtlasSprite> spriteInner;
    engine::Rgba outlineColor{1.0f, 1.0f, 1.0f, 1.0f};

    PART_TYPE PartType() const { return partType; }
    int PartId() const { return partId; }
    TEETH_TYPE TeethType() const { return teethType; }
    bool IsHelpStart() const { return isHelpStart; }

    // Which piece of whose swimsuit it is; both pictures show it.
    void SetItemPart(Teeth_Skin* teeth, PART_TYPE type, int id);
    void SetScale(engine::Vec2 scale);
    // The piece's place on the tooth flashes red until StopHelp.
    void StartHelp();
    void StopHelp();
    // Its place on the tooth, relative to the tooth's feet, in the tooth's own units.
    engine::Vec2 PlaceOnTooth() const;

    // "partId", "partType" (the piece count) and "body".
    void DescribeState(State& out) const override;

protected:
    void Start() override;

private:
    engine::Bone* Bone() const;

    PART_TYPE partType = PART_TYPE::none;
    int partId = 0;
    TEETH_TYPE teethType = TEETH_TYPE::molar;
    engine::Ref<Teeth_Skin> scriptTeeth;
    bool isHelpStart = false;
};
