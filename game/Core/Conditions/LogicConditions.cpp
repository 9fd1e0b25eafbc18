/*
 * Evaluates trees of conditions by recursion: a parent hands the same data and container to its
 * children and combines their answers.
 */
#include "Core/Conditions/LogicConditions.h"

#include "engine/core/Log.h"

namespace Core::Conditions {

bool Condition_Or::IsDone(const CheckConditionData* data, engine::di::Container& container) const {
    for (const auto& condition : _conditions) {
        if (condition && condition->IsDone(data, container)) return true;
    }
    return false;
}

bool Condition_And::IsDone(const CheckConditionData* data, engine::di::Container& container) const {
    for (const auto& condition : _conditions) {
        // With the entries missing, true, false, X, the first is skipped, the third ends the loop
        // and X is never evaluated.
        if (condition && !condition->IsDone(data, container)) return false;
    }
    return true;
}

bool Condition_Not::IsDone(const CheckConditionData* data, engine::di::Container& container) const {
    if (!_condition) {
        engine::core::Log::Error("condition is null");
        return false;
    }
    // A child that fails for lack of an entity or service also becomes true here.
    return !_condition->IsDone(data, container);
}

bool Condition_False::IsDone(const CheckConditionData*, engine::di::Container&) const { return false; }

} // namespace Core::Conditions
