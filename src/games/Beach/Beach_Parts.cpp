/*
 * Ties a draggable swimsuit piece to one tooth: SetItemPart stores the tooth, piece type and
 * number, and from these Teeth_Skin_BeachSkin gives the picture, the bone and the place. It
 * therefore has to run before the help or the place mean anything. The help colours the tooth's
 * bone rather than the piece, though its tween belongs to the piece.
 */
#include "games/Beach/Beach_Parts.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_Skin.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {
constexpr float kFlashAlpha = 0.5f;
// The glow over the piece's place: warm gold, never the red of "wrong".
constexpr engine::Rgba kGlow{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kFlashTime = 0.5f;
}  // namespace

void Beach_Parts::Start() { SpriteTexturesController::ChangeTexturesAllChild(Owner()); }

void Beach_Parts::SetItemPart(Teeth_Skin* teeth, PART_TYPE type, int id) {
    scriptTeeth = teeth;
    partType = type;
    partId = id;
    // Without a tooth the former type stays, molar at first, and still picks the picture.
    if (teeth) teethType = teeth->CurrentTeeth();
    const std::string picture = Teeth_Skin_BeachSkin::GetPartStr(teethType, partType, partId);
    const auto atlas = TextureAtlas::Load(AtlasNames::kBeachParts);
    if (AtlasSprite* outline = selfSprite.Get()) outline->Set(atlas, picture);
    if (AtlasSprite* inner = spriteInner.Get()) inner->Set(atlas, picture);
    SpriteTexturesController::ChangeTexturesAllChild(Owner());
}

void Beach_Parts::SetScale(Vec2 scale) {
    if (AtlasSprite* outline = selfSprite.Get()) {
        outline->SetColor(outlineColor);
        outline->SetScale(scale);
    }
    if (AtlasSprite* inner = spriteInner.Get()) inner->SetScale(scale * kInnerScale);
}

// Null without a tooth or its animation, so callers test it before colouring.
Bone* Beach_Parts::Bone() const {
    Teeth_Skin* skin = scriptTeeth.Get();
    return skin && skin->selfAnim ? Teeth_Skin_BeachSkin::GetBonePart(skin->selfAnim.Get(), partId) : nullptr;
}

Vec2 Beach_Parts::PlaceOnTooth() const { return Teeth_Skin_BeachSkin::GetPartTypePos(teethType, partType, partId); }

void Beach_Parts::StartHelp() {
    // With no bone the flag stays false, so a later call can still start the flashing.
    if (isHelpStart || !Bone()) return;
    isHelpStart = true;
    // The alpha added to the mark runs from 0 to 0.5, so the bone swings between 0.22 and 0.72.
    Tween::Value(Owner(), 0.0f, kFlashAlpha, kFlashTime)
        .SetEase(Ease::Linear)
        .SetLoopPingPong()
        .OnUpdate(this, [this](float alpha) {
            // From the place's faint mark up to the glow and back.
            if (engine::Bone* bone = Bone()) bone->SetColor({kGlow.r, kGlow.g, kGlow.b, kPlaceMark.a + alpha});
        });
}

void Beach_Parts::StopHelp() {
    if (!isHelpStart) return;
    isHelpStart = false;
    // The tween can be cut at any alpha, so the mark's colour is put back by hand, after the stop.
    Tween::Stop(Owner());
    if (engine::Bone* bone = Bone()) bone->SetColor(kPlaceMark);
}

void Beach_Parts::DescribeState(State& out) const {
    out.emplace_back("partId", std::to_string(partId));
    out.emplace_back("partType", std::to_string(static_cast<int>(partType)));
    out.emplace_back("body", Teeth_Skin_Teeth::GetTeethBodyStr(teethType));
}
