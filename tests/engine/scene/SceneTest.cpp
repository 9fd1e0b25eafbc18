/*
 * Checks how a scene destroys, unloads, searches and hands over its objects. The fixture builds a
 * chain of parent, child and grandchild plus a separate bystander, each with a Teardown component
 * that logs its hooks. Destroy only marks an object and its children; EndFrame carries it out, and
 * handles taken beforehand show when the objects are gone. The log gives the order in which that
 * happens.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::scene::Component;
using engine::scene::Handle;
using engine::scene::ObjectHandle;
using engine::scene::Scene;
using engine::scene::SceneObject;

class Teardown final : public Component {
public:
    Teardown(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Update() override { _log.push_back(_name + ".Update"); }
    void OnDisable() override { _log.push_back(_name + ".OnDisable"); }
    void OnDestroy() override {
        _log.push_back(_name + ".OnDestroy");
        // Asks for another object's destruction while the frame end is already under way. Clearing
        // the pointer first makes sure it is asked for once.
        if (Chained != nullptr) std::exchange(Chained, nullptr)->Destroy();
    }
    SceneObject* Chained = nullptr;

private:
    std::vector<std::string>& _log;
    std::string _name;
};

struct SceneTest : testing::Test {
    // Declared first and so destroyed last, because the components in the scene refer to it; the
    // object references below in turn need the scene to exist.
    std::vector<std::string> log;
    Scene scene{"Test"};
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    SceneObject& grandchild = child.CreateChild("grandchild");
    SceneObject& bystander = scene.CreateObject("bystander");

    void SetUp() override {
        for (SceneObject* o : {&parent, &child, &grandchild, &bystander}) o->AddComponent<Teardown>(log, o->GetName());
        scene.Awake();
        log.clear();
    }
};

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndTakesTheChildrenWithItChildrenFirst) {
    const ObjectHandle handles[] = {ObjectHandle(parent), ObjectHandle(child), ObjectHandle(grandchild)};
    const Handle<Teardown> hook(child.GetComponent<Teardown>());
    parent.Destroy();
    // Repeating the request changes nothing: each hook is expected only once below.
    parent.Destroy();
    // The mark reaches down to the grandchild, yet its handle still resolves until the frame ends.
    EXPECT_TRUE(grandchild.IsPendingDestroy());
    EXPECT_EQ(handles[2].Get(), &grandchild);

    scene.Update();
    // Objects marked for destruction get no further Update, which leaves the bystander's.
    EXPECT_EQ(log, (std::vector<std::string>{"bystander.Update"}));
    log.clear();

    scene.EndFrame();
    // The deepest object goes first, and each one finishes OnDisable and OnDestroy before its
    // parent's turn.
    EXPECT_EQ(log, (std::vector<std::string>{"grandchild.OnDisable", "grandchild.OnDestroy", "child.OnDisable",
                                             "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
    for (const auto& handle : handles) {
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_TRUE(handle.IsDestroyed());
    }
    EXPECT_EQ(hook.Get(), nullptr);
    EXPECT_EQ(scene.GetAllObjects(), (std::vector<SceneObject*>{&bystander}));
    EXPECT_EQ(scene.FindObject("child"), nullptr);
}

TEST_F(SceneTest, DestroyingAChildLeavesTheParentAndOneMovedOutOfADyingParentIsStillDestroyed) {
    child.Destroy();
    // The grandchild was marked along with child, and moving it to the root does not lift the
    // mark.
    grandchild.SetParent(nullptr);
    const ObjectHandle moved(grandchild);
    scene.EndFrame();
    EXPECT_TRUE(moved.IsDestroyed());
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
    // The two roots left are parent and bystander.
    EXPECT_EQ(scene.GetObjects().size(), 2u);
}

TEST_F(SceneTest, ADestroyHookMayDestroyMoreInTheSameFrame) {
    child.GetComponent<Teardown>()->Chained = &bystander;
    const ObjectHandle chained(bystander);
    child.Destroy();
    scene.EndFrame();
    // The bystander was marked during EndFrame and is gone by the time that same call returns.
    EXPECT_TRUE(chained.IsDestroyed());
    EXPECT_EQ(scene.GetAllObjects(), (std::vector<SceneObject*>{&parent}));
}

TEST_F(SceneTest, UnloadTearsDownNewestObjectFirstAndExpiresEveryHandle) {
    const ObjectHandle handle(grandchild);
    scene.Unload();
    EXPECT_EQ(log.front(), "bystander.OnDisable");
    EXPECT_EQ(log.back(), "parent.OnDestroy");
    // Four objects with two hooks each; nothing is logged twice or left out.
    EXPECT_EQ(log.size(), 8u);
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_TRUE(scene.GetObjects().empty());
}

TEST_F(SceneTest, FindsObjectsByTagAndComponentsByTypeWithInactiveOnesOnRequest) {
    child.SetTag("Enemy");
    bystander.SetTag("Enemy");
    parent.SetActive(false);
    EXPECT_EQ(scene.FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{&bystander}));
    // The child is inactive through its parent, though its own flag is set, so it appears only on
    // request, in tree order before the bystander.
    EXPECT_EQ(scene.FindObjectsWithTag("Enemy", true), (std::vector<SceneObject*>{&child, &bystander}));
    // Three of the four components sit in the inactive chain, which leaves the bystander's.
    EXPECT_EQ(scene.FindComponents<Teardown>().size(), 1u);
    EXPECT_EQ(scene.FindComponents<Teardown>(true).size(), 4u);
    // Lookup by name finds inactive objects without being asked to.
    EXPECT_EQ(scene.FindObject("grandchild"), &grandchild);
}

TEST_F(SceneTest, ReleasedRootsTakeTheirChildrenToTheAdoptingScene) {
    Scene other("Other");
    // Between release and adoption the returned value holds the whole tree, so it must be kept and
    // then moved on.
    auto released = scene.ReleaseObject(parent);
    // Only a root can be released; the grandchild hangs below another object and is refused.
    EXPECT_THROW((void)scene.ReleaseObject(grandchild), std::logic_error);
    other.AdoptObject(std::move(released));
    EXPECT_EQ(&grandchild.GetScene(), &other);
    // GetAllObjects counts the whole tree, so the one adopted root brings three objects.
    EXPECT_EQ(other.GetAllObjects().size(), 3u);
    EXPECT_EQ(scene.GetAllObjects(), (std::vector<SceneObject*>{&bystander}));
}

} // namespace
