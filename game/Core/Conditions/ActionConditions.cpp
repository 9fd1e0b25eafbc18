/*
 * Tests that tuning data can attach to actions, each answering from the check's data, the
 * container's round provider or a random draw. When the data, unit, component or provider a test
 * needs is absent, it fails instead of raising an error.
 */
#include "Core/Conditions/ActionConditions.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/Stats/StatComponents.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"

#include <algorithm>

namespace Core::Conditions {

bool Chance::IsDone(const CheckConditionData*, engine::di::Container&) const {
    return engine::core::Random::Value() < Value;
}

bool HitCount::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    return data != nullptr && data->HitCount.has_value() && *data->HitCount == Value;
}

// With an empty Tags list All passes and Any fails, as long as the ended action's tags are
// present.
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

namespace {

using Common::Ecs::EcsFactory;

// The unit of the data when it lives and carries T.
template <class T>
const T* UnitComponent(const CheckConditionData* data) {
    // The pointer leads into component storage, so use it at once and don't keep it.
    if (data == nullptr || !data->Entity || !EcsFactory::Has<T>(*data->Entity)) return nullptr;
    return &EcsFactory::Get<T>(*data->Entity);
}

} // namespace

bool CurrentBattleMove::IsDone(const CheckConditionData*, engine::di::Container& container) const {
    const auto* rounds = container.TryResolve<AutoBattles::BattleRounds::BattleRoundProvider>();
    return rounds != nullptr && rounds->CurrentRound == Count;
}

// The first round always passes once the provider and any needed stats are found, because its
// shifted round is 0.
bool CurrentMoveMultiplicity::IsDone(const CheckConditionData* data, engine::di::Container& container) const {
    const auto* rounds = container.TryResolve<AutoBattles::BattleRounds::BattleRoundProvider>();
    if (rounds == nullptr) return false;
    int n = Count;
    if (!StatTypes.empty()) {
        const auto* stats = UnitComponent<AutoBattles::Stats::CurrentStats>(data);
        if (stats == nullptr) return false;
        // Each stat is cut to a whole number before adding, so two stats of 0.6 add nothing. A
        // Count of 2 and a stat of 1.9 give 3, which passes in rounds 1, 4 and 7.
        for (const auto type : StatTypes) n += static_cast<int>(stats->Value[type]);
    }
    const int round = rounds->CurrentRound - 1;
    // Handled apart because a remainder by zero is undefined.
    if (n == 0) return round == 0;
    return round % n == 0;
}

bool StatChance::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    const auto* stats = UnitComponent<AutoBattles::Stats::CurrentStats>(data);
    if (stats == nullptr) return false;
    // The stat is read as a fraction: 0.25 passes about one time in four.
    return engine::core::Random::Value() < stats->Value[StatType];
}

bool CurrentHpPercent::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    const auto* hp = UnitComponent<AutoBattles::Stats::CurrentHp>(data);
    const auto* max = UnitComponent<AutoBattles::Stats::FinalHp>(data);
    if (hp == nullptr || max == nullptr) return false;
    // Value is a fraction despite the class name: 30 of 120 hit points compare as 0.25, not 25.
    return ProxyCondition::Compare(_sign, hp->Value / max->Value, Value);
}

} // namespace Core::Conditions
