/*
 * Pins down how a scene object treats its components and children: the order of hooks, active and
 * enabled flags, lookups, removal in mid-update, layers and moves between parents and scenes. Most
 * tests attach Recorders that write each hook to the fixture's log, advance the scene with Frame
 * and compare what Take returns. The last test stands apart: it builds the same tree twice, lifts
 * objects one by one in the first and as a batch in the second, and compares text descriptions of
 * the results.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::scene::Component;
using engine::scene::Scene;
using engine::scene::SceneObject;

// Writes every hook it gets as "name.Hook".
class Recorder : public Component {
public:
    // Keeps a reference to the log, so the log has to outlive the component.
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { _log.push_back(_name + "." + hook); }
    std::vector<std::string>& _log;
    std::string _name;
};

// Has no hooks and no state: something to look up, and a component whose every hook is empty.
class Marker final : public Component {};

struct SceneObjectTest : testing::Test {
    // Declared before the scene so that it is destroyed after it; the scene's Recorders refer to
    // it.
    std::vector<std::string> log;
    Scene scene{"Test"};

    // Hands over the log and leaves it empty, so each expectation covers only the hooks since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // One frame in the order the hooks rely on. FixedUpdate is left out, and tests that need it
    // call it themselves.
    void Frame() {
        scene.Update();
        scene.LateUpdate();
        scene.EndFrame();
    }
};

TEST_F(SceneObjectTest, HooksFollowTheActiveFlagsOfTheObjectAndItsParents) {
    auto& root = scene.CreateObject("root");
    auto& leaf = root.CreateChild("leaf");
    auto& recorder = leaf.AddComponent<Recorder>(log, "r");
    scene.Awake();
    // Start is missing on purpose: it waits for the first update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));

    root.SetActive(false);
    // The leaf's own flag is untouched; only the state it inherits from the hierarchy changes.
    EXPECT_TRUE(leaf.IsActiveSelf());
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));

    // The leaf is already off through its parent, so clearing its own flag raises no hook, and
    // switching the root back on does not wake it.
    leaf.SetActive(false);
    root.SetActive(true);
    Frame();
    EXPECT_TRUE(Take().empty());

    leaf.SetActive(true);
    Frame();
    // OnEnable comes again on reactivation, but Start does not: it runs once in a component's
    // life.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneObjectTest, ADisabledComponentGetsNoFrameHooksButItsNeighboursDo) {
    auto& object = scene.CreateObject("o");
    auto& off = object.AddComponent<Recorder>(log, "off");
    object.AddComponent<Recorder>(log, "on");
    off.SetEnabled(false);
    scene.Awake();
    // A disabled component is still awoken; it only misses OnEnable.
    EXPECT_EQ(Take(), (std::vector<std::string>{"off.Awake", "on.Awake", "on.OnEnable"}));

    Frame();
    scene.FixedUpdate();
    EXPECT_EQ(Take(), (std::vector<std::string>{"on.Start", "on.Update", "on.LateUpdate", "on.FixedUpdate"}));

    off.SetEnabled(true);
    Frame();
    // The late starter gets its Start just before its own first Update, and all updates come
    // before the first LateUpdate.
    EXPECT_EQ(Take(), (std::vector<std::string>{"off.OnEnable", "off.Start", "off.Update", "on.Update",
                                                "off.LateUpdate", "on.LateUpdate"}));
}

// Removes a neighbour (or itself) from its own Update.
class Remover final : public Component {
public:
    // Holds a reference to the caller's pointer, so a test can choose a new victim between frames.
    explicit Remover(Component*& target) : _target(target) {}
    void Update() override {
        // The pointer is cleared before the removal begins, so a victim is removed once, and
        // nothing has to be read from this object afterwards when it removes itself.
        if (_target != nullptr) GetObject().RemoveComponent(*std::exchange(_target, nullptr));
    }

private:
    Component*& _target;
};

TEST_F(SceneObjectTest, RemovingAComponentDuringUpdateSkipsNoOtherComponent) {
    // The order matters: first sits before the remover and last behind it, so a loop that slipped
    // by one after a removal would miss last.
    auto& object = scene.CreateObject("o");
    auto& first = object.AddComponent<Recorder>(log, "first");
    Component* target = nullptr;
    auto& remover = object.AddComponent<Remover>(target);
    object.AddComponent<Recorder>(log, "last");
    scene.Awake();
    Take();

    // The first pass removes the component before the remover, the second the remover itself.
    for (Component* victim : {static_cast<Component*>(&first), static_cast<Component*>(&remover)}) {
        target = victim;
        scene.Update();
        scene.EndFrame();
    }
    // Removal runs OnDisable and OnDestroy at once, in the middle of the update: both stand before
    // last.Start. The two last.Update entries, one per pass, show that nothing was skipped.
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.Start", "first.Update", "first.OnDisable", "first.OnDestroy",
                                                "last.Start", "last.Update", "last.Update"}));
    // Only last remains; the transform is not counted among the components.
    EXPECT_EQ(object.GetComponents().size(), 1u);
    EXPECT_EQ(object.GetComponent<Remover>(), nullptr);
    // An object cannot lose its transform, so the request is refused with an exception.
    EXPECT_THROW(object.RemoveComponent(object.GetTransform()), std::invalid_argument);
}

TEST_F(SceneObjectTest, ComponentLookupsWalkTheHierarchyDepthFirst) {
    auto& root = scene.CreateObject("root");
    auto& a = root.CreateChild("a");
    auto& a1 = a.CreateChild("a1");
    auto& b = root.CreateChild("b");
    // Markers are added in a different order from the tree's, so the results below can only come
    // from walking the hierarchy.
    auto& onA1 = a1.AddComponent<Marker>();
    auto& onB = b.AddComponent<Marker>();
    auto& onRoot = root.AddComponent<Marker>();
    root.AddComponent<Marker>();

    EXPECT_EQ(root.GetComponent<Marker>(), &onRoot);
    EXPECT_EQ(root.GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), &onA1);
    // An object's own components come first, in the order they were added, then each child's whole
    // subtree: a with a1, then b.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(),
              (std::vector<Marker*>{&onRoot, root.GetComponents<Marker>()[1], &onA1, &onB}));
    // The search upward begins with the object itself, so a1 finds its own marker, while a has
    // none and reaches the root's.
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), &onA1);
    EXPECT_EQ(a.GetComponentInParent<Marker>(), &onRoot);

    a.SetActive(false);
    // Switching off a hides a1 below it, which leaves three of the four markers.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 3u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 4u);
    // The rule also holds for the object the search starts from: a is inactive, so nothing under
    // it is found unless asked for.
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Marker>(true), &onA1);
    EXPECT_EQ(root.GetComponent<engine::scene::Transform>(), &root.GetTransform());
}

// A second base next to Component, as views implementing a holder interface have it.
struct Holder {
    virtual ~Holder() = default;
};
// Holder is not related to Component, so finding it means converting to another base of the same
// object, and the result must equal the static_cast to Holder.
class HeldMarker final : public Component, public Holder {};

TEST_F(SceneObjectTest, ALookupSeesEveryComponentAddedOrRemovedSinceItWasLastAsked) {
    auto& object = scene.CreateObject("o");
    // Both lookups miss before anything is added, so an answer remembered from here would show up
    // as wrong further down.
    EXPECT_EQ(object.GetComponent<Holder>(), nullptr);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);

    auto& held = object.AddComponent<HeldMarker>();
    auto& marker = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Holder>(), static_cast<Holder*>(&held));
    EXPECT_EQ(object.GetComponent<HeldMarker>(), &held);
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);

    auto& second = object.AddComponent<HeldMarker>();
    EXPECT_EQ(object.GetComponent<Holder>(), static_cast<Holder*>(&held)) << "the first one added stays the answer";
    object.RemoveComponent(held);
    // With the first one removed, the answer moves on to the next component that fits, and to null
    // once that is gone too.
    EXPECT_EQ(object.GetComponent<Holder>(), static_cast<Holder*>(&second));
    object.RemoveComponent(second);
    EXPECT_EQ(object.GetComponent<Holder>(), nullptr);
    // Removing the other type has not disturbed this lookup.
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
}

// Overrides Update only; its LateUpdate and FixedUpdate are the empty ones.
class UpdateCounter final : public Component {
public:
    // Counts into the caller's variable, which must outlive the component.
    explicit UpdateCounter(int& updates) : _updates(updates) {}
    void Update() override { ++_updates; }

private:
    int& _updates;
};

TEST_F(SceneObjectTest, AnObjectWhoseComponentsLeaveAHookEmptyStillRunsOnesAddedOrEnabledLater) {
    auto& object = scene.CreateObject("o");
    object.AddComponent<Marker>();
    int updates = 0;
    auto& counter = object.AddComponent<UpdateCounter>(updates);
    // Disabled before the scene wakes, so the frames below pass without its Update being called.
    counter.SetEnabled(false);
    scene.Awake();
    // Several frames give the object time to learn which hooks are empty while the only real
    // override is disabled.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        scene.FixedUpdate();
    }
    EXPECT_EQ(updates, 0);
    counter.SetEnabled(true);
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        scene.FixedUpdate();
    }
    EXPECT_EQ(updates, 2) << "a disabled override is not taken for an empty hook";

    // Marker's hooks and the counter's late ones are empty by now: a component added after that
    // still gets them.
    object.AddComponent<Recorder>(log, "late");
    // Drops the Awake and OnEnable that the recorder got on being added to an awake scene.
    Take();
    Frame();
    scene.FixedUpdate();
    EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate", "late.FixedUpdate"}));
    // The counter still runs beside the newcomer: two updates from before and one from this frame.
    EXPECT_EQ(updates, 3);
}

TEST_F(SceneObjectTest, LayersOutsideTheRangeAreRefused) {
    auto& object = scene.CreateObject("o");
    // The values just outside either end are refused; 31 below is the highest one allowed.
    for (const int layer : {-1, 32}) EXPECT_THROW(object.SetLayer(layer), std::invalid_argument) << layer;
    object.SetLayer(31);
    EXPECT_EQ(object.GetLayer(), 31);
}

TEST_F(SceneObjectTest, AChildFollowsItsParentIntoAnotherScene) {
    Scene other("Other");
    // Only this scene is awake. The one the object leaves never wakes here, so the recorder has
    // had no hooks before the move.
    other.Awake();
    auto& parent = other.CreateObject("parent");
    auto& moved = scene.CreateObject("moved");
    moved.CreateChild("below").AddComponent<Recorder>(log, "below");
    moved.SetParent(&parent);
    EXPECT_EQ(&moved.GetScene(), &other);
    // The child was not moved itself; it changes scene along with its parent.
    EXPECT_EQ(&moved.GetChildren()[0]->GetScene(), &other);
    EXPECT_EQ(scene.FindObject("below"), nullptr);
    EXPECT_NE(other.FindObject("below"), nullptr);
    // The other scene is awake, so the moved objects wake with it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"below.Awake", "below.OnEnable"}));
    other.Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"below.Start", "below.Update"}));
    // The old scene no longer drives the moved objects.
    scene.Update();
    EXPECT_TRUE(Take().empty());
}

// Lifting many children at once must leave exactly what lifting them one by one leaves: the
// same roots in the same order, the same children left behind, the same local poses.
TEST(SceneObjectDetachAll, LeavesWhatOneSetParentAtATimeLeaves) {
    // Names of the roots, then of every object's children, as one line each.
    const auto shape = [](const Scene& scene) {
        std::vector<std::string> lines;
        std::string roots;
        for (const auto& root : scene.GetObjects()) roots += root->GetName() + " ";
        lines.push_back(roots);
        std::vector<const SceneObject*> todo;
        for (const auto& root : scene.GetObjects()) todo.push_back(root.get());
        // Walks the tree with a stack, so lines come out last child first. The order is fixed by
        // the tree, so equal trees give equal lines.
        while (!todo.empty()) {
            const SceneObject* object = todo.back();
            todo.pop_back();
            std::string line = object->GetName() + ":";
            for (const auto& child : object->GetChildren()) {
                line += " " + child->GetName();
                todo.push_back(child.get());
            }
            const auto position = object->GetTransform().GetLocalPosition();
            // The local x tells the children apart by pose: c3 should still read 3 after it is
            // lifted.
            line += " @" + std::to_string(position.x);
            lines.push_back(line);
        }
        return lines;
    };
    // Picks, from a root with children c0..c5 (c1 holding g0 and g1), the objects to lift.
    struct Case {
        const char* Name;
        std::vector<std::string> Lifted;
    };
    const Case cases[] = {
        {"every child in order", {"c0", "c1", "c2", "c3", "c4", "c5"}},
        {"last first", {"c5", "c4", "c3", "c2", "c1", "c0"}},
        {"children and grandchildren", {"c1", "c3", "g0", "g1"}},
        {"a grandchild before its parent", {"g1", "c1"}},
        {"a root and a repeat are ignored", {"root", "c2", "c2", "other"}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::vector<std::string>> results;
        // One by one comes first, so results[0] is the reference and results[1] the batch.
        for (const bool batch : {false, true}) {
            // Lifting changes the tree, so each way starts from a new scene.
            Scene scene("Test");
            scene.Awake();
            SceneObject& root = scene.CreateObject("root");
            // Away from the origin, so local and world poses differ: c3 has local x 3 but world x
            // 13, and mixing them up would change its line.
            root.GetTransform().SetLocalPosition({10, 0, 0});
            scene.CreateObject("other");
            std::vector<SceneObject*> all{&root};
            for (int i = 0; i < 6; ++i) {
                SceneObject& child = root.CreateChild("c" + std::to_string(i));
                child.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
                all.push_back(&child);
            }
            // Entry 0 is the root and 1 is c0, so all[2] is c1, which receives g0 and g1.
            for (int i = 0; i < 2; ++i) all.push_back(&all[2]->CreateChild("g" + std::to_string(i)));
            all.push_back(scene.FindObject("other"));
            std::vector<SceneObject*> lifted;
            // Looping over the names on the outside keeps the case's order and its repeats: c2
            // named twice is listed twice.
            for (const auto& name : c.Lifted) {
                for (SceneObject* object : all) {
                    if (object->GetName() == name) lifted.push_back(object);
                }
            }
            if (batch) {
                SceneObject::DetachAll(lifted);
            } else {
                // For a root or a repeat this asks for the parent it already has, which sets the
                // result the batch must match.
                for (SceneObject* object : lifted) object->SetParent(nullptr, false);
            }
            results.push_back(shape(scene));
        }
        EXPECT_EQ(results[1], results[0]);
    }
}

} // namespace
