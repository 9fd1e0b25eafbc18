#include "Core/Quadrels/Bonuses/ProxyBonus.h"

#include "game/Core/Quadrels/Bonuses/BonusTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace BonusTesting;
using QuadrelTesting::QuadrelScene;

// The walk from a random start finds the one free cell and answers with that cell alone; a rectangle
// stops at its first cell under a bonus; with every cell taken there is no answer.
TEST(ProxyBonus, TheWalkAnswersWithTheOneFreeCellAndAFullGridWithNone) {
    QuadrelScene board("bonus-proxy", true, WithBonuses(0, nlohmann::json::array()));
    auto& cells = board.Cells();
    const auto& config = board.Config();
    auto& world = board.World();
    const auto mark = [&](int r, int c) {
        EcsFactory::GetOrCreate<HasBonus>(cells.At(r, c)->Entity).Value = EcsFactory::GetPackedEntity(board.CellAt(r, c), world);
    };
    ProxyBonus::Cells found;
    mark(1, 2);
    EXPECT_FALSE(ProxyBonus::TryGetSpawnCoords(1, 0, 0, 3, cells, found));
    EXPECT_EQ(found.size(), 6U) << "row 0 and the cells of row 1 before the bonus";
    EXPECT_TRUE(ProxyBonus::TryGetSpawnCoords(2, 3, 5, 4, cells, found));
    EXPECT_EQ(found.size(), 4U);

    for (int r = 0; r < cells.Rows; ++r) {
        for (int c = 0; c < cells.Columns; ++c) {
            if (r != 6 || c != 3) mark(r, c);
        }
    }
    const BonusData data;
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_TRUE(ProxyBonus::TryGetSpawnCoordsByEnumeration(data, config, cells, found));
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0]->Entity.Id, board.CellAt(6, 3));
    }
    mark(6, 3);
    EXPECT_FALSE(ProxyBonus::TryGetSpawnCoordsByEnumeration(data, config, cells, found));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(ProxyBonus::TryGetRandomSpawnCoords(config, cells, found));
}

} // namespace
