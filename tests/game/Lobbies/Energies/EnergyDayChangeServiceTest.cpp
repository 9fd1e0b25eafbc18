/*
 * Runs one day change over a saved energy state and checks that the per-day counts of the refill
 * options go back to zero while the energy generation time stays as it was. The fake clock and the
 * saved day together force the change, and the energy service has to be constructed before the day
 * service ticks to hear it.
 */
#include "Lobbies/Energies/EnergyDayChangeService.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/Times/DayChangeService.h"

#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(EnergyDayChangeService, ADayChangeResetsEveryRefillOptionAndLeavesTheMeter) {
    engine::core::FakeUtcClock clock(*engine::core::ParseIso8601Utc("2026-12-30T08:00:00Z"));
    const engine::core::ScopedUtcClock scoped(clock);
    Common::Save::GameStateProvider provider;
    auto state = std::make_unique<Common::Save::GameState>();
    // Two calendar days lie between this and the clock, so a gap longer than one day must also
    // count as a change.
    state->GeneralState.LastSaveDay = *engine::core::ParseIso8601Utc("2026-12-28");
    auto& energy = state->InventoryState.EnergyState;
    energy.LastGenerateEnergyTime = 1767000000000;
    // Two options with different counts show that the reset reaches beyond the first entry.
    energy.EnergyReplenishmentStates.GetOrCreateState("ads").GetCountPerDay = 3;
    energy.EnergyReplenishmentStates.GetOrCreateState("gems").GetCountPerDay = 1;
    provider.SetState(std::move(state));
    Common::Times::DayChangeService days(provider);
    Lobbies::Energies::EnergyDayChangeService service(days, provider);
    days.Initialize();
    days.Tick();
    const auto& after = provider.State().InventoryState.EnergyState;
    EXPECT_EQ(after.EnergyReplenishmentStates.FindState("ads")->GetCountPerDay, 0);
    EXPECT_EQ(after.EnergyReplenishmentStates.FindState("gems")->GetCountPerDay, 0);
    EXPECT_EQ(after.LastGenerateEnergyTime, 1767000000000);
    service.Dispose();
    // Dispose must leave no handler behind on the day service.
    EXPECT_EQ(days.OnDayChanged.Count(), 0u);
}

} // namespace
