#pragma once
#include "Core/AutoBattles/Stats/StatType.h"

#include "engine/storage/ReadContext.h"

#include <string>
#include <vector>

namespace Core::AutoBattles::Stats {

// One stat of a unit's or an item's list.
struct StatData {
    StatType Type = StatType::Unknown;
    float Value = 0;

    bool operator==(const StatData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Value", Value);
    }
};

struct StatsData {
    std::vector<StatData> Stats;

    template <class V>
    void Fields(V& v) {
        v("Stats", Stats);
    }
};

// a's entries less b's first entry of the same type; types only in b are dropped.
[[nodiscard]] StatsData operator-(const StatsData& a, const StatsData& b);
[[nodiscard]] StatsData operator*(const StatsData& stats, float factor);
[[nodiscard]] StatsData operator*(float factor, const StatsData& stats);

// Fails the read when an entry names no stat: Unknown (or a value past the last) has no key.
// The context's key path is where the list sits.
void CheckStatList(const std::vector<StatData>& stats, engine::storage::ReadContext& ctx);

struct ProxyStats {
    [[nodiscard]] static StatDictionary CreateEmptyStatDictionary() { return StatDictionary(); }
    // Entries add up in list order, repeated types included.
    [[nodiscard]] static StatDictionary ToDictionary(const std::vector<StatData>& statDatas);
    [[nodiscard]] static StatDictionary CreateStatDictionaryWithValue(float value) { return StatDictionary(value); }
};

} // namespace Core::AutoBattles::Stats
