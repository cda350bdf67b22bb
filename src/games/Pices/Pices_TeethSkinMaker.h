#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/Teeth_General.h"

class Pices_Part;

// Added to each tooth of a puzzle round: which piece its head misses, the piece knocked out of
// it, and whether a piece has been put back.
class Pices_TeethSkinMaker : public engine::Component {
public:
    engine::Ref<Pices_Part> script_Pices_Part;

    Teeth_General* TeethGeneral() const { return teethGeneral.Get(); }
    void SetTeethGeneral(Teeth_General* tooth) { teethGeneral = tooth; }
    int PicesId() const { return picesId; }
    bool IsPicesAdd() const { return isPicesAdd; }
    void SetIsPicesAdd(bool value) { isPicesAdd = value; }

    // Draws the piece that will be knocked out (1 to 4), shows the body with that hole from
    // `atlasTo` and puts the piece in it, so the tooth looks whole.
    void ChangeSkin(const std::shared_ptr<const engine::TextureAtlas>& atlasTo);
    // The same with a given piece number (tests).
    void ChangeSkin(const std::shared_ptr<const engine::TextureAtlas>& atlasTo, int id);

private:
    engine::Ref<Teeth_General> teethGeneral;
    int picesId = 0;
    bool isPicesAdd = false;
};
