#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Lobbies::Talents {

// Purchases made in one talent stage.
struct TalentUpgradeStageState {
    // Purchases per stat, by the stat's index in the stage; grows only as far as a stat was asked for.
    std::vector<std::int32_t> StatUpgradeCounts;
    // How many of the stage's bonus rewards, from the first, have been passed.
    std::int32_t GiveIntermediateRewardsCount = 0;
    // Every stat of the stage is fully bought.
    bool Completed = false;

    // Grows the counts with zeros until index has an entry.
    void TryAddInitStatUpgradeCounts(std::size_t index) {
        if (StatUpgradeCounts.size() <= index) StatUpgradeCounts.resize(index + 1, 0);
    }
    [[nodiscard]] std::int32_t GetStatUpgradeCount(std::size_t index) {
        TryAddInitStatUpgradeCounts(index);
        return StatUpgradeCounts[index];
    }
    void SetStatUpgradeCount(std::size_t index, std::int32_t value) {
        TryAddInitStatUpgradeCounts(index);
        StatUpgradeCounts[index] = value;
    }

    bool operator==(const TalentUpgradeStageState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("StatUpgradeCounts", StatUpgradeCounts);
        v("GiveIntermediateRewardsCount", GiveIntermediateRewardsCount);
        v("Completed", Completed);
    }
};

} // namespace Lobbies::Talents
