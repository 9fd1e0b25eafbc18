/*
 * Moves a unit in a straight line over a set time, eased by the configured curve, and reports when
 * the walk is over. Init must run before Start, which picks the entity, the duration and the end
 * points; Update then advances the walk by the frame time. A finished walk to a target leaves
 * IsNearTarget and ReturnToStartTime on the unit, and the start of a walk home takes them off
 * again.
 */
#include "Core/AutoBattles/BattleMovements/MoveBattleActionLogic.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Core::AutoBattles::BattleMovements {

using BattleActions::BattleActionState;
using Common::Ecs::EcsFactory;

struct MoveBattleActionLogic::Data {
    std::optional<BattleActions::MoveToStartData> MoveToStart;
    std::optional<BattleActions::MoveToTargetData> MoveToTarget;
};

MoveBattleActionLogic::MoveBattleActionLogic() : _data(std::make_unique<Data>()) {}
// Defined here, where Data is complete, because unique_ptr cannot delete the type the header only
// declares.
MoveBattleActionLogic::~MoveBattleActionLogic() = default;

void MoveBattleActionLogic::Init(const std::optional<BattleActions::MoveToStartData>& moveToStart,
                                 const std::optional<BattleActions::MoveToTargetData>& moveToTarget,
                                 std::shared_ptr<const AutoBattleConfig> config) {
    _data->MoveToStart = moveToStart;
    _data->MoveToTarget = moveToTarget;
    _config = std::move(config);
}

namespace {

// Null when the entity has no TransformComponent; a null pointer is swapped for an empty packed
// entity, so it is not dereferenced.
engine::scene::Transform* TransformOf(const Common::Ecs::PackedEntityPtr& entity) {
    if (!EcsFactory::Has<Common::Ecs::TransformComponent>(entity ? entity->Entity : engine::ecs::PackedEntityWithWorld{})) {
        return nullptr;
    }
    return EcsFactory::Get<Common::Ecs::TransformComponent>(entity->Entity).Transform.Get();
}

} // namespace

void MoveBattleActionLogic::Start() {
    if (const auto& home = _data->MoveToStart) {
        _entity = home->Entity;
        _maxTime = home->MoveTime;
        if (EcsFactory::IsValid(_entity)) {
            // The walk home begins wherever the unit stands now, while a walk to a target begins
            // at its stored StartPosition.
            if (auto* transform = TransformOf(_entity)) _startPosition = transform->GetPosition();
            if (EcsFactory::Has<StartPosition>(_entity->Entity)) _endPosition = EcsFactory::Get<StartPosition>(_entity->Entity).Value;
            EcsFactory::Del<IsNearTarget>(_entity->Entity);
            EcsFactory::Del<ReturnToStartTime>(_entity->Entity);
        }
    }
    if (const auto& target = _data->MoveToTarget) {
        _entity = target->Entity;
        _maxTime = target->MoveTime;
        if (EcsFactory::Has<StartPosition>(_entity ? _entity->Entity : engine::ecs::PackedEntityWithWorld{})) {
            _startPosition = EcsFactory::Get<StartPosition>(_entity->Entity).Value;
        }
        _endPosition = target->TargetPosition;
        _isMovingToTarget = true;
    }
}

BattleActionState MoveBattleActionLogic::Update(float deltaTime) {
    auto* transform = TransformOf(_entity);
    // A unit destroyed mid-walk (its death's lifetime ran out) has nothing left to move.
    if (!EcsFactory::IsValid(_entity) || transform == nullptr) return BattleActionState::Success;
    _currentTime += deltaTime;
    const float t = GetT();
    // The clamp cuts any overshoot of the curve. Without a config the walk is linear: 0.25 s of
    // 0.5 s gives 0.5, the midpoint.
    const float a = std::clamp(_config ? _config->UnitMovementCurve.Evaluate(t) : t, 0.0F, 1.0F);
    transform->SetPosition(_startPosition + (_endPosition - _startPosition) * a);
    const glm::vec3 left = transform->GetPosition() - _endPosition;
    // The squared distance 0.0001 means within 0.01 units. The time test ends the walk even if the
    // curve stops short of 1, and a duration of 0 ends it on the first update.
    if (_currentTime >= _maxTime || glm::dot(left, left) <= 0.0001F) {
        if (_isMovingToTarget) EndBattleMoving(_entity, _maxTime);
        return BattleActionState::Success;
    }
    return BattleActionState::Running;
}

void MoveBattleActionLogic::EndBattleMoving(const Common::Ecs::PackedEntityPtr& entity, float returnToStartTime) {
    EcsFactory::GetOrCreate<IsNearTarget>(entity->Entity);
    EcsFactory::GetOrCreate<ReturnToStartTime>(entity->Entity).Value = returnToStartTime;
}

} // namespace Core::AutoBattles::BattleMovements
