/*
 * Checks two object pools that hand out game objects and take them back for reuse. One has a
 * single template, the other a list of templates with a separate idle queue for each. Drawing
 * switches an object on and gives the oldest idle one first, or calls the template when none
 * waits; returning switches it off and puts it at the back. The shared counter goes up with each
 * object the fixture's templates make, so the tests can tell a new object from a reused one.
 */
#include <string>
#include <vector>

#include "app/ObjectPoolController.h"
#include "app/ObjectPoolControllerList.h"
#include "app/Zorb_ExplosionController.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ObjectPoolTest : public enginetest::EngineTest {
protected:
    ObjectPoolTest() {
        pool = GameObject::Create("pool")->AddComponent<ObjectPoolController>();
        // The counter goes up before the name is built, so the first object is bubble1 and the
        // names record the order of making.
        pool->prefabObject = [this] {
            ++made;
            GameObject* bubble = GameObject::Create("bubble" + std::to_string(made));
            bubble->AddComponent<ObjectPoolItem>();
            return bubble;
        };
        list = GameObject::Create("pools")->AddComponent<ObjectPoolControllerList>();
        // The order here fixes the template ids: red is 0, green is 1 and blue is 2.
        for (const char* kind : {"red", "green", "blue"}) {
            list->prefabObjectList.push_back([this, kind] {
                ++made;
                GameObject* microbe = GameObject::Create(std::string(kind) + std::to_string(made));
                microbe->AddComponent<ObjectPoolItemList>();
                return microbe;
            });
        }
    }

    static std::vector<std::string> Names(const std::vector<Ref<ObjectPoolItem>>& idle) {
        std::vector<std::string> names;
        // A destroyed object may still sit in the queue, so its empty Ref is shown as a word
        // instead of being followed.
        for (const auto& item : idle) names.push_back(item ? item->Owner()->Name() : "(destroyed)");
        return names;
    }

    ObjectPoolController* pool;
    ObjectPoolControllerList* list;
    int made = 0;
};

}  // namespace

TEST_F(ObjectPoolTest, AnEmptyPoolMakesObjectsAndReturnedOnesComeBackOldestFirst) {
    ObjectPoolItem* a = pool->getObject();
    ObjectPoolItem* b = pool->getObject();
    ObjectPoolItem* c = pool->getObject();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(a->ObjectPool(), pool);

    // Returned in the opposite order of making, so the checks below can tell the order of return
    // from the order of creation.
    pool->addObject(b);
    pool->addObject(a);
    EXPECT_FALSE(a->Owner()->ActiveSelf()) << "an idle object waits switched off";
    EXPECT_EQ(Names(pool->List_Object()), (std::vector<std::string>{"bubble2", "bubble1"}));

    EXPECT_EQ(pool->getObject(), b) << "the one returned first";
    EXPECT_TRUE(b->Owner()->ActiveSelf());
    EXPECT_EQ(pool->getObject(), a);
    ObjectPoolItem* d = pool->getObject();
    EXPECT_NE(d, c);
    EXPECT_EQ(made, 4) << "nothing idle: a new one";
}

TEST_F(ObjectPoolTest, AnObjectReturnedTwiceOrDestroyedWhileWaitingIsHandedOutOnce) {
    ObjectPoolItem* a = pool->getObject();
    ObjectPoolItem* b = pool->getObject();
    pool->addObject(a);
    // The second return must not add another entry, or two callers would later be given the same
    // object.
    pool->addObject(a);
    pool->addObject(b);
    EXPECT_EQ(Names(pool->List_Object()), (std::vector<std::string>{"bubble1", "bubble2"}));

    GameObject::Destroy(a->Owner());
    StepFrames(1);
    EXPECT_EQ(pool->getObject(), b) << "the destroyed one is skipped";
    // Both earlier objects are out of the queue, so the template is called a third time.
    EXPECT_EQ(pool->getObject()->Owner()->Name(), "bubble3");
}

TEST_F(ObjectPoolTest, ATemplateWithoutAPoolItemGetsOneAndAMissingTemplateGivesNothing) {
    pool->prefabObject = [] { return GameObject::Create("plain"); };
    ObjectPoolItem* item = pool->getObject();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ObjectPool(), pool);

    pool->prefabObject = nullptr;
    EXPECT_EQ(pool->getObject(), nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "made no object"));
}

TEST_F(ObjectPoolTest, TheListPoolKeepsOneQueuePerTemplate) {
    ObjectPoolItemList* red = list->getObject(0);
    ObjectPoolItemList* blue = list->getObject(2);
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->ObjectPool(), list);
    EXPECT_EQ(red->ObjectPrefabId(), 0);
    EXPECT_EQ(blue->ObjectPrefabId(), 2);
    EXPECT_EQ(blue->Owner()->Name().rfind("blue", 0), 0u);

    list->addObject(red, 0);
    list->addObject(blue, 2);
    ASSERT_EQ(list->List_ObjectArray().size(), 3u);
    EXPECT_EQ(list->List_ObjectArray()[1].size(), 0u);
    EXPECT_EQ(list->getObject(1)->Owner()->Name().rfind("green", 0), 0u) << "green had none waiting";
    EXPECT_EQ(list->getObject(2), blue);
    EXPECT_EQ(list->getObject(0), red);
    EXPECT_TRUE(red->Owner()->ActiveSelf());

    EXPECT_EQ(list->getObject(3), nullptr);
    EXPECT_EQ(list->getObject(-1), nullptr);
}

TEST_F(ObjectPoolTest, TheListPoolDrawsEveryTemplate) {
    int counts[3] = {};
    for (int i = 0; i < 300; ++i) {
        ObjectPoolItemList* item = list->getObject();
        ASSERT_NE(item, nullptr);
        ++counts[item->ObjectPrefabId()];
        list->addObject(item, item->ObjectPrefabId());
    }
    // Each of the three templates should come up about 100 times in 300 draws. With even odds the
    // standard deviation is about 8, so 30 leaves ample room for chance.
    for (int count : counts) EXPECT_NEAR(count, 100, 30);
    EXPECT_EQ(made, 3) << "each template made one object, reused from then on";
}

TEST_F(ObjectPoolTest, AnExplosionReturnsItselfWhenItsEffectSwitchesItOff) {
    // Added as the fourth template, so its id is 3. All ten particles start at time 0 and live 0.3
    // s: at 0.2 s they still fly, and by 0.7 s they are gone and the object has been switched off.
    list->prefabObjectList.push_back([this] {
        ++made;
        GameObject* burst = GameObject::Create("burst" + std::to_string(made));
        burst->AddComponent<Zorb_ExplosionController>();
        auto* particles = burst->AddComponent<ParticleSystem>();
        particles->SetTexture(Texture::Solid(2, 2, 0xFFFFFFFF, "dot"));
        particles->SetDuration(0.2f);
        particles->SetLooping(false);
        particles->SetStartLifetime({0.3f, 0.3f});
        particles->AddBurst(0.0f, 10);
        return burst;
    });
    auto* burst = dynamic_cast<Zorb_ExplosionController*>(list->getObject(3));
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->startScale, 200.0f);
    StepSeconds(0.2f);
    EXPECT_TRUE(burst->Owner()->ActiveSelf()) << "its particles still fly";
    StepSeconds(0.5f);
    EXPECT_FALSE(burst->Owner()->ActiveSelf());
    ASSERT_EQ(list->List_ObjectArray()[3].size(), 1u) << "back once, not twice";
    EXPECT_EQ(list->List_ObjectArray()[3][0].Get(), burst);

    EXPECT_EQ(list->getObject(3), burst) << "and reused, playing again";
    StepFrames(1);
    EXPECT_GT(burst->Owner()->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(made, 1);

    // Returned by hand as well: it is still kept once.
    list->addObject(burst, 3);
    EXPECT_EQ(list->List_ObjectArray()[3].size(), 1u);
}

TEST_F(ObjectPoolTest, ADestroyedExplosionIsNotKept) {
    // Built by hand rather than drawn, so its pool and template id are set here. With both in
    // place it could return itself, and the check is that being destroyed does not leave it in
    // that queue.
    auto* burst = GameObject::Create("burst", list->Owner())->AddComponent<Zorb_ExplosionController>();
    burst->SetObjectPool(list);
    burst->SetObjectPrefabId(1);
    GameObject::Destroy(burst->Owner());
    StepFrames(1);
    EXPECT_TRUE(list->List_ObjectArray()[1].empty());
    EXPECT_EQ(list->getObject(1)->Owner()->Name().rfind("green", 0), 0u);
}
