/*
 * Builds a complete tooth object. Both Create overloads make the object and its bone animation,
 * one loading the rig by name, the other taking rig data from the caller; Assemble then adds the
 * remaining components, links them and sets the scale.
 */
#include "teeth/TeethTemplate.h"

#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "teeth/TeethRigNames.h"
#include "teeth/TeethSkinTextureList.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_Eyes.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using engine::BoneAnimation;
using engine::GameObject;

namespace {
// The tooth starts on placeholders, which the texture service swaps for the screen's images of
// the atlases the tooth's list names.
constexpr auto kMaterials = BoneAnimation::MaterialSource::Placeholder;
}  // namespace

Teeth_General* TeethTemplate::Create(GameObject* parent) {
    GameObject* teeth = GameObject::Create("Teeth", parent);
    teeth->AddComponent<BoneAnimation>()->Load(TeethRigNames::kRig, kMaterials);
    return Assemble(teeth);
}

Teeth_General* TeethTemplate::Create(std::shared_ptr<const engine::SkeletonData> rig, GameObject* parent) {
    GameObject* teeth = GameObject::Create("Teeth", parent);
    auto* anim = teeth->AddComponent<BoneAnimation>();
    // Without a rig the component still exists, only without data, so the links made in Assemble
    // have an animation to point at.
    if (rig) anim->SetData(std::move(rig), kMaterials);
    return Assemble(teeth);
}

Teeth_General* TeethTemplate::Assemble(GameObject* teeth) {
    // The caller must have added the BoneAnimation already.
    auto* anim = teeth->GetComponent<BoneAnimation>();
    auto* general = teeth->AddComponent<Teeth_General>();
    auto* skin = teeth->AddComponent<Teeth_Skin>();
    auto* action = teeth->AddComponent<Teeth_Action>();
    auto* eyes = teeth->AddComponent<Teeth_Eyes>();

    general->script_Teeth_Eyes = eyes;
    general->script_Teeth_Skin = skin;
    general->script_Teeth_Action = action;
    // Costume swaps bring the family atlases onto the tooth; their images are the
    // screen's too.
    for (SKIN_INFORMATION_TYPE type : TeethSkinTextureList::RegistryTypes()) {
        general->list_LoadingTexture.push_back(TeethSkinTextureList::AtlasName(type));
    }
    skin->selfAnim = anim;
    skin->script_TeethGeneral = general;
    action->selfAnim = anim;
    // The action reaches the skin only through the general, so idle thinking and eating need both
    // this link and script_Teeth_Skin above.
    action->script_Teeth_General = general;
    eyes->selfAnim = anim;
    eyes->script_Teeth_Skin = skin;

    // Teeth_Action::EatItem divides its speed by this x scale: 500 / 0.15 is about 3333 rig units
    // per second.
    teeth->SetLocalScale(kScale);
    general->SetScaleTeeth(kScale);
    return general;
}
