#pragma once
#include "Common/Ecs/PackedEntity.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Core::AutoBattles {
struct AutoBattleConfig;
}
namespace Core::AutoBattles::BattleActions {
struct MoveToStartData;
struct MoveToTargetData;
enum class BattleActionState : int;
} // namespace Core::AutoBattles::BattleActions

namespace Core::AutoBattles::BattleMovements {

// A walk along the movement curve: to a target, or home again.
class MoveBattleActionLogic {
public:
    MoveBattleActionLogic();
    ~MoveBattleActionLogic();
    void Init(const std::optional<BattleActions::MoveToStartData>& moveToStart,
              const std::optional<BattleActions::MoveToTargetData>& moveToTarget,
              std::shared_ptr<const AutoBattleConfig> config);
    void Start();
    // Success at the end point or at the walk's time; at once when the unit is gone.
    BattleActions::BattleActionState Update(float deltaTime);
    [[nodiscard]] float GetT() const { return _maxTime > 0 ? _currentTime / _maxTime : 1.0F; }
    static void EndBattleMoving(const Common::Ecs::PackedEntityPtr& entity, float returnToStartTime);
    void Clear() {}

private:
    struct Data;
    std::unique_ptr<Data> _data;
    std::shared_ptr<const AutoBattleConfig> _config;
    Common::Ecs::PackedEntityPtr _entity;
    float _currentTime = 0;
    float _maxTime = 0;
    glm::vec3 _startPosition{0.0F};
    glm::vec3 _endPosition{0.0F};
    bool _isMovingToTarget = false;
};

} // namespace Core::AutoBattles::BattleMovements
