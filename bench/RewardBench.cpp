// Granting a chest's worth of item rewards through a scene's reward service, with its cell views.
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardKinds.h"
#include "Rewards/RewardService.h"
#include "Rewards/RewardsWindowService.h"

#include "engine/di/Container.h"
#include "engine/storage/Resources.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times granting ten item rewards and building the views for them, as one step. The rewards are
// made once in memory and reused, while the player's state lives through the whole run, so each
// iteration grants on top of the last.
void BM_GrantTenGiveItemsWithViews(benchmark::State& state) {
    // Only gives the asset provider a folder to stand on; this benchmark writes no resource files
    // there.
    engine::storage::Resources resources(std::filesystem::temp_directory_path());
    Infrastructure::AssetProvider assets(resources);
    Common::Save::GameStateProvider states;
    // The state is set before the inventory that works on it is built.
    states.SetState(std::make_unique<Common::Save::GameState>());
    Inventories::InventoryService inventory(assets, states);
    engine::di::Container container;
    container.BindInstance(inventory);
    Rewards::RewardService rewardService;
    Rewards::SceneRewardService scene(container, rewardService);
    Rewards::RewardViewService views(container);

    Rewards::RewardDatas rewards;
    for (int i = 0; i < 10; ++i) {
        auto config = std::make_shared<Inventories::ItemConfig>();
        config->Id = "item_" + std::to_string(i);
        config->Title = "Item " + std::to_string(i);
        config->Sprite = "coin";
        auto give = std::make_shared<Rewards::GiveItems>();
        // The reference carries the config object along with its id, so the item needs no file.
        // Counts run from 10 to 19, 145 items an iteration.
        give->ItemDatas.emplace_back(engine::storage::AssetRef<Inventories::ItemConfig>(config->Id, config), 10.0 + i);
        rewards.push_back(std::move(give));
    }
    for (auto _ : state) {
        scene.GiveRewards(rewards, nullptr);
        // The cells are made anew and destroyed within each iteration, so freeing them is part of
        // the time.
        auto cells = views.ConvertRewardToView(rewards);
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_GrantTenGiveItemsWithViews);

} // namespace
