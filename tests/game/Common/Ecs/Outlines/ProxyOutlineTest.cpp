/*
 * Checks how ProxyOutline gathers the outline renderers that belong to one entity and how it
 * switches and colours the gathered set. The fixture builds a hierarchy with an inactive branch,
 * an ignored object and a nested entity. The tests collect from it directly, through holder
 * components at registration, and through a holder made by hand.
 */
#include "Common/Ecs/Outlines/ProxyOutline.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/Outlines/OutlineHolderComponent.h"

#include "engine/scene/OutlineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::Outlines::OutlineHolder;
using Common::Ecs::Outlines::ProxyOutline;
using engine::scene::OutlineRenderer;
using engine::scene::SceneObject;

// Turns the handles into plain pointers in the same order, so a comparison checks both the members
// and their sequence. A dead handle would show up as null.
std::vector<OutlineRenderer*> Targets(const ProxyOutline::Outlines& outlines) {
    std::vector<OutlineRenderer*> targets;
    for (const auto& outline : outlines) targets.push_back(outline.Get());
    return targets;
}

// Root
//   Body (renderer, inactive)
//     Arm (renderer)
//   Shadow (renderer, ignores outline control)
//   Rider (an entity of its own, renderer)
//     Saddle (renderer)
struct ProxyOutlineTest : testing::Test {
    // The members below are built in declaration order, each from the one before it, so the scene
    // must come first and a parent before its children.
    engine::scene::Scene scene{"Test"};
    SceneObject& root = scene.CreateObject("Root");
    OutlineRenderer& own = root.AddComponent<OutlineRenderer>();
    SceneObject& body = root.CreateChild("Body");
    OutlineRenderer& bodyRenderer = body.AddComponent<OutlineRenderer>();
    OutlineRenderer& arm = body.CreateChild("Arm").AddComponent<OutlineRenderer>();
    SceneObject& shadow = root.CreateChild("Shadow");
    SceneObject& rider = root.CreateChild("Rider");
    OutlineRenderer& riderRenderer = rider.AddComponent<OutlineRenderer>();
    OutlineRenderer& saddle = rider.CreateChild("Saddle").AddComponent<OutlineRenderer>();

    void SetUp() override {
        // Shadow has a renderer like the others, so its absence from the results is due to the
        // ignore component.
        shadow.AddComponent<OutlineRenderer>();
        shadow.AddComponent<Common::Ecs::Outlines::IgnoreOutlineControl>();
        // This component is what sets Rider apart from Root: the search from Root stops here and
        // leaves out Saddle below it too.
        rider.AddComponent<Common::Ecs::Outlines::OutlineHolderComponent>();
        // Body's renderer and Arm's below it are still expected in the results, so the search must
        // include inactive objects.
        body.SetActive(false);
    }
};

TEST_F(ProxyOutlineTest, CollectsTheEntitysRenderersDepthFirstWithoutIgnoredOrNestedEntities) {
    EXPECT_EQ(Targets(ProxyOutline::GetOutlines(root.GetTransform())),
              (std::vector<OutlineRenderer*>{&own, &bodyRenderer, &arm}));
    // A holder on the starting object itself does not end the search. It marks a border just when
    // it is met further down.
    EXPECT_EQ(Targets(ProxyOutline::GetOutlines(rider.GetTransform())),
              (std::vector<OutlineRenderer*>{&riderRenderer, &saddle}));
}

TEST_F(ProxyOutlineTest, HolderComponentsPublishTheirOwnRenderersAtRegistration) {
    engine::ecs::World world;
    // Added here and not in the fixture, so the other tests show that collecting does not need a
    // holder on the starting object.
    root.AddComponent<Common::Ecs::Outlines::OutlineHolderComponent>();
    EcsFactory::RegisterInEcs(root, world);
    // Root and Rider are registered separately and each gets its own entity. Root's list must not
    // take in Rider's renderers, even though Rider is its child.
    EcsFactory::RegisterInEcs(rider, world);
    const auto rootEntity = root.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
    const auto riderEntity = rider.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
    EXPECT_EQ(Targets(EcsFactory::Get<OutlineHolder>(rootEntity, world).Outlines),
              (std::vector<OutlineRenderer*>{&own, &bodyRenderer, &arm}));
    EXPECT_EQ(Targets(EcsFactory::Get<OutlineHolder>(riderEntity, world).Outlines),
              (std::vector<OutlineRenderer*>{&riderRenderer, &saddle}));
}

TEST_F(ProxyOutlineTest, SelectAndColourReachEveryHeldRendererAndNothingElse) {
    OutlineHolder holder{ProxyOutline::GetOutlines(root.GetTransform())};
    const glm::vec4 green{0, 1, 0, 1};
    // Off comes second, so it is tested on renderers known to be on, and Rider's renderer, enabled
    // from the start, would reveal a switch that reached too far.
    for (const bool on : {true, false}) {
        ProxyOutline::SetSelect(holder, on);
        for (auto* renderer : {&own, &bodyRenderer, &arm}) EXPECT_EQ(renderer->IsEnabled(), on);
        EXPECT_TRUE(riderRenderer.IsEnabled()) << "another entity's renderer is left alone";
    }
    ProxyOutline::SetColor(holder, green);
    for (auto* renderer : {&own, &bodyRenderer, &arm}) EXPECT_EQ(renderer->OutlineColor, green);
    // Holds because Rider's renderer does not start out green; its colour is not set in this test.
    EXPECT_NE(riderRenderer.OutlineColor, green);
}

} // namespace
