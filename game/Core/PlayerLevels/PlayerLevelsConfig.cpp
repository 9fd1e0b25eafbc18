/*
 * Turns a level number into its entry of the level table, and refuses tables that no run could
 * use. Both lookups share one clamped index and differ by a single step. CheckValues tests the
 * requirements that the next-level lookup can return.
 */
#include "Core/PlayerLevels/PlayerLevelsConfig.h"

#include "engine/storage/ReadContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Core::PlayerLevels {

namespace {

const PlayerLevelData& Entry(const std::vector<PlayerLevelData>& table, int index) {
    if (table.empty()) throw std::logic_error("PlayerLevelsConfig: the level table is empty");
    const int last = static_cast<int>(table.size()) - 1;
    // With 3 entries, index 5 reads entry 2 and index -1 reads entry 0.
    return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

} // namespace

// Level 1 reads index 1, which describes reaching level 2, so no offset is needed.
const PlayerLevelData& PlayerLevelsConfig::GetNextOrLastLevelData(int level) const {
    return Entry(PlayerLevelDatas, level);
}

const PlayerLevelData& PlayerLevelsConfig::GetCurrentOrLastLevelData(int level) const {
    return Entry(PlayerLevelDatas, level - 1);
}

void PlayerLevelsConfig::CheckValues(std::string fileLabel) const {
    engine::storage::ReadContext ctx(std::move(fileLabel));
    const auto fail = [&ctx](const char* key, const std::string& message) {
        // The scope must be open while Fail runs, so that the error carries the key.
        const engine::storage::KeyScope scope(ctx, key);
        ctx.Fail(message);
    };
    if (!ExpConfig) fail("ExpConfig", "the run needs its experience item");
    if (!LevelConfig) fail("LevelConfig", "the run needs its level item");
    if (PlayerLevelDatas.empty()) fail("PlayerLevelDatas", "the level table needs at least one entry");
    // Entry 0 is only a requirement when it is the table's last entry too.
    const std::size_t firstReachable = PlayerLevelDatas.size() == 1 ? 0 : 1;
    for (std::size_t i = firstReachable; i < PlayerLevelDatas.size(); ++i) {
        const float require = PlayerLevelDatas[i].RequireExp;
        // Asked as above 0 rather than as not below it, so NaN is refused too.
        if (require > 0) continue;
        const engine::storage::KeyScope table(ctx, "PlayerLevelDatas");
        const engine::storage::KeyScope index(ctx, i);
        const engine::storage::KeyScope key(ctx, "RequireExp");
        ctx.Fail(fmt::format("must be above 0, got {}", require));
    }
}

} // namespace Core::PlayerLevels
