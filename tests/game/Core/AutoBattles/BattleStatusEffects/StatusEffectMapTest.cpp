/*
 * Checks the order in which the map is iterated after removals and insertions: a removed id leaves
 * a free slot, and later ids fill free slots before the map grows.
 */
#include "Core/AutoBattles/BattleStatusEffects/StatusEffectMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Core::AutoBattles::BattleStatusEffects::StatusEffectMap;

std::string Order(const StatusEffectMap& map) {
    std::string order;
    for (const auto& entry : map) order += entry.Id + " ";
    return order;
}

TEST(StatusEffectMap, IdsKeepTheirSlotsAndANewIdTakesTheLastFreedSlot) {
    StatusEffectMap map;
    for (const char* id : {"a", "b", "c", "d"}) map.Set(id, nullptr);
    EXPECT_EQ(Order(map), "a b c d ");
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_TRUE(map.Remove("d"));
    // A repeated removal reports false and must not free the slot twice, or two later ids would
    // compete for it.
    EXPECT_FALSE(map.Remove("d"));
    EXPECT_EQ(map.Size(), 2U);
    map.Set("e", nullptr);
    map.Set("f", nullptr);
    map.Set("g", nullptr);
    EXPECT_EQ(Order(map), "a f c e g ") << "d's slot first, then b's, then a new one";
    map.Set("a", nullptr);
    EXPECT_EQ(Order(map), "a f c e g ") << "setting a present id keeps its slot";
    EXPECT_TRUE(map.Contains("f"));
    EXPECT_EQ(map.Find("b"), nullptr);
}

} // namespace
