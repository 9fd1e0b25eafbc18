#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"

#include <algorithm>
#include <list>
#include <vector>

namespace Core::AutoBattles::BattleRounds {

// The turn order of a battle: every character unit, then every enemy; the dead are pruned.
struct UnitsSequence {
    std::list<Common::Ecs::PackedEntityPtr> Units;
};

class BattleRoundProvider {
public:
    // Ended rounds of the scene; the preparation of a battle sets it to 1.
    int CurrentRound = 0;
    BattleRounds::UnitsSequence UnitsSequence;
};

// The queued entries of a round.
class BattleRoundActionsProvider {
public:
    using Setup = BattleActions::BattleActionSetupPtr;

    // Walks, served first from the front.
    BattleActionsSequence MovementActions;
    // Status-effect ticks of the unit whose turn starts, served second.
    BattleActionsSequence StatusEffectActions;
    // Forced entries; triggers push to the front; served third by priority.
    BattleActionsSequence ForceActions;
    // One holder per unit alive at the round's start.
    std::vector<std::shared_ptr<BattleActionsSequenceHolder>> PrepareRoundActions;
    bool IsLastPrepareRoundAction = false;
    bool IsLastForceAction = false;
    bool IsLastMovementAction = false;
    bool IsLastStatusEffectAction = false;

    [[nodiscard]] static bool Contains(const BattleActionsSequence& sequence, const Setup& setup) {
        return std::find(sequence.Actions.begin(), sequence.Actions.end(), setup) != sequence.Actions.end();
    }
    [[nodiscard]] bool IsMovementAction(const Setup& setup) const { return Contains(MovementActions, setup); }
    [[nodiscard]] bool IsStatusEffectAction(const Setup& setup) const { return Contains(StatusEffectActions, setup); }
    [[nodiscard]] bool IsForceAction(const Setup& setup) const { return Contains(ForceActions, setup); }
    [[nodiscard]] bool IsPrepareRoundAction(const Setup& setup) const;
    [[nodiscard]] bool TryGetPrepareRoundActions(const Common::Ecs::PackedEntityPtr& entity,
                                                 std::shared_ptr<BattleActionsSequenceHolder>& holder) const;
    // Any queue holds an entry, or a unit whose entity is valid (dead or not) has one prepared.
    [[nodiscard]] bool HasAnyBattleAction() const;
    void Remove(const Setup& setup);
    void Clear();
};

} // namespace Core::AutoBattles::BattleRounds
