/*
 * Implements lookup, removal and reset for the queues of a battle round. Setups are matched by
 * pointer identity, so two setups of the same holder are distinct entries. The starter asks which
 * queue holds a setup before it calls Remove.
 */
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"

#include "Common/Ecs/EcsFactory.h"

namespace Core::AutoBattles::BattleRounds {

bool BattleRoundActionsProvider::IsPrepareRoundAction(const Setup& setup) const {
    return std::any_of(PrepareRoundActions.begin(), PrepareRoundActions.end(),
                       [&setup](const auto& holder) { return Contains(holder->Sequence, setup); });
}

// Finds the unit's holder even if its sequence is empty; callers test that themselves. On failure
// holder is set to null.
bool BattleRoundActionsProvider::TryGetPrepareRoundActions(const Common::Ecs::PackedEntityPtr& entity,
                                                           std::shared_ptr<BattleActionsSequenceHolder>& holder) const {
    for (const auto& candidate : PrepareRoundActions) {
        if (candidate->Entity != entity) continue;
        holder = candidate;
        return true;
    }
    holder = nullptr;
    return false;
}

bool BattleRoundActionsProvider::HasAnyBattleAction() const {
    if (!MovementActions.Actions.empty() || !StatusEffectActions.Actions.empty() || !ForceActions.Actions.empty()) return true;
    return std::any_of(PrepareRoundActions.begin(), PrepareRoundActions.end(), [](const auto& holder) {
        return Common::Ecs::EcsFactory::IsValid(holder->Entity) && !holder->Sequence.Actions.empty();
    });
}

// Erases the first match and stops, searching the prepared sequences last. A setup that is not
// queued changes nothing.
void BattleRoundActionsProvider::Remove(const Setup& setup) {
    for (auto* sequence : {&MovementActions, &StatusEffectActions, &ForceActions}) {
        if (const auto it = std::find(sequence->Actions.begin(), sequence->Actions.end(), setup);
            it != sequence->Actions.end()) {
            sequence->Actions.erase(it);
            return;
        }
    }
    for (const auto& holder : PrepareRoundActions) {
        auto& actions = holder->Sequence.Actions;
        if (const auto it = std::find(actions.begin(), actions.end(), setup); it != actions.end()) {
            actions.erase(it);
            return;
        }
    }
}

// The flags are reset with the queues, so an old walk cannot silence the end-of-action triggers of
// what follows.
void BattleRoundActionsProvider::Clear() {
    IsLastPrepareRoundAction = false;
    IsLastForceAction = false;
    IsLastMovementAction = false;
    IsLastStatusEffectAction = false;
    MovementActions.Actions.clear();
    StatusEffectActions.Actions.clear();
    ForceActions.Actions.clear();
    PrepareRoundActions.clear();
}

} // namespace Core::AutoBattles::BattleRounds
