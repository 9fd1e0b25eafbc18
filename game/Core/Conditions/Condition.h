#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionTag.h"

#include "engine/ecs/PackedEntityWithWorld.h"

#include <optional>
#include <vector>

namespace engine::di {
class Container;
}

namespace Core::Conditions {

// What one evaluation is about: the unit of a battle action, the tags of the action that just ended,
// a hit count. Absent for tests on saved state.
struct CheckConditionData {
    std::optional<engine::ecs::PackedEntityWithWorld> Entity;
    std::optional<std::vector<AutoBattles::BattleActions::BattleActionTag>> EndActionTags;
    std::optional<int> HitCount;
};

// A small test on game state that tuning embeds as data. Callers go through IConditionService.
class Condition {
public:
    virtual ~Condition() = default;
    // data may be null; the kind resolves what it needs from the container.
    [[nodiscard]] virtual bool IsDone(const CheckConditionData* data, engine::di::Container& container) const = 0;
};

class IConditionService {
public:
    virtual ~IConditionService() = default;
    // A missing condition passes.
    [[nodiscard]] virtual bool CheckCondition(const Condition* condition, const CheckConditionData* data) = 0;
};

} // namespace Core::Conditions
