// Evaluating a ten-node tree of saved-state and inventory tests through the project's condition
// service, as a tab unlock or a reward choice does each time it asks.
#include "Common/Save/GameStateProvider.h"
#include "Core/Conditions/ConditionService.h"
#include "Core/Conditions/LogicConditions.h"
#include "Core/Conditions/ProjectConditionService.h"
#include "Core/Conditions/StateConditions.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/di/Container.h"
#include "engine/storage/Resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Core::Conditions;
using ConditionList = std::vector<std::shared_ptr<Condition>>;

// The reference gets the config object along with its id, so the stack needs no asset file behind
// it.
Inventories::ItemData Stack(const std::string& id, double count) {
    auto config = std::make_shared<Inventories::ItemConfig>();
    config->Id = id;
    return Inventories::ItemData(engine::storage::AssetRef<Inventories::ItemConfig>(id, config), count);
}

// Takes the list by value and moves it on, so the temporary lists in the tree below are not copied
// again here.
std::shared_ptr<Condition> Items(std::vector<Inventories::ItemData> items) {
    auto condition = std::make_shared<HasInventoryItems>();
    condition->Items = std::move(items);
    return condition;
}

std::shared_ptr<Condition> Tutorial(Common::Tutorials::TutorialSequenceType type) {
    auto condition = std::make_shared<TutorialSequenceCompleted>();
    condition->SequenceType = type;
    return condition;
}

// The leaf compares against StatisticState.EndCoreSessionCount, set to 7 below, so Sessions(5)
// passes.
std::shared_ptr<Condition> Sessions(int count) {
    auto condition = std::make_shared<EndCoreSessionCount>();
    condition->Count = count;
    return condition;
}

// Builds by hand a container with just the services the conditions lean on, fills a saved state,
// checks the tree once and then times the same check. Nothing changes between iterations, so each
// one walks the same path through the tree.
void BM_TenNodeTreeThroughTheService(benchmark::State& state) {
    using Common::Tutorials::TutorialSequenceType;
    engine::di::Container project;
    auto provider = std::make_unique<Common::Save::GameStateProvider>();
    // The state has to be set before State() can hand out a reference to it.
    provider->SetState(std::make_unique<Common::Save::GameState>());
    auto& record = provider->State();
    // Moving the pointer changes the owner, not the object, so record stays valid and the values
    // written below reach the services.
    project.BindInstance(std::move(provider));
    project.BindInstance(std::make_unique<engine::storage::Resources>(std::filesystem::temp_directory_path()));
    project.Bind<Infrastructure::AssetProvider>();
    project.Bind<Inventories::InventoryService>();
    project.Bind<ConditionService>();
    // Asking for the interface gives the project's service, the one the benchmark is about; the
    // plain ConditionService is bound under its own type.
    project.BindInterfaceTo<IConditionService, ProjectConditionService>();

    // A player some runs in: coins and gems, two tutorials done.
    for (int i = 0; i < 20; ++i) record.InventoryState.ItemsByIds["item_" + std::to_string(i)] = i;
    // These amounts decide the leaves: 500 soft covers both 100 and 1, while 20 hard covers 10 but
    // not 100. The first Or therefore fails its first leaf and must try the second. With the
    // twenty fillers above, the inventory holds 22 entries.
    record.InventoryState.ItemsByIds["soft"] = 500;
    record.InventoryState.ItemsByIds["hard"] = 20;
    record.TutorialState.FirstBuyTalentTutorialCompleted = true;
    record.TutorialState.FirstEquipTutorialCompleted = true;
    record.StatisticState.EndCoreSessionCount = 7;

    // And(Or(no, yes), Or(yes, -), And(yes, yes)): ten nodes, nine of them evaluated, true.
    const Condition_And tree(ConditionList{
        std::make_shared<Condition_Or>(ConditionList{Items({Stack("hard", 100)}), Tutorial(TutorialSequenceType::FirstEquip)}),
        std::make_shared<Condition_Or>(ConditionList{Sessions(5), Items({Stack("soft", 1)})}),
        std::make_shared<Condition_And>(ConditionList{Items({Stack("soft", 100), Stack("hard", 10)}),
                                                      Tutorial(TutorialSequenceType::FirstBuyTalent)}),
    });
    auto& service = project.Resolve<IConditionService>();
    // One root, three groups and six leaves make the ten nodes. Sessions(5) already settles the
    // second Or, so the soft stack of 1 after it is the node left out. A false result would mean a
    // shorter walk than intended, so the benchmark is stopped rather than timed.
    if (!service.CheckCondition(&tree, nullptr)) state.SkipWithError("the tree should pass");
    // Handing the result to DoNotOptimize keeps the compiler from dropping a call whose answer
    // nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(service.CheckCondition(&tree, nullptr));
}
BENCHMARK(BM_TenNodeTreeThroughTheService);

} // namespace
