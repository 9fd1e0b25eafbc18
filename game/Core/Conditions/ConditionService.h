#pragma once
#include "Core/Conditions/Condition.h"

#include "engine/di/Deps.h"

namespace Core::Conditions {

// Evaluates a condition against the services of one container. Stateless.
class ConditionService {
public:
    // A missing condition passes; otherwise the condition's own test with the same data and container.
    [[nodiscard]] bool CheckCondition(const Condition* condition, const CheckConditionData* data,
                                      engine::di::Container& container) const;
};

// An IConditionService that evaluates in the container that made it; the project's and each
// scene's differ only in which container that is.
class ContainerConditionService : public IConditionService {
public:
    using Deps = engine::di::Deps<engine::di::Container, ConditionService>;
    ContainerConditionService(engine::di::Container& container, ConditionService& conditionService)
        : _container(container), _conditionService(conditionService) {}

    [[nodiscard]] bool CheckCondition(const Condition* condition, const CheckConditionData* data) override {
        return _conditionService.CheckCondition(condition, data, _container);
    }

private:
    engine::di::Container& _container;
    ConditionService& _conditionService;
};

} // namespace Core::Conditions
