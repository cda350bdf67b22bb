#pragma once

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"

class Trash_Product;

// The rubbish bin: its lid opens while food is held over it and closes again, and food thrown in
// flies to the bin's mouth, shrinks and drops inside, then goes back to its pool.
class Trash_Trash : public engine::Component {
public:
    static constexpr float kThrowSpeed = 500.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> objectThrowOutProduct;
    engine::Ref<engine::BoneAnimation> coverAnim;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    bool isOpen = false;

    // Each swings the lid only when it is not already there.
    void Open();
    void Close();
    void ThrowOut(Trash_Product* product);
    // Whether the point's x and y lie over the bin's drop zone.
    bool Contains(const engine::Vec3& point) const;

protected:
    void Start() override;

private:
    void OnThrowOutStart(Trash_Product* product);
    void OnThrowOutComplete(Trash_Product* product);
};
