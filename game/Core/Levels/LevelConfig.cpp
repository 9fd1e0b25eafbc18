#include "Core/Levels/LevelConfig.h"

#include "engine/storage/ReadContext.h"

namespace Core::Levels {

void LevelConfig::CheckValues(const std::string& fileLabel) const {
    engine::storage::ReadContext ctx(fileLabel);
    const engine::storage::KeyScope battles(ctx, "BattleDatas");
    for (std::size_t i = 0; i < BattleDatas.size(); ++i) {
        const engine::storage::KeyScope battle(ctx, i);
        const engine::storage::KeyScope sets(ctx, "EnemySets");
        const auto& enemySets = BattleDatas[i].EnemySets;
        // A battle without a wave would start no enemy run, and the run would wait for good.
        if (enemySets.empty()) ctx.Fail("a battle needs at least one enemy set");
        for (std::size_t j = 0; j < enemySets.size(); ++j) {
            if (!enemySets[j].UnitConfigs.empty()) continue;
            const engine::storage::KeyScope set(ctx, j);
            const engine::storage::KeyScope units(ctx, "UnitConfigs");
            ctx.Fail("an enemy set needs at least one unit");
        }
    }
}

} // namespace Core::Levels
