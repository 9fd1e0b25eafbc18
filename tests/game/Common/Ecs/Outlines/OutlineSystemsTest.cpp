/*
 * Runs the outline feature over a small scene and checks when renderers go on and off, whose
 * colour they take and how the Outlined tag keeps step. Tests add or remove request, always and
 * destroy components on an entity, run a pass, then read the renderers. The fixture adds no
 * feature itself, so each test picks its features and their order, which decides what happens to
 * an entity marked for destruction.
 */
#include "Common/Ecs/Outlines/OutlineSystems.h"

#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/Outlines/OutlineFeature.h"
#include "Common/Ecs/Outlines/OutlineHolderComponent.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/scene/OutlineRenderer.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <glm/vec4.hpp>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::Outlines::Outlined;
using Common::Ecs::Outlines::OutlineAlways;
using Common::Ecs::Outlines::OutlineHolder;
using Common::Ecs::Outlines::OutlineRequest;
using engine::scene::OutlineRenderer;

const glm::vec4 Red{1, 0, 0, 1};
const glm::vec4 Blue{0, 0, 1, 1};
// Differs from both request colours, so a test can tell a renderer that kept its colour from one
// that was painted.
const glm::vec4 Own{0.5F, 0.5F, 0.5F, 1};

// One entity whose object carries two outline renderers, switched off and in their own colour.
struct OutlineSystemsTest : testing::Test {
    testing_view::EcsSceneHarness h;
    engine::scene::SceneObject* object = nullptr;
    OutlineRenderer* first = nullptr;
    OutlineRenderer* second = nullptr;
    engine::ecs::Entity entity = 0;

    // The second renderer sits on a child, so the holder has to gather from the hierarchy. Both
    // start disabled, which means a renderer found on was switched on by the systems. Everything
    // is attached before registration, when the holder component publishes its renderers to the
    // entity.
    void SetUp() override {
        object = &h.scene.CreateObject("Unit");
        first = &object->AddComponent<OutlineRenderer>();
        second = &object->CreateChild("Body").AddComponent<OutlineRenderer>();
        for (auto* renderer : {first, second}) {
            renderer->OutlineColor = Own;
            renderer->SetEnabled(false);
        }
        object->AddComponent<Common::Ecs::Outlines::OutlineHolderComponent>();
        EcsFactory::RegisterInEcs(*object, *h.world);
        entity = object->GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
    }

    // Creates the request or reuses the one present, so calling it again while outlined just
    // overwrites the colour.
    void Request(const glm::vec4& color) { EcsFactory::GetOrCreate<OutlineRequest>(entity, *h.world).Color = color; }
    template <class T>
    void Drop() {
        EcsFactory::Del<T>(entity, *h.world);
    }
    void Always() { EcsFactory::GetOrCreate<OutlineAlways>(entity, *h.world); }

    // Both renderers agree; returns whether they are on and checks the Outlined tag matches.
    bool IsOutlined() {
        // Failures here are recorded without stopping the test, and the first renderer's state is
        // returned either way.
        EXPECT_EQ(first->IsEnabled(), second->IsEnabled());
        EXPECT_EQ(EcsFactory::Has<Outlined>(entity, *h.world), first->IsEnabled());
        return first->IsEnabled();
    }
    glm::vec4 Color() const {
        EXPECT_EQ(first->OutlineColor, second->OutlineColor);
        return first->OutlineColor;
    }
};

// The colour is applied on the change from off to on. Red, then Blue while on, stays Red; once the
// request is dropped and a pass has switched the outline off, Blue is taken.
TEST_F(OutlineSystemsTest, RequestColourIsReadOnlyWhenTheOutlineGoesOn) {
    h.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
    Request(Red);
    h.Pass();
    EXPECT_TRUE(IsOutlined());
    EXPECT_EQ(Color(), Red);

    Request(Blue);
    h.Pass();
    EXPECT_TRUE(IsOutlined());
    EXPECT_EQ(Color(), Red) << "a colour change while outlined is not followed";

    Drop<OutlineRequest>();
    // This pass is needed to switch the outline off. Dropping and requesting again without a pass
    // between them would not show the systems an entity without a request.
    h.Pass();
    EXPECT_FALSE(IsOutlined());

    Request(Blue);
    h.Pass();
    EXPECT_TRUE(IsOutlined());
    EXPECT_EQ(Color(), Blue) << "a new request takes its colour";
}

TEST_F(OutlineSystemsTest, AlwaysTagKeepsTheOutlineInTheRenderersOwnColour) {
    h.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
    // The tag has no colour to give, so the renderers light up in the grey they were set up with.
    Always();
    h.Pass();
    EXPECT_TRUE(IsOutlined());
    EXPECT_EQ(Color(), Own);

    // A request while always outlined changes nothing, and its removal leaves the outline on.
    Request(Red);
    h.Pass();
    Drop<OutlineRequest>();
    h.Pass();
    EXPECT_TRUE(IsOutlined());
    EXPECT_EQ(Color(), Own);

    Drop<OutlineAlways>();
    h.Pass();
    EXPECT_FALSE(IsOutlined());
}

// Either component is enough to hold the outline. The tag arrives and the request leaves between
// two passes, so the outline does not go off and the Red it went on with remains.
TEST_F(OutlineSystemsTest, RequestAndAlwaysTogetherStayOutlinedWhenTheRequestGoes) {
    h.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
    Request(Red);
    h.Pass();
    Always();
    Drop<OutlineRequest>();
    h.Pass();
    EXPECT_TRUE(IsOutlined());
    EXPECT_EQ(Color(), Red);
}

TEST_F(OutlineSystemsTest, MarkedForDestructionLosesItsOutlineInTheSamePassOnlyWhenTheFeatureComesFirst) {
    struct Case {
        bool outlineFirst;
        bool enabledAfterPass;
    };
    // With the outline feature first, it sees the mark and switches the renderer off before the
    // destroy step deletes the entity. With the destroy feature first, the entity is gone by the
    // time the outline systems run, and the renderer stays on.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        testing_view::EcsSceneHarness local;
        auto& unit = local.scene.CreateObject("Unit");
        auto& renderer = unit.AddComponent<OutlineRenderer>();
        renderer.SetEnabled(false);
        unit.AddComponent<Common::Ecs::Outlines::OutlineHolderComponent>();
        EcsFactory::RegisterInEcs(unit, *local.world);
        const auto id = unit.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
        if (c.outlineFirst) local.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
        local.AddFeature<Common::Ecs::Destroy::DestroyFeature>();
        if (!c.outlineFirst) local.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
        // Requested without a colour, since this test looks at the enabled state alone.
        EcsFactory::GetOrCreate<OutlineRequest>(id, *local.world);
        local.Pass();
        // Stops the test if the outline did not go on, because the disabled state expected in the
        // first case would then mean nothing.
        ASSERT_TRUE(renderer.IsEnabled());

        EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(id, *local.world);
        // The renderer lives on until the frame ends, so its state after the systems is visible.
        local.systems->Run();
        EXPECT_EQ(renderer.IsEnabled(), c.enabledAfterPass) << "outline first: " << c.outlineFirst;
        // Running the systems directly leaves the frame open, so it is closed here by hand.
        local.scenes.EndFrame();
    }
}

TEST_F(OutlineSystemsTest, RequestOnAnEntityAlreadyMarkedForDestructionIsIgnored) {
    h.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
    Request(Red);
    // The mark is set before the first pass, so the outline must not go on at all and the
    // renderers keep their own colour.
    EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(entity, *h.world);
    h.Pass();
    EXPECT_FALSE(IsOutlined());
    EXPECT_EQ(Color(), Own);
}

TEST_F(OutlineSystemsTest, RendererDestroyedWhileOutlinedIsSkipped) {
    h.AddFeature<Common::Ecs::Outlines::OutlineFeature>();
    Request(Red);
    h.Pass();
    // Destroys the child that carries the second renderer while the holder still lists it. The
    // frame has to end before the object is really gone.
    object->GetTransform().GetChild(0).GetObject().Destroy();
    h.scenes.EndFrame();
    Drop<OutlineRequest>();
    h.Pass();
    // Switching off goes on past the dead entry: the surviving renderer is disabled and the tag
    // removed.
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(EcsFactory::Has<Outlined>(entity, *h.world));
    // The dead entry stays in the list as a handle that reads null, so code that walks Outlines
    // has to check each one.
    EXPECT_EQ(EcsFactory::Get<OutlineHolder>(entity, *h.world).Outlines[1].Get(), nullptr);
}

} // namespace
