#pragma once

#include <string>

#include "games/FallDownObject.h"
#include "games/Games_GeneralItem.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin_Teeth.h"

class Pices_TeethSkinMaker;

// A piece of a tooth's head: it sits in its hole until a ball bumps it out, falls off the
// screen, comes back up in the row and is dragged into a hole of the same shape. It fits every
// tooth of its body that misses the piece with its number.
class Pices_Part : public Games_GeneralItem, public engine::Inspectable {
public:
    // Set in the template.
    engine::Ref<FallDownObject> script_FallDownObject;
    // The tooth it belongs to now; its number, 1 to 4.
    engine::Ref<Teeth_General> teethGeneral;
    int demageId = 0;

    // Where each piece sits on the tooth's "Body" bone, by body and number; (0, 0, 0) for any
    // other.
    static engine::Vec3 PlaceOnBody(Teeth_Skin_Teeth::TEETH_TYPE body, int id);

    // Becomes piece `id` of the tooth: shows that piece's picture of the tooth's body and sits in
    // its hole.
    void SetPart(Teeth_General* tooth, int id);
    // Whether it fits the tooth of `maker`: the same body and the hole of its number.
    bool ChechTeeth(const Pices_TeethSkinMaker* maker) const;
    // Into the hole of its tooth, on the "Body" bone, drawn at the body's size.
    void SetParent();

    void DescribeState(State& out) const override;

protected:
    void Start() override;
};
