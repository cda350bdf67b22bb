/*
 * Turns a general piece into one that belongs to a given tooth and decides which holes it fits.
 * SetPart stores the tooth and number, picks the picture from them and has SetParent seat the
 * piece on the body bone. ChechTeeth later compares the same two values with another tooth's
 * maker.
 */
#include "games/Pices/Pices_Part.h"

#include "games/Pices/Pices_TeethSkinMaker.h"
#include "platform/bones/Bone.h"
#include "platform/core/GameObject.h"
#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {
using TEETH = Teeth_Skin_Teeth::TEETH_TYPE;

// A missing tooth or skin counts as a molar, so ChechTeeth tests its tooth pointers before it
// compares bodies.
Teeth_Skin_Teeth::TEETH_TYPE BodyOf(const Teeth_General* tooth) {
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    return skin ? skin->CurrentTeeth() : TEETH::molar;
}
}  // namespace

void Pices_Part::Start() { SpriteTexturesController::ChangeTextures(Owner()); }

Vec3 Pices_Part::PlaceOnBody(TEETH body, int id) {
    static const Vec3 places[3][4] = {
        {{48.7f, 1115.0f, -0.1f}, {-117.0f, 1029.0f, -0.1f}, {-407.0f, 1014.0f, -0.1f}, {379.0f, 1051.0f, -0.1f}},
        {{127.12f, 1101.6f, -0.1f}, {17.0f, 1106.0f, -0.1f}, {378.0f, 1028.0f, -0.1f}, {-318.0f, 1031.0f, -0.1f}},
        {{331.0f, 1215.0f, -0.1f}, {-143.0f, 1221.0f, -0.1f}, {-350.0f, 1157.0f, -0.1f}, {11.0f, 1173.39f, -0.1f}},
    };
    // Rows follow the body's enum value and columns the number less one: body 1 with id 3 gives
    // (378, 1028, -0.1). The unset number 0 falls outside and gives the origin.
    const int b = static_cast<int>(body);
    if (b < 0 || b > 2 || id < 1 || id > 4) return {};
    return places[b][id - 1];
}

void Pices_Part::SetPart(Teeth_General* tooth, int id) {
    // Both fields are set first because SetParent reads them to find the hole.
    demageId = id;
    teethGeneral = tooth;
    if (AtlasSprite* sprite = selfSprite.Get()) {
        sprite->SetTextureName(Teeth_Skin_Teeth::GetTeethBodyStr(BodyOf(tooth)) + "_part_" + std::to_string(id));
        sprite->Rebuild();
    }
    SetParent();
}

void Pices_Part::SetParent() {
    Teeth_General* tooth = teethGeneral.Get();
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    Bone* body = skin ? LimbwiseController::GetBone(skin->selfAnim.Get(), TeethRigNames::kBody) : nullptr;
    // Without a usable body bone the piece hangs on the tooth's own object, and without a tooth on
    // nothing.
    GameObject* parent = body && body->Transform() ? body->Transform() : (tooth ? tooth->Owner() : nullptr);
    Owner()->SetParent(parent, false);
    // Scale, place and angles are all rewritten, so nothing from the fall or the drag stays on the
    // seated piece.
    Owner()->SetLocalScale({1.0f, 1.0f, 1.0f});
    Owner()->SetLocalPosition(PlaceOnBody(BodyOf(tooth), demageId));
    Owner()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

bool Pices_Part::ChechTeeth(const Pices_TeethSkinMaker* maker) const {
    if (!maker) return false;
    const Teeth_General* tooth = maker->TeethGeneral();
    return tooth && teethGeneral && BodyOf(tooth) == BodyOf(teethGeneral.Get()) && maker->PicesId() == demageId;
}

void Pices_Part::DescribeState(State& out) const {
    out.emplace_back("body", Teeth_Skin_Teeth::GetTeethBodyStr(BodyOf(teethGeneral.Get())));
    out.emplace_back("demageId", std::to_string(demageId));
}
