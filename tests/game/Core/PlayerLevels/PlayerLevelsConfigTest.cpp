/*
 * Checks how the level table is looked up and which tables are refused. Levels count from 1 while
 * entries count from 0, so level L has entry L - 1 as its current requirement and entry L as its
 * next, and both stop at the last entry. CheckValues reports a bad table by throwing a DataError
 * that names the file and the key.
 */
#include "Core/PlayerLevels/PlayerLevelsConfig.h"

#include "engine/storage/DataError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Core::PlayerLevels::PlayerLevelData;
using Core::PlayerLevels::PlayerLevelsConfig;

// Sets both item references, so a table built here can be refused only for what a case breaks on
// purpose.
PlayerLevelsConfig WithRequirements(const std::vector<float>& requirements) {
    PlayerLevelsConfig config;
    config.ExpConfig.Reset("Items/Exp", std::make_shared<Inventories::ItemConfig>());
    config.LevelConfig.Reset("Items/Level", std::make_shared<Inventories::ItemConfig>());
    for (const float require : requirements) {
        PlayerLevelData data;
        data.RequireExp = require;
        config.PlayerLevelDatas.push_back(std::move(data));
    }
    return config;
}

TEST(PlayerLevelsConfig, LevelsBeyondTheTableUseItsLastEntry) {
    const auto config = WithRequirements({0, 8, 12});
    struct Case {
        int Level;
        float Next;
        float Current;
    };
    // With three entries, level 2 reads 8 as current and 12 as next. At level 3 the next index is
    // already past the end, so both give 12.
    for (const Case c : {Case{1, 8, 0}, Case{2, 12, 8}, Case{3, 12, 12}, Case{4, 12, 12}, Case{40, 12, 12}}) {
        EXPECT_EQ(config.GetNextOrLastLevelData(c.Level).RequireExp, c.Next) << c.Level;
        EXPECT_EQ(config.GetCurrentOrLastLevelData(c.Level).RequireExp, c.Current) << c.Level;
    }
}

TEST(PlayerLevelsConfig, ATableARunCannotPlayWithIsRefusedNamingTheKey) {
    struct Case {
        const char* Name;
        PlayerLevelsConfig Config;
        const char* Expected;  // empty: accepted
    };
    auto noExp = WithRequirements({0, 8});
    noExp.ExpConfig.Reset();
    // A first entry of 0 is accepted as long as another follows. Alone it is also the last entry,
    // hence the next requirement of every level, and must then be above 0.
    const Case cases[] = {
        {"the first entry is never a requirement", WithRequirements({0, 8, 12}), ""},
        {"a zero requirement", WithRequirements({0, 8, 0}), "key \"PlayerLevelDatas[2].RequireExp\": must be above 0, got 0"},
        {"a negative requirement", WithRequirements({0, -1}), "key \"PlayerLevelDatas[1].RequireExp\": must be above 0, got -1"},
        {"a lone entry is every level's requirement", WithRequirements({0}),
         "key \"PlayerLevelDatas[0].RequireExp\": must be above 0, got 0"},
        {"no entry", WithRequirements({}), "key \"PlayerLevelDatas\": the level table needs at least one entry"},
        {"no experience item", noExp, "key \"ExpConfig\": the run needs its experience item"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string error;
        // An accepted table throws nothing and leaves the text empty, which is what an empty
        // Expected is compared with.
        try {
            c.Config.CheckValues("levels.json");
        } catch (const engine::storage::DataError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, *c.Expected == '\0' ? std::string() : std::string("levels.json: ") + c.Expected);
    }
}

} // namespace
