/*
 * Checks the arithmetic of parent and child transforms, what reparenting preserves, and the change
 * tracking that caches rely on. Expected positions are worked out by hand and compared with a
 * small tolerance, because rotations bring rounding errors. The last test runs a table of changes
 * against one hierarchy and asks after each whether the middle object noticed.
 */
#include <functional>

#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPositionComposesTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent);
    // Scaled by 2 the offset is (20, 0), turned by 90 degrees (0, 20), and with the parent's (100,
    // 50) it ends at (100, 70). The z scale is 1, so z stays -1.
    child->SetLocalPosition({10, 0, -1});
    // Rotated 90 degrees counter-clockwise and doubled: +x becomes +y.
    ExpectNear(child->Position(), {100, 70, -1});
    // An object's own world position is the origin of its local space.
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint({100, 70, -1}), {10, 0, -1});
    // Setting a world position has to be turned into a local one, which then sits at (-100, -50)
    // in world terms from the parent.
    child->SetPosition({0, 0, 0});
    ExpectNear(child->Position(), {0, 0, 0});
    parent->SetLocalPosition({0, 0, 0});
    ExpectNear(child->Position(), {-100, -50, 0});  // moving the parent moves the child
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPositionRotationAndScale) {
    GameObject* a = GameObject::Create("a");
    a->SetLocalPosition({30, 40, 5});
    a->SetLocalEulerAngles({0, 0, 30});
    a->SetLocalScale({0.5f, 0.5f, 1});
    GameObject* b = GameObject::Create("b");
    b->SetLocalPosition({-10, 20, 0});
    b->SetLocalEulerAngles({0, 0, 15});
    const Vec3 before = b->Position();

    b->SetParent(a);
    EXPECT_EQ(b->Parent(), a);
    ExpectNear(b->Position(), before);
    // The parent is turned by 30 degrees and halved, so keeping 15 degrees and scale 1 in the
    // world means that b's local values had to change.
    ExpectNear(b->EulerAngles(), {0, 0, 15});
    ExpectNear(b->LossyScale(), {1, 1, 1});
    // With a parent, b is no longer a root of the scene; clearing the parent puts it back.
    EXPECT_TRUE(Eng().ActiveScene().FindRoot("b") == nullptr);

    b->SetParent(nullptr);
    ExpectNear(b->Position(), before);
    EXPECT_EQ(Eng().ActiveScene().FindRoot("b"), b);
}

TEST_F(TransformTest, ReparentingUnderItsOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    a->SetParent(b);
    // The refused call must leave both links as they were, or the hierarchy would contain a loop.
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

// What a cache made from an object's line of transforms must hear about, and what it need not.
TEST_F(TransformTest, TransformChangedSinceSeesTheObjectItsAncestorsAndItsSubtree) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root);
    GameObject* leaf = GameObject::Create("leaf", middle);
    GameObject* sibling = GameObject::Create("sibling", root);
    GameObject* elsewhere = GameObject::Create("elsewhere");
    std::uint64_t clock = GameObject::TransformClock();
    // A reading taken after the hierarchy was built must not report the building itself.
    EXPECT_FALSE(middle->TransformChangedSince(clock));

    struct Case {
        const char* what;
        std::function<void()> change;
        bool seen;
    };
    // The order matters, since each case changes the hierarchy for the next: the sibling's move is
    // tested before it becomes a child of middle, and elsewhere is scaled before leaf joins it.
    const Case cases[] = {
        {"own scale", [&] { middle->SetLocalScale({0.5f, 0.5f, 1}); }, true},
        {"an ancestor's move", [&] { root->SetPosition({5, 0, 0}); }, true},
        {"a descendant's turn", [&] { leaf->SetLocalEulerAngles({0, 0, 10}); }, true},
        {"a sibling's move", [&] { sibling->SetLocalPosition({1, 0, 0}); }, false},
        {"an unrelated object", [&] { elsewhere->SetLocalScale({2, 2, 2}); }, false},
        {"a child leaving", [&] { leaf->SetParent(elsewhere); }, true},
        {"a child arriving", [&] { sibling->SetParent(middle); }, true},
    };
    for (const Case& c : cases) {
        // Read anew for each case, so that earlier changes do not count.
        clock = GameObject::TransformClock();
        c.change();
        EXPECT_EQ(middle->TransformChangedSince(clock), c.seen) << c.what;
        // A reading taken after the change counts it as already known, so a cache that stores the
        // new clock is not rebuilt again.
        EXPECT_FALSE(middle->TransformChangedSince(GameObject::TransformClock())) << c.what;
    }
}
