/*
 * Pops a flash up from 40% to its full scale in the first half of kTime, fades it in the second
 * half while it goes on turning, then destroys it.
 */
#include "games/Pices/Pices_Explose.h"

#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Pices_Explose::Start() {
    GameObject* o = Owner();
    SpriteTexturesController::ChangeTexturesAllChild(o);
    const Vec3 s = o->LocalScale();
    o->SetLocalScale({s.x * 0.4f, s.y * 0.4f, s.z});
    Tween::Scale(o, s, kTime * 0.5f).SetEase(Ease::EaseOutBack);
    Tween::RotateZ(o, 25.0f, kTime).SetEase(Ease::Linear);
    Tween::Color(o, {1.0f, 1.0f, 1.0f, 0.0f}, kTime * 0.5f)
        .SetDelay(kTime * 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([o = Ref<GameObject>(o)] {
            // The Ref is looked up again because the object may be gone before the fade ends.
            if (GameObject* self = o.Get()) GameObject::Destroy(self);
        });
}
