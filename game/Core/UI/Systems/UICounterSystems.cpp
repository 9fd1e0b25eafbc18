/*
 * Copies battle progress, character stats and hits from entities to their views on each pass. Each
 * system first looks up its view and returns if it is absent, then sets visibility from the
 * entities its filter finds, and finally passes the values on. The systems keep no values of their
 * own between passes, so a view that appears later is filled on the next pass.
 */
#include "Core/UI/Systems/UICounterSystems.h"

#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/Levels/LevelService.h"
#include "Core/UI/CoreGameHolders.h"
#include "Core/UI/UICounters.h"
#include "UI/UIMainService.h"

#include "engine/scene/SceneObject.h"

namespace Core::UI::Systems {

void UIBattleCounterSystem::Run(engine::ecs::Systems& /*systems*/) {
    IGetBattleCounter* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    UIBattleCounter* counter = holder->GetBattleCounter();
    if (counter == nullptr) return;
    auto& machines = _machine.Value();
    bool inBattle = false;
    // The raw entity array may be read at index 0 only when the filter is not empty; with no state
    // machine the counter is hidden.
    if (machines.GetEntitiesCount() > 0) {
        const engine::ecs::Entity first = machines.GetRawEntities()[0];
        inBattle = _startAutoBattleStates->Has(first) || _autoBattleStates->Has(first) || _endAutoBattleStates->Has(first);
    }
    counter->GetObject().SetActive(inBattle);
    const int maxBattleCount = _levelService.GetLevelConfig().BattleCount();
    for (const engine::ecs::Entity machine : machines) {
        // The end state is passed on because the battle just won is by then part of the completed
        // count, while a battle still waiting or running is not.
        counter->UpdateView(maxBattleCount, _endAutoBattleStates->Has(machine), _autoBattleProvider.CompletedBattleCount);
    }
}

void UICharacterStatsSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto* panel = _autoBattleInfoPanelService.GetAutoBattleInfoPanel();
    UICharacterStats* stats = panel != nullptr ? panel->GetCharacterStats() : nullptr;
    if (stats == nullptr) return;
    // Visibility is set outside the loop, so the panel is also hidden when no character matches
    // and the loop does not run.
    stats->GetObject().SetActive(_characters->GetEntitiesCount() > 0);
    for (const engine::ecs::Entity character : _characters.Value()) {
        stats->UpdateView(_currentHps->Get(character).Value, _finalHps->Get(character).Value,
                          _finalDefenses->Get(character).Value, _finalAttacks->Get(character).Value);
    }
}

void UIHitCounterSystem::Run(engine::ecs::Systems& /*systems*/) {
    IGetHitCounter* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    UIHitCounter* counter = holder->GetHitCounter();
    if (counter == nullptr) return;
    // With no match the loop below would not run and the last count would stay on screen, so this
    // case hides the counter itself.
    if (_characters->GetEntitiesCount() == 0) {
        counter->GetObject().SetActive(false);
        return;
    }
    for (const engine::ecs::Entity character : _characters.Value()) {
        const int hits = _hitCounters->Get(character).Value;
        // A count of 0 hides the counter, and a count of 1 brings it up.
        counter->GetObject().SetActive(hits > 0);
        counter->UpdateView(hits);
    }
}

} // namespace Core::UI::Systems
