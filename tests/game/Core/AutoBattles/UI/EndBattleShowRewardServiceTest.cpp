/*
 * Follows the reward show from the service call to the request entities it leaves in the world.
 * One service is used first without a reward point and then with one, so both start positions come
 * from the same instance. The requests are then read back and compared in the order they were
 * made.
 */
#include "Core/AutoBattles/UI/EndBattleShowRewardService.h"

#include "Common/InventoryCounters/RewardAnimationRequests.h"
#include "game/Core/UI/RunUITestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Common::InventoryCounters::ShowGiveItemAnimationRequest;
using testing_run_ui::RunUIScene;

// The flights a won battle asks for, in the order asked.
std::vector<ShowGiveItemAnimationRequest> Flights(engine::ecs::World& world) {
    // The requests are copied out, so the returned list does not depend on the pool afterwards.
    std::vector<ShowGiveItemAnimationRequest> flights;
    for (const auto entity : world.Filter<ShowGiveItemAnimationRequest>().End()) {
        flights.push_back(world.GetPool<ShowGiveItemAnimationRequest>().Get(entity));
    }
    return flights;
}

TEST(EndBattleShowRewardService, IconsFlyFromTheRewardPointOrElseFromTheOrigin) {
    RunUIScene run;
    Core::AutoBattles::UI::EndBattleShowRewardService service(run.container.Resolve<Common::Ecs::Shared::SharedDataProvider>());
    auto block = std::make_shared<Inventories::ItemConfig>();
    block->Id = "block";
    const engine::storage::AssetRef<Inventories::ItemConfig> config("Items/Block", block);

    // Starting from 9 proves that a failed lookup still writes the origin instead of leaving the
    // argument as it was.
    glm::vec3 start{9.0F};
    EXPECT_FALSE(service.TryGiveStartPoint(start));
    EXPECT_EQ(start, glm::vec3(0.0F));
    service.ShowGiveItems(config, 6);

    auto& point = run.scene->CreateObject("BattleRewardPoint");
    point.GetTransform().SetPosition({2.5F, 1, 0});
    // The point is set after the service was built and used, so the service must look it up on
    // each call and not keep its first answer.
    run.sceneData->BattleRewardPointRef = engine::scene::Handle(&point.GetTransform());
    EXPECT_TRUE(service.TryGiveStartPoint(start));
    EXPECT_EQ(start, glm::vec3(2.5F, 1, 0));
    service.ShowGiveItems(config, 0);

    const auto flights = Flights(*run.world);
    // Both requests are still there because no frame runs between asking and reading.
    ASSERT_EQ(flights.size(), 2U);
    EXPECT_EQ(flights[0].FromPoint.Position, glm::vec3(0.0F));
    EXPECT_EQ(flights[0].ItemData.Count, 6);
    EXPECT_EQ(flights[0].ItemData.Config->Id, "block");
    EXPECT_EQ(flights[1].FromPoint.Position, glm::vec3(2.5F, 1, 0));
    EXPECT_EQ(flights[1].ItemData.Count, 0) << "a battle of no blocks still hands its 0 to the show";
    EXPECT_EQ(flights[0].FromPoint.SpaceType, Common::FlightItems::PointSpaceType::World);
}

} // namespace
