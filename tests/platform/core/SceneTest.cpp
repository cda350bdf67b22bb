#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Eng().Scenes().Register("One", [] { GameObject::Create("one"); });
        Eng().Scenes().Register("Two", [] { GameObject::Create("two"); }, 0.5f);
    }
    bool Has(const std::string& name) { return Eng().ActiveScene().FindRoot(name) != nullptr; }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(Eng().Scenes().LoadScene("One"));
    EXPECT_FALSE(Has("one"));
    StepFrames(1);
    EXPECT_TRUE(Has("one"));
    EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "One");
    Eng().Scenes().LoadScene("Two");
    StepFrames(1);
    EXPECT_FALSE(Has("one"));
    EXPECT_TRUE(Has("two"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndTheCurrentSceneKeepsRunning) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    EXPECT_FALSE(Eng().Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(Eng().Scenes().LoadSceneAsync("Nowhere"), nullptr);
    StepFrames(1);
    EXPECT_TRUE(Has("one"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Nowhere"));
}

TEST_F(SceneTest, ObjectKeptAcrossLoadsSurvivesASceneChange) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::Create("child", keeper);
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> ref(keeper);
    Eng().Scenes().LoadScene("Two");
    StepFrames(2);
    EXPECT_TRUE(ref);
    EXPECT_NE(ref->Find("child"), nullptr);
    EXPECT_EQ(ref->GetScene(), &Eng().PersistentScene());
}

TEST_F(SceneTest, BackgroundLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    Eng().Scenes().LoadScene("One");
    StepFrames(1);
    auto op = Eng().Scenes().LoadSceneAsync("Two");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    float last = 0.0f;
    for (int i = 0; i < 20; ++i) {
        StepFrames(1);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_LT(op->Progress(), 0.9f) << "a 0.5 s load is not done after 1/3 s";
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(Has("one"));
    op->SetAllowSceneActivation(true);
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(Has("two"));
    EXPECT_FALSE(Has("one"));
}
