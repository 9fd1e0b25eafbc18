/*
 * Arithmetic on stat lists, a check for lists being read, and the conversion of a list into a
 * dictionary with one slot per stat.
 */
#include "Core/AutoBattles/Stats/StatsData.h"

#include <fmt/format.h>

namespace Core::AutoBattles::Stats {

StatsData operator-(const StatsData& a, const StatsData& b) {
    StatsData result;
    result.Stats.reserve(a.Stats.size());
    for (const auto& entry : a.Stats) {
        float value = entry.Value;
        for (const auto& other : b.Stats) {
            if (other.Type != entry.Type) continue;
            value -= other.Value;
            // Only the first match counts, and repeats in a are each reduced: ATK 10 and ATK 5
            // less ATK 3 give 7 and 2.
            break;
        }
        result.Stats.push_back({entry.Type, value});
    }
    return result;
}

StatsData operator*(const StatsData& stats, float factor) {
    StatsData result = stats;
    for (auto& entry : result.Stats) entry.Value *= factor;
    return result;
}

StatsData operator*(float factor, const StatsData& stats) { return stats * factor; }

void CheckStatList(const std::vector<StatData>& stats, engine::storage::ReadContext& ctx) {
    for (std::size_t i = 0; i < stats.size(); ++i) {
        if (IsKnownStatType(stats[i].Type)) continue;
        // The two scopes extend the key path to the entry's Type, so the failure points at the
        // exact field.
        const engine::storage::KeyScope index(ctx, i);
        const engine::storage::KeyScope type(ctx, "Type");
        ctx.Fail(fmt::format("a stat entry needs a stat type, got {}", static_cast<int>(stats[i].Type)));
    }
}

StatDictionary ProxyStats::ToDictionary(const std::vector<StatData>& statDatas) {
    StatDictionary dictionary;
    // An entry with an unknown type throws out_of_range here; ATK 10 and ATK 5 add up to 15.
    for (const auto& entry : statDatas) dictionary[entry.Type] += entry.Value;
    return dictionary;
}

} // namespace Core::AutoBattles::Stats
