/*
 * Refreshes the status row of each unit that has one and lets go of the row when the unit dies.
 * The two systems meet in UIStatusEffectsHolder: the first demands a living row behind it, the
 * second removes it.
 */
#include "Core/UI/StatusEffects/StatusEffectSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

#include <stdexcept>

namespace Core::UI::StatusEffects::Systems {

using Common::Ecs::EcsFactory;

void UIStatusEffectsSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& rows = _rows.Value();
    for (const engine::ecs::Entity unit : _filter.Value()) {
        const auto& row = _holders->Get(unit).Value;
        // The row goes only with the unit's death, which drops the holder in the same step.
        if (!EcsFactory::IsValid(row) || !rows.Has(row->Entity.Id)) {
            throw std::logic_error("A unit's UIStatusEffectsHolder names no living status row");
        }
        // A missing view is skipped quietly, unlike a missing row entity, which throws.
        if (auto* view = rows.Get(row->Entity.Id).Value.Get()) view->UpdateView(_statusEffects->Get(unit));
    }
}

void RemoveUIStatusEffectsHolderOnDieSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& holders = _holders.Value();
    for (const engine::ecs::Entity unit : _filter.Value()) {
        const auto& row = holders.Get(unit).Value;
        // A row that is already gone needs no mark, but the holder is dropped either way.
        if (EcsFactory::IsValid(row)) EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(row->Entity);
        holders.Del(unit);
    }
}

} // namespace Core::UI::StatusEffects::Systems
