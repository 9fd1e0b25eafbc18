#pragma once
#include "engine/di/Deps.h"

namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::AutoBattles::BattleRounds {
class BattleRoundActionsProvider;
class BattleRoundProvider;
} // namespace Core::AutoBattles::BattleRounds
namespace Core::AutoBattles::BattleMovements {
class AddBattleMovementActionService;
}

namespace Core::AutoBattles::BattleStatusEffects {

// The start of a unit's turn in the units' order: its Tick statuses queue their actions.
class BattleStatusEffectTickService {
public:
    using Deps = engine::di::Deps<BattleRounds::BattleRoundActionsProvider, BattleRounds::BattleRoundProvider,
                                  BattleMovements::AddBattleMovementActionService, Common::Ecs::Shared::SharedDataProvider>;
    BattleStatusEffectTickService(BattleRounds::BattleRoundActionsProvider& actions, BattleRounds::BattleRoundProvider& rounds,
                                  BattleMovements::AddBattleMovementActionService& movements,
                                  Common::Ecs::Shared::SharedDataProvider& shared)
        : _battleRoundActionsProvider(actions), _battleRoundProvider(rounds), _addBattleMovementActionService(movements),
          _sharedDataProvider(shared) {}

    // At most one unit's turn starts a call; nothing while a walk, tick or forced entry is queued.
    void TryAddTick();

private:
    BattleRounds::BattleRoundActionsProvider& _battleRoundActionsProvider;
    BattleRounds::BattleRoundProvider& _battleRoundProvider;
    BattleMovements::AddBattleMovementActionService& _addBattleMovementActionService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

// The end of units' turns in the units' order: their statuses age in the next pass.
class BattleStatusEffectEndTickService {
public:
    using Deps = engine::di::Deps<BattleRounds::BattleRoundActionsProvider, BattleRounds::BattleRoundProvider,
                                  Common::Ecs::Shared::SharedDataProvider>;
    BattleStatusEffectEndTickService(BattleRounds::BattleRoundActionsProvider& actions,
                                     BattleRounds::BattleRoundProvider& rounds, Common::Ecs::Shared::SharedDataProvider& shared)
        : _battleRoundActionsProvider(actions), _battleRoundProvider(rounds), _sharedDataProvider(shared) {}

    // Ends every turn that can end now; nothing while a walk, tick or forced entry is queued.
    void TryEndTick();

private:
    BattleRounds::BattleRoundActionsProvider& _battleRoundActionsProvider;
    BattleRounds::BattleRoundProvider& _battleRoundProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

class StatusEffectService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider>;
    explicit StatusEffectService(Common::Ecs::Shared::SharedDataProvider& shared) : _sharedDataProvider(shared) {}

    // Every status goes with the battle's end; no effect is cancelled, the battle layer is reset apart.
    void RemoveAllStatusEffects();

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace Core::AutoBattles::BattleStatusEffects
