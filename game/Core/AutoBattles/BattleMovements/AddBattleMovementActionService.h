/*
 * Declares the planner that queues the walks of a battle round, with the walk to a target and the
 * walk home as separate calls. Its collaborators come in through the constructor and are kept as
 * references, so queues, selection and configuration are shared with the other battle services.
 * TryGetTarget hands its target back through a reference parameter and reports by its bool whether
 * there is one.
 */
#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"

#include "engine/di/Deps.h"

namespace Infrastructure {
// Forward declarations are enough here because these classes appear only as references and as
// names in the Deps list; code that calls their members needs the full headers.
class AssetProvider;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::AutoBattles::BattleEffects {
class BattleEffectFactory;
}
namespace Core::AutoBattles::BattleRounds {
class SelectBattleActionService;
class BattleRoundActionsProvider;
} // namespace Core::AutoBattles::BattleRounds

namespace Core::AutoBattles::BattleMovements {

// Plans the walks of a round: a melee unit walks to its target before it acts and home before
// anyone else does.
class AddBattleMovementActionService {
public:
    using Deps = engine::di::Deps<BattleRounds::SelectBattleActionService, BattleRounds::BattleRoundActionsProvider,
                                  Conditions::IConditionService, BattleEffects::BattleEffectFactory,
                                  Infrastructure::AssetProvider, Common::Ecs::Shared::SharedDataProvider,
                                  BattleActions::BattleActionFactory>;
    // The parameters follow the types in Deps one for one and in the same order, so a new
    // dependency has to be added to both lists.
    AddBattleMovementActionService(BattleRounds::SelectBattleActionService& select,
                                   BattleRounds::BattleRoundActionsProvider& actions, Conditions::IConditionService& conditions,
                                   BattleEffects::BattleEffectFactory& effects, Infrastructure::AssetProvider& assets,
                                   Common::Ecs::Shared::SharedDataProvider& shared, BattleActions::BattleActionFactory& factory)
        : _selectBattleActionService(select), _battleRoundActionsProvider(actions), _conditionService(conditions),
          _battleEffectFactory(effects), _assetProvider(assets), _sharedDataProvider(shared), _battleActionFactory(factory) {}

    void TryAddBattleMovementAction();
    bool TryAddReturnToStartPositionAction();
    void TryAddMoveToTargetAction(const BattleActions::BattleActionSetupPtr& setup);
    [[nodiscard]] bool TryGetTarget(const BattleActions::BattleActionSetupPtr& setup, Common::Ecs::PackedEntityPtr& target);
    [[nodiscard]] bool HasAnyNearTarget() const;

private:
    [[nodiscard]] BattleActions::BattleActionHolderDataPtr MovementHolderData() const;

    // References own nothing: each of these objects must outlive this service, and the service
    // cannot be reassigned after construction.
    BattleRounds::SelectBattleActionService& _selectBattleActionService;
    BattleRounds::BattleRoundActionsProvider& _battleRoundActionsProvider;
    Conditions::IConditionService& _conditionService;
    BattleEffects::BattleEffectFactory& _battleEffectFactory;
    Infrastructure::AssetProvider& _assetProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    BattleActions::BattleActionFactory& _battleActionFactory;
};

} // namespace Core::AutoBattles::BattleMovements
