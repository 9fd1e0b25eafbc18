/*
 * Exercises loading, unloading and searching scenes through a SceneManager. The fixture registers
 * builders for two small scenes whose Probe components write their Awake and OnDestroy to a shared
 * log, so the tests can compare the exact order of events. Beside the active scene there is a
 * persistent one, which outlives loads. Loads may be immediate or queued until ProcessOperations,
 * and destroyed objects go at EndFrame.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/Handle.h"
#include "engine/scene/RoutineHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::scene::Component;
using engine::scene::Scene;
using engine::scene::SceneManager;

// Points at the running fixture's log. Probe writes through it without a null check, so its hooks
// may run only between SetUp and the end of TearDown.
std::vector<std::string>* g_log = nullptr;

class Probe final : public Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    // Naming the scene also proves that the component is already attached to an object in that
    // scene when Awake runs.
    void Awake() override { g_log->push_back(_name + ".Awake in " + GetObject().GetScene().GetName()); }
    void OnDestroy() override { g_log->push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
};

struct SceneManagerTest : testing::Test {
    std::vector<std::string> log;
    SceneManager scenes;

    void SetUp() override {
        g_log = &log;
        scenes.RegisterBuilder("First", [](Scene& scene) {
            scene.CreateObject("a").AddComponent<Probe>("a1");
            auto& b = scene.CreateObject("b");
            b.AddComponent<Probe>("b1");
            b.AddComponent<Probe>("b2");
        });
        scenes.RegisterBuilder("Second", [](Scene& scene) { scene.CreateObject("c").AddComponent<Probe>("c1"); });
    }
    // Both scenes must be unloaded while g_log is still set: the probes' OnDestroy writes through
    // it, and the manager itself is destroyed only after TearDown.
    void TearDown() override {
        scenes.UnloadActiveScene();
        scenes.GetPersistentScene().Unload();
        g_log = nullptr;
    }
};

TEST_F(SceneManagerTest, LoadingAwakesTheNewSceneAfterItIsBuiltAndTearsTheOldOneDownNewestFirst) {
    scenes.LoadScene("First");
    EXPECT_EQ(scenes.GetActiveSceneName(), "First");
    EXPECT_EQ(log, (std::vector<std::string>{"a1.Awake in First", "b1.Awake in First", "b2.Awake in First"}));
    log.clear();
    scenes.LoadScene("Second");
    // Teardown runs in reverse order of creation, for objects and for the components on one
    // object, and is finished before the new scene wakes.
    EXPECT_EQ(log, (std::vector<std::string>{"b2.OnDestroy", "b1.OnDestroy", "a1.OnDestroy", "c1.Awake in Second"}));
    EXPECT_EQ(scenes.GetActiveScene()->FindObject("a"), nullptr);
}

TEST_F(SceneManagerTest, ObjectsMadeAfterTheSceneWokeAreAwokenAtOnce) {
    auto& scene = scenes.LoadScene("Second");
    log.clear();
    scene.CreateObject("late").AddComponent<Probe>("late1");
    scenes.GetPersistentScene().CreateObject("kept").AddComponent<Probe>("kept1");
    // Both scenes are already awake, the persistent one too, so AddComponent itself leads to Awake
    // without a further call.
    EXPECT_EQ(log, (std::vector<std::string>{"late1.Awake in Second", "kept1.Awake in DontDestroyOnLoad"}));
    log.clear();
    scenes.LoadScene("First");
    EXPECT_NE(scenes.GetPersistentScene().FindObject("kept"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept1.OnDestroy"), 0);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedAndTheActiveSceneStays) {
    scenes.LoadScene("First");
    // The name is checked before the old scene is torn down, which is why First is still active
    // afterwards.
    EXPECT_THROW(scenes.LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_EQ(scenes.GetActiveSceneName(), "First");
    EXPECT_TRUE(scenes.HasScene("Second"));
    EXPECT_FALSE(scenes.HasScene("Nowhere"));
}

TEST_F(SceneManagerTest, OnSceneLoadedIsRaisedOnceTheSceneIsActiveUntilTheConnectionEnds) {
    std::vector<std::string> loaded;
    engine::core::ScopedConnection heard = scenes.OnSceneLoaded.Connect([&](Scene& scene) {
        // Records whether the manager already reports the scene as active at the moment of the
        // signal.
        loaded.push_back(scene.GetName() + (scenes.GetActiveScene() == &scene ? " active" : " not active"));
    });
    scenes.LoadScene("First");
    const auto operation = scenes.LoadSceneAsync("Second");
    // The asynchronous load has only been queued; Second is loaded, and the signal raised, by
    // ProcessOperations.
    EXPECT_EQ(loaded, (std::vector<std::string>{"First active"}));
    scenes.ProcessOperations();
    EXPECT_THROW(scenes.LoadScene("Nowhere"), std::invalid_argument);
    heard.Disconnect();
    // This load succeeds but adds no entry, because the connection has been cut.
    scenes.LoadScene("First");
    EXPECT_EQ(loaded, (std::vector<std::string>{"First active", "Second active"}));
}

TEST_F(SceneManagerTest, FindComponentsSkipsInactiveObjectsUnlessAsked) {
    auto& scene = scenes.LoadScene("First");
    scene.FindObject("a")->SetActive(false);
    // First holds three probes; switching off object a hides a1 and leaves b1 and b2.
    EXPECT_EQ(scene.FindComponents<Probe>().size(), 2u);
    EXPECT_EQ(scene.FindComponents<Probe>(true).size(), 3u);
}

TEST_F(SceneManagerTest, TheFrameEndDestroysPendingObjectsOfEveryScene) {
    auto& scene = scenes.LoadScene("First");
    auto& kept = scenes.GetPersistentScene().CreateObject("kept");
    kept.AddComponent<Probe>("kept1");
    // Handles rather than references, because both objects are gone by the last check.
    const engine::scene::ObjectHandle handles[] = {engine::scene::ObjectHandle(kept),
                                                   engine::scene::ObjectHandle(scene.FindObject("b"))};
    for (const auto& handle : handles) handle->Destroy();
    log.clear();
    scenes.UpdateScenes();
    EXPECT_TRUE(log.empty());
    scenes.EndFrame();
    // The persistent scene is handled before the active one, and b's components go newest first.
    EXPECT_EQ(log, (std::vector<std::string>{"kept1.OnDestroy", "b2.OnDestroy", "b1.OnDestroy"}));
    for (const auto& handle : handles) EXPECT_TRUE(handle.IsDestroyed());
}

TEST_F(SceneManagerTest, ObjectsAreFoundByTagAcrossTheLoadedScenes) {
    auto& scene = scenes.LoadScene("First");
    auto& extra = scenes.CreateScene("Extra");
    auto& kept = scenes.GetPersistentScene().CreateObject("kept");
    for (auto* object : {scene.FindObject("b"), &extra.CreateObject("e"), &kept}) object->SetTag("Player");
    kept.SetActive(false);
    // Three objects carry the tag, but kept is inactive, which leaves b and e.
    EXPECT_EQ(scenes.FindObjectsWithTag("Player").size(), 2u);
    // With inactive objects included, the persistent scene's object comes first in the result.
    EXPECT_EQ(scenes.FindObjectsWithTag("Player", true).front(), &kept);
    EXPECT_EQ(scenes.FindObjectWithTag("Player"), scene.FindObject("b"));
    EXPECT_EQ(scenes.FindObjectWithTag("Nobody"), nullptr);
}

// Counts before it suspends, so each resume adds one. It keeps a reference to ticks, which must
// live as long as the routine can be resumed.
engine::core::Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await engine::core::NextFrame{};
    }
}

TEST_F(SceneManagerTest, RoutinesOfAHostEndWithItsScene) {
    // Local to the test, so it is gone before TearDown runs; loading Second below removes the host
    // that was given it in time.
    engine::core::RoutineRunner runner;
    scenes.RegisterBuilder("Hosted", [&runner](Scene& scene) {
        scene.CreateObject("host").AddComponent<engine::scene::RoutineHost>(runner);
    });
    auto& scene = scenes.LoadScene("Hosted");
    int ticks = 0;
    const auto handle = scene.FindObject("host")->GetComponent<engine::scene::RoutineHost>()->Start(Forever(ticks));
    runner.Tick();
    // One count comes from Start, which runs the routine up to its first co_await, and one from
    // Tick.
    EXPECT_EQ(ticks, 2);
    scenes.LoadScene("Second");
    EXPECT_FALSE(runner.IsRunning(handle));
    runner.Tick();
    EXPECT_EQ(ticks, 2);
}

} // namespace
