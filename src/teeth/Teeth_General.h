#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

class Teeth_Action;
class Teeth_Eyes;
class Teeth_Skin;

// The root of a tooth character: links its eyes, look and actions, keeps its layout data (scale,
// on-screen and off-screen positions, filled in by the round's layout), picks an off-screen hide
// position on a free side and brings the tooth on or off the screen, returning how long that
// takes.
class Teeth_General : public engine::Component, public engine::Inspectable {
public:
    // Set in the template.
    engine::Ref<Teeth_Eyes> script_Teeth_Eyes;
    engine::Ref<Teeth_Skin> script_Teeth_Skin;
    engine::Ref<Teeth_Action> script_Teeth_Action;
    // Atlas textures whose screen-resolution images go onto the tooth's materials; "Teeth" is
    // added when the tooth starts.
    std::vector<std::string> list_LoadingTexture;

    const engine::Vec3& ScaleTeeth() const { return scaleTeeth; }
    void SetScaleTeeth(const engine::Vec3& value) { scaleTeeth = value; }
    const engine::Vec3& ShowPos() const { return showPos; }
    void SetShowPos(const engine::Vec3& value) { showPos = value; }
    const engine::Vec3& HidePos() const { return hidePos; }
    void SetHidePos(const engine::Vec3& value) { hidePos = value; }

    // A side to leave by, chosen at random among those on which no other tooth of `list`
    // stands: left or right only when no tooth of the same row (the same show y) is on that side,
    // down or up only when no tooth at all stands lower or higher. The tooth itself is skipped.
    // A tooth with neighbours on every side leaves downwards (jumping off in front of the rest).
    virtual engine::Vec2 GetShowSide(const std::vector<Teeth_General*>& list);
    // Off screen on that side: one tooth width beyond a side edge of what the screen shows, one
    // tooth height below the bottom edge, or above the top edge with its whole picture; z stays
    // the show z.
    void GenerateHidePos(const std::vector<Teeth_General*>& list);
    // How far above the top edge a tooth leaving upwards stops, beyond the picture below its feet.
    static constexpr float kHideMargin = 10.0f;
    // The same; with `isSetHidePos` the tooth is put there at once.
    void GenerateHidePos(const std::vector<Teeth_General*>& list, bool isSetHidePos);
    // From the hide position onto the show position: a fall from above, otherwise a walk.
    // Returns its time; 0 (and nothing moves) when the two positions are the same, -1 when the
    // tooth is already walking.
    float Show();
    // From where it is to the hide position: a jump when leaving downwards, otherwise a walk.
    float Hide();

    // For the state dump: "showPos", "hidePos" and "scaleTeeth" as [x, y, z].
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;

private:
    engine::Vec3 scaleTeeth{1.0f, 1.0f, 1.0f};
    engine::Vec3 showPos;
    engine::Vec3 hidePos;
};
