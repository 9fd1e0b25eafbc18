/*
 * Keeps the overhead bars in step with their units. Damage and heal systems only put an
 * UpdateHealthBar flag on the unit, and SetValueHealthBarSystem does the drawing for flagged
 * units, so it must run after them to show a change in the same pass. Two more systems switch
 * visibility, and the last one detaches the bar of a dying unit.
 */
#include "Core/UI/HealthBars/HealthBarSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

#include <stdexcept>

namespace Core::UI::HealthBars::Systems {
namespace {

using Common::Ecs::EcsFactory;

// The bar's view, null once its object is gone. The holder always names a living bar: the bar
// goes only with the unit's death, which drops the holder in the same step.
UIHealthBar* BarOf(const HealthBarHolder& holder) {
    if (!EcsFactory::IsValid(holder.Value) || !EcsFactory::Has<HealthBar>(holder.Value->Entity)) {
        throw std::logic_error("A unit's HealthBarHolder names no living health bar");
    }
    return EcsFactory::Get<HealthBar>(holder.Value->Entity).Value.Get();
}

// Runs over all matching units on each pass, so a bar created mid-battle gets the right visibility
// without an event.
void SetVisible(engine::ecs::Filter& units, engine::ecs::Pool<HealthBarHolder>& holders, bool isVisible) {
    for (const engine::ecs::Entity unit : units) {
        UIHealthBar* bar = BarOf(holders.Get(unit));
        if (bar == nullptr) continue;
        if (isVisible) {
            bar->Show();
        } else {
            bar->Hide();
        }
    }
}

} // namespace

void SetValueHealthBarSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& shields = _shields.Value();
    for (const engine::ecs::Entity unit : _filter.Value()) {
        // Shield is not part of the filter; a unit without one counts as 0.
        const float shield = shields.Has(unit) ? shields.Get(unit).Value : 0.0F;
        UIHealthBar* bar = BarOf(_holders->Get(unit));
        if (bar == nullptr) continue;
        const float finalHp = _finalHps->Get(unit).Value;
        // Initialize fills the bar first, so a unit starting at 80 of 100 opens with the trailing
        // band at 1.0, falling to 0.8.
        if (!bar->WasInit) bar->Initialize(finalHp);
        bar->UpdateValues(_currentHps->Get(unit).Value, finalHp, shield);
    }
}

void CharacterHealthBarVisibilitySystem::Run(engine::ecs::Systems& /*systems*/) {
    SetVisible(_filter.Value(), _holders.Value(), EcsFactory::HasAny(_autoBattleState.Value()));
}

void EnemyHealthBarVisibilitySystem::Run(engine::ecs::Systems& /*systems*/) {
    SetVisible(_filter.Value(), _holders.Value(), EcsFactory::HasAny(_autoBattleState.Value()));
}

void UpdateHealthBarByWasDamageSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& updates = _updates.Value();
    for (const engine::ecs::Entity unit : _filter.Value()) {
        // The flag may already be there, from the factory or from a heal in the same pass, and
        // must not be added twice.
        if (!updates.Has(unit)) updates.Add(unit);
    }
}

void UpdateHealthBarByWasHealSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& updates = _updates.Value();
    for (const engine::ecs::Entity unit : _filter.Value()) {
        if (!updates.Has(unit)) updates.Add(unit);
    }
}

void RemoveHealthBarHolderOnDieSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& holders = _holders.Value();
    for (const engine::ecs::Entity unit : _filter.Value()) {
        // This is a reference into the holder's own data, so it has to be used before the Del
        // below.
        const auto& bar = holders.Get(unit).Value;
        // Marks the bar entity only; GetOrCreate accepts one that is already marked.
        if (EcsFactory::IsValid(bar)) EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(bar->Entity);
        // Done even when the bar is already gone, so that BarOf does not meet a holder naming a
        // dead bar and throw.
        holders.Del(unit);
    }
}

} // namespace Core::UI::HealthBars::Systems
