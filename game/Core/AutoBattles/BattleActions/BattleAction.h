/*
 * Holds what one playing move needs beyond its shared config: its timers, targets, tags and
 * multiplier. Forced targets, the multiplier and the moving logic are set between construction and
 * Start, and Start then decides which path the move takes. The config is const and may be shared
 * by many moves, so whatever changes during play is kept here.
 */
#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"
#include "Core/AutoBattles/BattleMovements/MoveBattleActionLogic.h"

#include <memory>
#include <vector>

namespace Core::AutoBattles::BattleEffects {
class BattleEffectFactory;
}

namespace Core::AutoBattles::BattleActions {

class BattleActionFactory;

// One started move of one unit, used once: created, started, updated until Success, cleared.
class BattleAction {
public:
    BattleAction(BattleActionConfigPtr data, Common::Ecs::PackedEntityPtr entity, BattleActionFactory& factory,
                 const std::vector<BattleActionTag>& removeTags);

    [[nodiscard]] const BattleActionConfigPtr& Data() const { return _data; }
    [[nodiscard]] const Common::Ecs::PackedEntityPtr& Entity() const { return _entity; }
    [[nodiscard]] const std::vector<BattleActionTag>& Tags() const { return _tags; }
    // Filled by Start. Empty before that, for movement moves, and when no target was found.
    [[nodiscard]] const std::vector<Common::Ecs::PackedEntityPtr>& EndActionTargets() const { return _endActionTargets; }
    [[nodiscard]] const std::string& Name() const { return _data->Name; }
    [[nodiscard]] bool IsMovement() const { return _isMovingLogic; }
    [[nodiscard]] float GetStartEffectTime() const { return _data->StartEffectTime; }

    void Start();
    BattleActionState Update(float deltaTime);
    void Clear();
    // Must not be null, since the list is dereferenced without a test. It is shared with the
    // caller, so a later change to it is seen by Execute, while EndActionTargets keeps what Start
    // copied.
    void SetForceTargets(std::shared_ptr<std::vector<Common::Ecs::PackedEntityPtr>> targets) { _forceTargets = std::move(targets); }
    void SetMultiplier(float multiplier) { _multiplier = multiplier; }
    void SetMovingLogic(const std::optional<MoveToStartData>& moveToStart, const std::optional<MoveToTargetData>& moveToTarget);

private:
    void Execute();
    // The first forced target, else the first the first effect picks now; null without one.
    [[nodiscard]] Common::Ecs::PackedEntityPtr ViewTarget();
    void SpawnEffect(const std::shared_ptr<Common::Ecs::Effects::SpawnEffectData>& data, EffectPositionType positionType);
    void SetOrderInLayer(bool acting);

    BattleActionConfigPtr _data;
    Common::Ecs::PackedEntityPtr _entity;
    // Gives access to effects, sounds and assets during play, so the factory must outlive the
    // move.
    BattleActionFactory& _factory;
    bool _wasActionExecuted = false;
    std::unique_ptr<BattleActionExecuteLogic> _executeLogic;
    Common::Times::WaitTimeLogic _projectileWaitTime;
    Common::Times::WaitTimeLogic _endActionTime;
    Common::Times::WaitTimeLogic _startEffectTimer;
    Common::Times::WaitTimeLogic _spawnSoundTimer;
    // A copy of the config's tags less the removed ones, so that removing a tag does not touch the
    // config.
    std::vector<BattleActionTag> _tags;
    // Starts as an empty list rather than null, which lets the code ask empty() directly.
    std::shared_ptr<std::vector<Common::Ecs::PackedEntityPtr>> _forceTargets =
        std::make_shared<std::vector<Common::Ecs::PackedEntityPtr>>();
    float _multiplier = 1;
    std::vector<Common::Ecs::PackedEntityPtr> _endActionTargets;
    BattleMovements::MoveBattleActionLogic _moveBattleActionLogic;
    bool _isMovingLogic = false;
};

} // namespace Core::AutoBattles::BattleActions
