/*
 * Pins down the order of component callbacks and the moment at which objects are activated,
 * destroyed and freed. Recorder writes each callback into a journal owned by the fixture, and the
 * tests compare the whole journal, so an extra or misplaced callback fails as surely as a missing
 * one. Many tests step one frame and clear the journal first, to leave awake, enable and start out
 * of the comparison. Destruction has two halves: handles go null at once, while callbacks and
 * freeing wait for the end of the frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "support/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Records every lifecycle call into a shared journal.
class Recorder : public Component {
public:
    // The journal is borrowed, not owned, and must outlive the component, because OnDisable and
    // OnDestroy still write to it. A tag tells several recorders in one journal apart.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}
    // Optional hook that runs inside Update after "update" is noted, so whatever it causes appears
    // later in the journal.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // With tag "b" the entry reads "b:start"; without a tag it is just "start".
    void Note(const char* what) { journal_->push_back(tag_.empty() ? what : tag_ + ":" + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

using Journal = std::vector<std::string>;

}  // namespace

class LifecycleTest : public EngineTest {
protected:
    // The engine goes first: its teardown still writes into the journal.
    ~LifecycleTest() override { engine_.reset(); }
    // A member of this class would be destroyed before the base class's engine, which is why the
    // destructor above resets the engine by hand.
    Journal j;
};

TEST_F(LifecycleTest, RunsAwakeEnableThenStartOnceBeforeTheFirstFrameStep) {
    GameObject::Create("a")->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"awake", "enable"}));
    StepFrames(2);
    EXPECT_EQ(j, (Journal{"awake", "enable", "start", "update", "late", "update", "late"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    auto* first = GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
    first->onUpdate = [&] {
        GameObject::Create("b")->AddComponent<Recorder>(&j, "b");
        first->onUpdate = nullptr;
    };
    StepFrames(1);
    // The new component awakes and is enabled inside a's Update, but gets no start, update or late
    // in this frame.
    EXPECT_EQ(j, (Journal{"a:awake", "a:enable", "a:start", "a:update", "b:awake", "b:enable", "a:late"}));
    j.clear();
    StepFrames(1);
    // The pending start runs before the first update of the frame, even though a was created
    // earlier.
    EXPECT_EQ(j, (Journal{"b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingDoesNotStartAgain) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(&j);
    StepFrames(1);
    j.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays true; only the state inherited from the parent changes.
    EXPECT_TRUE(child->ActiveSelf());
    StepFrames(1);
    parent->SetActive(true);
    StepFrames(1);
    // The frame stepped while inactive adds nothing, and there is no second "start" after the
    // reactivation.
    EXPECT_EQ(j, (Journal{"disable", "enable", "update", "late"}));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectAwakesOnlyWhenItIsFirstActivated) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>(&j);
    StepFrames(1);
    // Adding a component to an inactive object must not even call Awake.
    EXPECT_TRUE(j.empty());
    o->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(j, (Journal{"awake", "enable", "start", "update", "late"}));
}

TEST_F(LifecycleTest, DestroyNullsHandlesAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    auto* rec = child->AddComponent<Recorder>(&j);
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recRef(rec);
    StepFrames(1);
    j.clear();

    // Only the parent is destroyed, yet the handles to its child and to the child's component must
    // go null as well.
    GameObject::Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_TRUE(j.empty()) << "callbacks wait for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(j, (Journal{"disable", "destroy"}));
    // Once the frame has ended, the scene no longer lists the parent among its roots.
    EXPECT_TRUE(Eng().ActiveScene().RootObjects().empty());
}

TEST_F(LifecycleTest, AComponentMayDestroyItsOwnObjectFromItsUpdate) {
    GameObject* o = GameObject::Create("o");
    auto* rec = o->AddComponent<Recorder>(&j);
    rec->onUpdate = [&] { GameObject::Destroy(o); };
    StepFrames(1);
    EXPECT_EQ(j, (Journal{"awake", "enable", "start", "update", "disable", "destroy"}))
        << "no LateUpdate after the destroy";
    StepFrames(3);
    // The six entries stay six: a destroyed component gets no callbacks in later frames.
    EXPECT_EQ(j.size(), 6u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject* o = GameObject::Create("o");
    auto* rec = o->AddComponent<Recorder>(&j);
    StepFrames(1);
    GameObject::Destroy(rec);
    // Lookup stops finding the component at once, while the list of components shrinks only after
    // the frame ends.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    StepFrames(1);
    EXPECT_TRUE(o->Components().empty());
    EXPECT_FALSE(o->IsDestroyed());
}

TEST_F(LifecycleTest, RefSurvivesSlotReuseWithoutFindingTheNewObject) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> stale(first);
    GameObject::Destroy(first);
    // The step lets the first object be freed, so its slot is available when the second is
    // created.
    StepFrames(1);
    GameObject* second = GameObject::Create("second");
    // The old handle must stay null even if the new object took the same slot, so a handle needs
    // more than the slot to identify its object.
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Ref<GameObject>(second));
}

TEST_F(LifecycleTest, FindsChildrenByPathAndComponentsInChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    b->AddComponent<Recorder>(&j);
    // The path starts below the object it is called on, so "root" is not part of it, whereas
    // Path() does include the root.
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    EXPECT_EQ(b->Path(), "root/a/b");
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    // Deactivating a hides b and its component too; the search then finds the component only when
    // told to include inactive objects.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, SeveralComponentsOfOneObjectDestroyedInOneFrameAreAllFreed) {
    GameObject* o = GameObject::Create("o");
    auto* first = o->AddComponent<Recorder>(&j, "1");
    auto* second = o->AddComponent<Recorder>(&j, "2");
    auto* kept = o->AddComponent<Recorder>(&j, "3");
    StepFrames(1);
    j.clear();
    GameObject::Destroy(first);
    GameObject::Destroy(second);
    StepFrames(1);  // the sanitizer build checks that freeing one does not read the other
    ASSERT_EQ(o->Components().size(), 1u);
    EXPECT_EQ(o->Components()[0].get(), kept);
    // The two counts are added, so the order in which the components are destroyed is left open.
    EXPECT_EQ(std::count(j.begin(), j.end(), "1:destroy") + std::count(j.begin(), j.end(), "2:destroy"), 2);
}
