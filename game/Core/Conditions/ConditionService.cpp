/*
 * Treats a null condition as passed and hands any other the caller's data and container unchanged.
 */
#include "Core/Conditions/ConditionService.h"

namespace Core::Conditions {

bool ConditionService::CheckCondition(const Condition* condition, const CheckConditionData* data,
                                      engine::di::Container& container) const {
    return condition == nullptr || condition->IsDone(data, container);
}

} // namespace Core::Conditions
