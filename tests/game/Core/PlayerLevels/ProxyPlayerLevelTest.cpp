/*
 * Checks how the perks of one level-up are drawn. A rarity is picked by weight among those found
 * in the pool, perks of that rarity are left out if they may not be taken again or their condition
 * fails, and the rest are drawn one by one without repeats. Each test scripts one float for the
 * rarity and then ints for the perks. The scripted source throws when it runs out, so the tests
 * also limit the number of draws.
 */
#include "Core/PlayerLevels/ProxyPlayerLevel.h"

#include "game/Core/PlayerLevels/PlayerLevelsTesting.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core::PlayerLevels;
using Core::Perks::PerkConfigRef;
using Core::Perks::RarityType;
using run_levels_testing::RunLevelScene;

struct ProxyPlayerLevelTest : testing::Test {
    RunLevelScene run;
    engine::ecs::PackedEntityWithWorld character;
    engine::core::ScriptedRandom random;

    void SetUp() override { character = run.MakeCharacter(); }

    [[nodiscard]] PerkConfigRef Ref(const char* name) const { return PerkConfigRef(name, run.PerkAsset(name)); }
    [[nodiscard]] std::vector<PerkConfigRef> Pool(std::initializer_list<const char*> names) const {
        std::vector<PerkConfigRef> pool;
        for (const char* name : names) pool.push_back(Ref(name));
        return pool;
    }
    // Returns the ids in the order drawn. The scripted source is in force only during this call,
    // and values it did not use stay queued in the fixture.
    std::vector<std::string> Offer(const std::vector<PerkConfigRef>& pool, const std::vector<RarityWeightData>& weights,
                                   int maxPerks) {
        const engine::core::ScopedRandomSource scoped(random);
        std::vector<std::string> ids;
        for (const auto& perk :
             ProxyPlayerLevel::GetPerkConfigsForLevelUp(pool, character, weights, maxPerks, run.conditions, nullptr)) {
            ids.push_back(perk->Id);
        }
        return ids;
    }
};

TEST_F(ProxyPlayerLevelTest, TheRarityIsPickedOnlyAmongThoseThePoolHas) {
    // Common 0, Rare 1, Legendary 5 with no legendary perk: whatever the draw, the offer is rare.
    const auto pool = Pool({"Perks/A", "Perks/R", "Perks/B"});
    const std::vector<RarityWeightData> weights{
        {RarityType::Common, 0}, {RarityType::Rare, 1}, {RarityType::Legendary, 5}};
    // Counted in, Legendary would hold 5 of a total weight of 6 and win the higher draws. Without
    // it Rare is the whole total, so both ends of the range land on it, and a draw of 0 must not
    // fall to Common with its weight of 0.
    for (const float draw : {0.0F, 0.5F, 1.0F}) {
        random.PushFloat(draw).PushInt(0);
        EXPECT_EQ(Offer(pool, weights, 3), std::vector<std::string>{"r"}) << draw;
    }
}

TEST_F(ProxyPlayerLevelTest, NoRarityToPickGivesAnEmptyOfferWithoutADraw) {
    const auto pool = Pool({"Perks/A", "Perks/R"});
    const std::vector<std::vector<RarityWeightData>> cases{
        {},
        {{RarityType::Common, 0}, {RarityType::Rare, 0}},
        {{RarityType::Legendary, 3}},
    };
    // The cases are no weights at all, weights that are all zero, and a weight for a rarity the
    // pool lacks.
    for (const auto& weights : cases) {
        // The scripted source is empty: any draw would throw.
        EXPECT_TRUE(Offer(pool, weights, 3).empty()) << weights.size();
    }
    // An empty pool has no rarity to pick either, even with a positive weight.
    EXPECT_TRUE(Offer({}, {{RarityType::Common, 1}}, 3).empty());
}

TEST_F(ProxyPlayerLevelTest, OwnedPerksComeBackOnlyWhenTheyMayBeTakenAgain) {
    run.Perks().AddPerks({run.PerkAsset("Perks/A"), run.PerkAsset("Perks/B")}, character, true);
    // There is room for three perks but only a and c remain, so the offer stops at two and the
    // last int is not needed.
    random.PushFloat(0).PushInt(0).PushInt(0).PushInt(0);
    // A is duplicable, B is not; C is not owned. A pool listing one perk twice offers it once.
    EXPECT_EQ(Offer(Pool({"Perks/A", "Perks/B", "Perks/C", "Perks/A"}), {{RarityType::Common, 1}}, 3),
              (std::vector<std::string>{"a", "c"}));
}

TEST_F(ProxyPlayerLevelTest, ACandidateWhoseConditionFailsIsLeftOutEvenIfTheOfferFallsShort) {
    random.PushFloat(0).PushInt(0);
    EXPECT_EQ(Offer(Pool({"Perks/Never", "Perks/R"}), {{RarityType::Rare, 1}}, 2), std::vector<std::string>{"r"});
    // Only the picked rarity's conditions are asked.
    EXPECT_EQ(run.conditions.Checks, 2);
}

TEST_F(ProxyPlayerLevelTest, PerksAreDrawnUniformlyOneDrawEachUpToTheSize) {
    // Index 2 of a, b, c is c, then index 0 of the remaining a, b is a. The offer keeps this
    // order.
    random.PushFloat(0).PushInt(2).PushInt(0);
    EXPECT_EQ(Offer(Pool({"Perks/A", "Perks/B", "Perks/C"}), {{RarityType::Common, 1}}, 2),
              (std::vector<std::string>{"c", "a"}));
}

} // namespace
