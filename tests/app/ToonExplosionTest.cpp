/*
 * Checks what happens when a ToonExplosionAction reports the end of its animation: the explosion
 * destroys its object, or leaves that to a listener if one is set. The link between the two exists
 * only after a frame has run, so tests step once before they fire the relay.
 */
#include <vector>

#include "app/ToonExplosion.h"
#include "app/ToonExplosionAction.h"
#include "platform/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ToonExplosionTest : public enginetest::EngineTest {
protected:
    ToonExplosionTest() {
        GameObject* root = GameObject::Create("explosion");
        relay = GameObject::Create("animated", root)->AddComponent<ToonExplosionAction>();
        explosion = root->AddComponent<ToonExplosion>();
    }
    ToonExplosion* explosion;
    ToonExplosionAction* relay;
};

}  // namespace

TEST_F(ToonExplosionTest, WithoutAListenerTheEndOfTheAnimationDestroysIt) {
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer could not.
    Ref<GameObject> root(explosion->Owner());
    relay->OnExplosionComplete();
    EXPECT_TRUE(root) << "not started yet: no handler";
    StepFrames(1);
    // The test never sets script_ToonExplosionAction, yet the call arrives from the child object's
    // relay.
    relay->OnExplosionComplete();
    EXPECT_FALSE(root);
}

TEST_F(ToonExplosionTest, AListenerIsToldInsteadAndDecides) {
    explosion->script_ToonExplosionAction = relay;
    std::vector<ToonExplosion::EXPLOSION_ACTION> heard;
    explosion->OnToonExplosion = [&](ToonExplosion* who, ToonExplosion::EXPLOSION_ACTION action) {
        EXPECT_EQ(who, explosion);
        heard.push_back(action);
        GameObject::Destroy(who->Owner());  // the listener may end it itself
    };
    StepFrames(1);
    Ref<GameObject> root(explosion->Owner());
    relay->OnExplosionComplete();
    EXPECT_EQ(heard, (std::vector<ToonExplosion::EXPLOSION_ACTION>{ToonExplosion::complete}));
    EXPECT_FALSE(root);
}

TEST_F(ToonExplosionTest, ARelayThatOutlivesItsExplosionCallsNothing) {
    GameObject* elsewhere = GameObject::Create("elsewhere");
    auto* far = elsewhere->AddComponent<ToonExplosionAction>();
    explosion->script_ToonExplosionAction = far;
    StepFrames(1);
    // Without a connected handler the last call would do nothing anyway and the test would prove
    // nothing.
    ASSERT_TRUE(far->OnToonExplosionActionComplete);
    GameObject::Destroy(explosion->Owner());
    StepFrames(1);
    far->OnExplosionComplete();
    EXPECT_TRUE(Ref<GameObject>(elsewhere));
}
