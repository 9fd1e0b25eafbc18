/*
 * Plays a day change against a saved state under a fake UTC clock and checks which chest figures
 * survive it. The chest service is built on the day service before Initialize and Tick, so it is
 * already listening when the change is raised.
 */
#include "Lobbies/Chests/ChestDayChangeService.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/Times/DayChangeService.h"

#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Lobbies::Chests::ChestDayChangeService;
using Lobbies::Chests::ChestState;

TEST(ChestDayChangeService, ADayChangeResetsTodaysOpensOfEveryChestButNotOpensEver) {
    engine::core::FakeUtcClock clock(*engine::core::ParseIso8601Utc("2026-12-30T08:00:00Z"));
    const engine::core::ScopedUtcClock scoped(clock);
    Common::Save::GameStateProvider provider;
    auto state = std::make_unique<Common::Save::GameState>();
    // The last save is on the 29th and the clock stands at the 30th, so the first Tick finds a new
    // day.
    state->GeneralState.LastSaveDay = *engine::core::ParseIso8601Utc("2026-12-29");
    // The fourth figure is the one that must survive: {2, 3, time, 9} becomes {0, 0, nullopt, 9}.
    state->ChestStates.GetOrCreateState("wood") = ChestState{2, 3, 1767000000000, 9};
    state->ChestStates.GetOrCreateState("gold") = ChestState{1, 0, std::nullopt, 4};
    provider.SetState(std::move(state));
    Common::Times::DayChangeService days(provider);
    ChestDayChangeService chests(days, provider);
    days.Initialize();
    days.Tick();
    EXPECT_EQ(*provider.State().ChestStates.FindState("wood"), (ChestState{0, 0, std::nullopt, 9}));
    EXPECT_EQ(*provider.State().ChestStates.FindState("gold"), (ChestState{0, 0, std::nullopt, 4}));

    // Disposed, it no longer listens.
    chests.Dispose();
    // A nonzero count is planted so that a reset on the next day, 24 hours later, would show as 0.
    provider.State().ChestStates.GetOrCreateState("wood").FreeOpenCountPerDay = 1;
    clock.AdvanceMs(24LL * 3600 * 1000);
    days.Tick();
    EXPECT_EQ(provider.State().ChestStates.FindState("wood")->FreeOpenCountPerDay, 1);
    EXPECT_EQ(days.OnDayChanged.Count(), 0u);
}

} // namespace
