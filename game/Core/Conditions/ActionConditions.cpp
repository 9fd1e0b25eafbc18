#include "Core/Conditions/ActionConditions.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Core::Conditions {

bool Chance::IsDone(const CheckConditionData*, engine::di::Container&) const {
    return engine::core::Random::Value() < Value;
}

bool HitCount::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    return data != nullptr && data->HitCount.has_value() && *data->HitCount == Value;
}

bool EndActionTags::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    if (data == nullptr || !data->EndActionTags) return false;
    const auto& ended = *data->EndActionTags;
    const auto holds = [&ended](AutoBattles::BattleActions::BattleActionTag tag) {
        return std::find(ended.begin(), ended.end(), tag) != ended.end();
    };
    switch (CompareSign) {
    case ListCompareSign::All: return std::all_of(Tags.begin(), Tags.end(), holds);
    case ListCompareSign::Any: return std::any_of(Tags.begin(), Tags.end(), holds);
    }
    return false;
}

} // namespace Core::Conditions
