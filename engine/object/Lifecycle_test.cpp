/*
 * Checks lifecycle behaviour mainly by comparing recorded callback names with an expected
 * sequence. Recorder components append to the fixture's `calls` list while the tests add
 * components, switch and destroy objects, load scenes, copy templates and step frames. Waking,
 * enabling and disabling show up in the list at once, whereas Start and the updates need a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Records every lifecycle call, prefixed with a label, into a shared list.
class Recorder : public Component {
  public:
    // Leaves `calls` null, so nothing is recorded; enough for tests that only need a component to
    // find or destroy.
    Recorder() = default;
    Recorder(Calls* calls, std::string label) : calls(calls), label(std::move(label)) {}

    Calls* calls = nullptr;
    std::string label;

  protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Unpause"); }

  private:
    void Record(const char* call) {
        // An empty label gives "Awake", the label "child" gives "child.Awake".
        if (calls)
            calls->push_back(label.empty() ? call : label + "." + call);
    }
};

// Holds handles to other objects, as a template's fields do.
class Holder : public Component {
  public:
    // The first two handles are set to objects inside the template and the third to one in the
    // scene, so a copy shows which are re-pointed and which are kept.
    Ref<GameObject> child;
    Ref<Recorder> recorder;
    Ref<GameObject> outside;
};

class LifecycleTest : public testing::AppFixture {
  protected:
    Calls calls;
};

TEST_F(LifecycleTest, RunsCallbacksInEngineOrder) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>(&calls, "");
    EXPECT_EQ(calls, (Calls{"Awake", "OnEnable"}));

    // The first step brings Start, Update and LateUpdate, the second only the two updates.
    Step();
    Step();
    object.SetActive(false);
    // The object is already inactive, so Disable finds nothing to undo and only OnDestroy is
    // added.
    Destroy(object);
    EXPECT_EQ(calls, (Calls{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate",
                            "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenItsAncestorActivates) {
    GameObject& root = GameObject::Create("Root");
    root.SetActive(false);
    GameObject& child = GameObject::Create("Child", root.GetTransform());
    // Attach finds the object not live because the root is off, so even Awake has to wait.
    child.AddComponent<Recorder>(&calls, "child");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    Step();
    EXPECT_TRUE(calls.empty()) << "no Start or Update while inactive";

    // The walk starts at the root and reaches the child, whose own active flag was on all along.
    root.SetActive(true);
    EXPECT_EQ(calls, (Calls{"child.Awake", "child.OnEnable"}));
    Step();
    EXPECT_EQ(calls.back(), "child.LateUpdate");

    calls.clear();
    root.SetActive(false);
    EXPECT_EQ(calls, (Calls{"child.OnDisable"}));
    root.SetActive(true);
    EXPECT_EQ(calls, (Calls{"child.OnDisable", "child.OnEnable"})) << "Awake and Start run only once";
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStart) {
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>(&calls, "");
    // Comes before the first frame: the start queued by AddComponent is then skipped, because the
    // component is off when its turn comes. Enabling it again queues a new one, so Start follows
    // the second OnEnable.
    recorder.SetEnabled(false);
    Step();
    EXPECT_EQ(calls, (Calls{"Awake", "OnEnable", "OnDisable"}));
    recorder.SetEnabled(true);
    Step();
    EXPECT_EQ(calls, (Calls{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectsCountAsMissing) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    auto& recorder = child.AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> recorderRef = recorder;
    // The token is taken while the component is alive; destroying the parent must cancel it
    // through the child's components.
    CancellationToken token = recorder.GetCancellationTokenOnDestroy();

    Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef) << "children go with their parent";
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(recorderRef->Enabled(), MissingReferenceError);
    // An undelayed Destroy takes the root out of its scene within the call, before any frame runs.
    EXPECT_TRUE(app->Scenes().ActiveScene().Roots().empty());
    Step();  // memory is released at the end of the frame
    // The handle must still read as missing once the object's memory is gone.
    EXPECT_FALSE(recorderRef);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>(&calls, "");
    Destroy(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(calls, (Calls{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    ScopedLogCapture capture;
    // Destroying the Transform is expected to log an error and leave the object whole, since
    // GetTransform() relies on the first component being there.
    Destroy(object.GetTransform());
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Transform"));
    EXPECT_FALSE(object.IsDestroyed());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> object = GameObject::Create("A");
    Destroy(*object, 0.5f);
    // 29 steps of 1/60 s make about 0.483 s, short of the 0.5 s delay. The 60 steps at time scale
    // 0 add nothing, and two more bring the total to 31/60, about 0.517 s, which is past it.
    Steps(29, 1.0f / 60);
    EXPECT_TRUE(object);
    Time::SetTimeScale(0);
    Steps(60, 1.0f / 60);
    EXPECT_TRUE(object) << "time scale 0 holds the delay";
    Time::SetTimeScale(1);
    Steps(2, 1.0f / 60);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, ObjectsKeptAcrossSceneLoadsSurvive) {
    app->Scenes().AddScene("First", [](Scene&) { GameObject::Create("Scenery"); });
    app->Scenes().AddScene("Second", [](Scene&) {});
    app->Scenes().LoadScene("First");
    // The builder of "First" creates a single object, so the front root is the scenery. This is
    // read before "Kept" is added.
    Ref<GameObject> scenery = app->Scenes().ActiveScene().Roots().front().get();
    GameObject& kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef = kept;

    app->Scenes().LoadScene("Second");
    EXPECT_FALSE(scenery);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(app->Scenes().ActiveScene().Name(), "Second");
}

TEST_F(LifecycleTest, SceneObjectsWakeOnceTheWholeSceneIsBuilt) {
    // While the builder runs the scene counts as being built, so IsLive() is false and
    // AddComponent wakes nothing. If it did, "a.Awake" would come before "built a". Afterwards
    // each object is woken and enabled before the next one.
    app->Scenes().AddScene("Level", [&](Scene&) {
        GameObject& object = GameObject::Create("A");
        object.AddComponent<Recorder>(&calls, "a");
        calls.push_back("built a");
        GameObject::Create("B").AddComponent<Recorder>(&calls, "b");
    });
    app->Scenes().LoadScene("Level");
    EXPECT_EQ(calls, (Calls{"built a", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiateCopiesATemplateAndRepointsItsHandles) {
    GameObject& outside = GameObject::Create("Outside");
    auto window = GameObject::CreateTemplate("Window");
    // Takes its parent's scene, which is null for a template, so the body belongs to the template
    // as well and its recorder stays silent.
    GameObject& body = GameObject::Create("Body", window->GetTransform());
    auto& recorder = body.AddComponent<Recorder>(&calls, "body");
    auto& holder = window->AddComponent<Holder>();
    holder.child = body;
    holder.recorder = recorder;
    holder.outside = outside;
    window->GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(calls.empty()) << "template components get no calls";

    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    // Passing a component copies its whole object, children included, and returns the matching
    // component of the copy.
    Holder& copy = Instantiate(holder, &parent.GetTransform());

    EXPECT_EQ(copy.Name(), "Window(Clone)");
    EXPECT_NE(copy.child.Get(), &body);
    EXPECT_EQ(copy.child.Get(), &copy.GetTransform().GetChild(0).GetGameObject());
    EXPECT_EQ(copy.recorder.Get(), copy.child->GetComponent<Recorder>());
    EXPECT_EQ(copy.recorder->label, "body");
    EXPECT_EQ(copy.outside.Get(), &outside) << "handles outside the template stay";
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(5, 0, 0));
    // The local position is kept under the new parent, so the world position is 100 + 5 = 105 on
    // x.
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(105, 0, 0));
    // The copied recorder shares the `calls` pointer with the template's one, so a single pair of
    // entries shows that only the copy woke.
    EXPECT_EQ(calls, (Calls{"body.Awake", "body.OnEnable"}));
}

TEST_F(LifecycleTest, PauseReachesEnabledComponents) {
    GameObject::Create("A").AddComponent<Recorder>(&calls, "");
    Step();
    calls.clear();
    // No Step follows: both calls must arrive from within SetPaused.
    app->SetPaused(true);
    app->SetPaused(false);
    EXPECT_EQ(calls, (Calls{"Pause", "Unpause"}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    GameObject::Create("A").AddComponent<Thrower>();
    GameObject::Create("B").AddComponent<Recorder>(&calls, "b");
    ScopedLogCapture capture;
    Step();
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "update failed"));
    // One step is enough: the last entry comes from the same frame in which the other component's
    // Update threw.
    EXPECT_EQ(calls.back(), "b.LateUpdate");
}

TEST_F(LifecycleTest, ComponentLookupsFollowTheHierarchy) {
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = GameObject::Create("Middle", root.GetTransform());
    GameObject& leaf = GameObject::Create("Leaf", middle.GetTransform());
    auto& rootRecorder = root.AddComponent<Recorder>();
    auto& leafRecorder = leaf.AddComponent<Recorder>();

    // The search starts at the object itself, so the leaf finds its own recorder. The middle
    // object has none and finds the root's going up and the leaf's going down.
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &leafRecorder);
    EXPECT_EQ(middle.GetComponentInParent<Recorder>(), &rootRecorder);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), &leafRecorder);
    leaf.SetActive(false);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(true), &leafRecorder);
    // Only the root's recorder counts, as the inactive leaf is left out by default.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(app->Scenes().FindObjectOfType<Recorder>(), &rootRecorder);
}

}  // namespace
}  // namespace engine
