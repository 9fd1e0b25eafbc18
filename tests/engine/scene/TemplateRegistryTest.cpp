/*
 * Exercises templates that scene objects are made from by name, where a template is either a build
 * function or a stored prototype that gets cloned. The fixture loads a scene with nothing in it
 * and registers one template of each kind, and the tests instantiate them and inspect the result.
 * Probe reports into the fixture's vector through a file-wide pointer, which is set before a test
 * body runs and cleared after it, so waking can be observed from outside the components.
 */
#include "engine/scene/TemplateRegistry.h"

#include "engine/scene/Renderer.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::scene::Component;
using engine::scene::Renderer;
using engine::scene::SceneObject;
using engine::scene::SceneManager;
using engine::scene::TemplateRegistry;

// Probes are default-constructed or cloned, so they reach the vector through this pointer instead
// of a constructor argument. It is null outside a running test, and a Probe that woke then would
// dereference null.
std::vector<std::string>* g_awoken = nullptr;

// Notes on Awake how many children its object has and where it stands.
class Probe final : public Component {
public:
    void Awake() override {
        g_awoken->push_back(GetObject().GetName() + " children=" + std::to_string(GetObject().GetChildren().size()) +
                            " x=" + std::to_string(static_cast<int>(GetTransform().GetPosition().x)));
    }
    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Probe>(*this); }
};

// Keeps the inherited Clone, which is why copying a prototype that holds one ends in
// std::logic_error.
class Uncopyable final : public Component {};

// Links to a renderer of its template; notes on Awake which renderer it reached.
class Linker final : public Component, public engine::scene::ITemplateLinked {
public:
    engine::scene::Handle<Renderer> Target;
    std::string SeenOnAwake;

    void Awake() override { SeenOnAwake = Target ? Target->SpriteName : "none"; }
    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Linker>(*this); }
    // Clone copies the handle as it stands, still aimed at the prototype's renderer. CopyOf swaps
    // that for the counterpart in the new instance, or gives null when the target lies outside the
    // template, which empties the handle. This has to run before Awake, which reads Target.
    void LinkCopy(const engine::scene::TemplateCopy& copy) override {
        Target = engine::scene::Handle(copy.CopyOf(Target.Get()));
    }
};

struct TemplateRegistryTest : testing::Test {
    std::vector<std::string> awoken;
    SceneManager scenes;
    TemplateRegistry templates{&scenes};

    void SetUp() override {
        g_awoken = &awoken;
        scenes.RegisterBuilder("Play", [](engine::scene::Scene&) {});
        scenes.LoadScene("Play");
        templates.Register("Built", [](SceneObject& root) {
            root.AddComponent<Probe>();
            root.CreateChild("part").AddComponent<Renderer>().SpriteName = "built";
        });
        auto& prototype = templates.CreatePrototype("Stored");
        prototype.AddComponent<Probe>();
        prototype.SetTag("Stored");
        auto& part = prototype.CreateChild("part");
        // Switched off so that a copy's own active flag can be checked; lookups that must reach
        // this part therefore pass true.
        part.SetActive(false);
        auto& renderer = part.AddComponent<Renderer>();
        renderer.SpriteName = "stored";
        renderer.SortingOrder = 3;
    }
    void TearDown() override { g_awoken = nullptr; }
};

TEST_F(TemplateRegistryTest, InstancesAreBuiltWholeAndPlacedBeforeTheyWake) {
    for (const char* name : {"Built", "Stored"}) {
        // Comparing the whole vector with one entry also demands that the object woke exactly
        // once, so entries from the previous round have to go.
        awoken.clear();
        auto& made = templates.Instantiate(name, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(&made.GetScene(), scenes.GetActiveScene()) << name;
        EXPECT_EQ(awoken, (std::vector<std::string>{std::string(name) + " children=1 x=5"}));
    }
}

TEST_F(TemplateRegistryTest, StoredTemplatesAreDeepCopiesThatLeaveThePrototypeAlone) {
    auto& holder = scenes.GetActiveScene()->CreateObject("holder");
    auto& first = templates.Instantiate("Stored", &holder.GetTransform());
    auto& second = templates.Instantiate("Stored", &holder.GetTransform());
    EXPECT_EQ(holder.GetTransform().GetChildCount(), 2);

    auto* renderer = first.GetTransform().Find("part")->GetObject().GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SpriteName, "stored");
    EXPECT_EQ(renderer->SortingOrder, 3);
    EXPECT_FALSE(renderer->GetObject().IsActiveSelf());
    EXPECT_EQ(first.GetTag(), "Stored");
    // Changing one copy must reach neither its sibling nor the prototype; the instance made
    // afterwards shows the prototype's side.
    renderer->SpriteName = "changed";
    EXPECT_EQ(second.GetComponentInChildren<Renderer>(true)->SpriteName, "stored");
    EXPECT_EQ(templates.Instantiate("Stored", *scenes.GetActiveScene()).GetComponentInChildren<Renderer>(true)->SpriteName,
              "stored");
}

TEST_F(TemplateRegistryTest, LinksInsideAStoredTemplatePointIntoTheInstanceBeforeItWakes) {
    auto& outsider = scenes.GetActiveScene()->CreateObject("outsider").AddComponent<Renderer>();
    outsider.SpriteName = "outsider";
    auto& prototype = templates.CreatePrototype("Linked");
    auto& inner = prototype.CreateChild("body").CreateChild("model").AddComponent<Renderer>();
    inner.SpriteName = "model";
    prototype.AddComponent<Linker>().Target = engine::scene::Handle(&inner);
    // The outsider lives in the scene and not under the prototype, so copying has nothing to map
    // this link to.
    prototype.CreateChild("stray").AddComponent<Linker>().Target = engine::scene::Handle(&outsider);

    auto& made = templates.Instantiate("Linked");
    const auto linkers = made.GetComponentsInChildren<Linker>(true);
    ASSERT_EQ(linkers.size(), 2u);
    auto* own = made.GetTransform().Find("body")->Find("model")->GetObject().GetComponent<Renderer>();
    EXPECT_EQ(linkers[0]->Target.Get(), own) << "the instance's own renderer, not the prototype's";
    EXPECT_EQ(linkers[0]->SeenOnAwake, "model");
    EXPECT_EQ(linkers[1]->Target.Get(), nullptr) << "a link out of the template has no counterpart";
    EXPECT_EQ(linkers[1]->SeenOnAwake, "none");
    EXPECT_EQ(prototype.GetComponent<Linker>()->Target.Get(), &inner) << "the prototype keeps its link";
}

TEST_F(TemplateRegistryTest, FailedInstancesLeaveNothingBehind) {
    templates.CreatePrototype("Broken").CreateChild("bad").AddComponent<Uncopyable>();
    // The build function fails after it has made a child, so the clean-up must cover a half-built
    // tree.
    templates.Register("Throws", [](SceneObject& root) {
        root.CreateChild("half");
        throw std::runtime_error("no");
    });
    auto& scene = *scenes.GetActiveScene();
    EXPECT_THROW(templates.Instantiate("Broken"), std::logic_error);
    EXPECT_THROW(templates.Instantiate("Throws"), std::runtime_error);
    EXPECT_THROW(templates.Instantiate("Nowhere"), std::invalid_argument);
    // Also shows that prototypes are not kept in the active scene; the next check shows that
    // adding a Probe to the Stored prototype did not wake it.
    EXPECT_TRUE(scene.GetAllObjects().empty());
    EXPECT_TRUE(awoken.empty());
}

TEST_F(TemplateRegistryTest, RegisteringAgainReplacesTheTemplate) {
    // A build function takes the place of a stored prototype here, so a name may change kind; it
    // is still listed once.
    templates.Register("Stored", [](SceneObject& root) { root.SetName("rebuilt"); });
    EXPECT_EQ(templates.Instantiate("Stored").GetName(), "rebuilt");
    EXPECT_EQ(templates.GetNames(), (std::vector<std::string>{"Built", "Stored"}));
}

} // namespace
