// Writing and reading a large save record: a late-game player with a full equipment bag.
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateSerializer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Common::Save::GameState;
using Common::Save::GameStateSerializer;
using Lobbies::Equipments::EquipItemState;
using Lobbies::Equipments::EquipRarityType;

// Times turning one large game state into text and turning that text back into a state.
// LargeRecord fills a new state from fixed numbers and loop counters, so both benchmarks work on
// the same data from run to run. The write benchmark builds the state once and serializes it in
// the loop; the read benchmark does both once before its loop, then parses the same text again and
// again.
std::unique_ptr<GameState> LargeRecord() {
    auto s = std::make_unique<GameState>();
    s->GeneralState.LastSaveDay = 1767052800000;
    s->StatisticState.TotalTimeInGameInSeconds = 1234567.891;
    s->StatisticState.StartCoreSessionCount = 420;
    for (int i = 0; i < 20; ++i) s->PurchasesState.GeneralCompletePurchases.push_back("product_" + std::to_string(i));
    s->PurchasesState.Payments = 99.99f;
    for (int i = 0; i < 10; ++i) s->TutorialState.SendStartSequenceAnalyticsEvents.push_back("tutorial_" + std::to_string(i));
    for (int i = 0; i < 40; ++i) s->InventoryState.ItemsByIds["item_" + std::to_string(i)] = i * 1000.5;
    for (int i = 0; i < 5; ++i) {
        s->InventoryState.EnergyState.EnergyReplenishmentStates.GetOrCreateState("refill_" + std::to_string(i)).GetCountPerDay = i;
    }
    for (int i = 0; i < 50; ++i) {
        auto& level = s->LevelsState.LevelStates.GetOrCreateState("level_" + std::to_string(i));
        // Battle counts cycle through 0 to 9 apart from completion: level_37 has 7 and is
        // completed, level_40 has 0 and is not.
        level.MaxCompletedBattles = i % 10;
        level.IsCompleted = i < 40;
    }
    for (int i = 0; i < 10; ++i) {
        auto& stage = s->TalentsState.StageStates.GetOrCreateState(std::to_string(i));
        for (int stat = 0; stat < 8; ++stat) stage.SetStatUpgradeCount(static_cast<std::size_t>(stat), stat + i);
    }
    for (int i = 0; i < 50; ++i) {
        s->ChapterRewardsState.ChapterRewardStates.GetOrCreateState("chapter_" + std::to_string(i)).IsCollected = true;
    }
    for (int i = 0; i < 12; ++i) {
        auto& slot = s->EquipmentsState.EquipSlotStates.GetOrCreateState("slot_" + std::to_string(i));
        slot.Level = 30 + i;
        slot.EquipItemState = std::make_shared<EquipItemState>(EquipItemState{"equip_" + std::to_string(i), EquipRarityType::Mythic2});
    }
    for (int i = 0; i < 1000; ++i) {
        // Every entry is an object of its own, though contents repeat. Ids cycle over 60 and
        // rarities over 1 to 15, and 15 divides 60, so an id keeps one rarity: entries 14 and 74
        // are both equip_14 with rarity 15.
        s->EquipmentsState.InventoryEquipItemStates.push_back(std::make_shared<EquipItemState>(
            EquipItemState{"equip_" + std::to_string(i % 60), static_cast<EquipRarityType>(1 + i % 15)}));
    }
    for (int i = 0; i < 100; ++i) {
        auto& chest = s->ChestStates.GetOrCreateState("chest_" + std::to_string(i));
        chest.FreeOpenCountPerDay = i % 3;
        chest.RvOpenCountPerDay = i % 2;
        chest.LastRvOpenTime = 1767052800000 + i;
        chest.OpenCount = i * 7;
    }
    s->BattleSpeedState.SpeedIndex = 2;
    s->UserWidgetState.UserID = 123456;
    return s;
}

void BM_SerializeLargeGameState(benchmark::State& state) {
    const auto record = LargeRecord();
    for (auto _ : state) {
        std::string text = GameStateSerializer::Write(*record);
        benchmark::DoNotOptimize(text);
    }
    // One more write after the loop gets the text's size without adding to the measured time.
    state.counters["bytes"] = static_cast<double>(GameStateSerializer::Write(*record).size());
}
BENCHMARK(BM_SerializeLargeGameState)->Unit(benchmark::kMillisecond);

void BM_ParseLargeGameState(benchmark::State& state) {
    const std::string text = GameStateSerializer::Write(*LargeRecord());
    for (auto _ : state) {
        // The result goes out of scope at the end of each pass, so its release is timed along with
        // the parsing.
        auto record = GameStateSerializer::Read(text);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ParseLargeGameState)->Unit(benchmark::kMillisecond);

} // namespace
