/*
 * Checks each action condition by calling it directly with hand-made data. Conditions take an
 * optional data pointer and a container: the data carries the unit, the ended action's tags and
 * the hit count, while the container supplies services such as the round provider. Where chance is
 * involved, a scripted random source fixes the draw. Much of the testing is about missing input,
 * which must make a condition that needs it fail instead of throwing.
 */
#include "Core/Conditions/ActionConditions.h"

#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/Stats/StatComponents.h"

#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace Core::Conditions;
using Core::AutoBattles::BattleActions::BattleActionTag;

TEST(ActionConditions, ChanceDrawsOnceAndPassesBelowItsValue) {
    struct Case {
        float Value;
        float Draw;
        bool Expected;
    };
    // The draw has to be strictly below the value, so 0.5 against 0.5 fails and a value of exactly
    // 1 can still lose to a draw of 1.
    const Case cases[] = {
        {0, 0, false},      // a chance of 0 never passes
        {0.5f, 0.49f, true},
        {0.5f, 0.5f, false},
        {1, 1, false},      // the draw may be exactly 1
        {1.01f, 1, true},   // above 1 always passes
    };
    engine::di::Container container;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Value << " against " << c.Draw);
        engine::core::ScriptedRandom random;
        // Makes the scripted source the current one until the end of this pass. It is declared
        // after the source, so it is gone before the source is destroyed.
        const engine::core::ScopedRandomSource scope(random);
        random.PushFloat(c.Draw);
        Chance chance;
        chance.Value = c.Value;
        // A plain chance looks at no unit, so null data is fine here.
        EXPECT_EQ(chance.IsDone(nullptr, container), c.Expected);
        // The one pushed number must be used up even where the outcome is already certain, as with
        // 0 or 1.01; skipping the draw would shift every later number of a scripted sequence.
        EXPECT_TRUE(random.Empty());
    }
}

TEST(ActionConditions, HitCountNeedsACountThatWasSet) {
    engine::di::Container container;
    HitCount zero;
    EXPECT_FALSE(zero.IsDone(nullptr, container));
    const CheckConditionData unset{};
    // Data without a count is not the same as a count of 0 and must not match.
    EXPECT_FALSE(zero.IsDone(&unset, container));
    // The fields are given in order: unit, tags, hit count.
    const CheckConditionData three{std::nullopt, std::nullopt, 3};
    HitCount wantsThree;
    wantsThree.Value = 3;
    EXPECT_TRUE(wantsThree.IsDone(&three, container));
    EXPECT_FALSE(zero.IsDone(&three, container));
}

TEST(ActionConditions, EndActionTagsComparesTheEndedActionsTags) {
    using Tags = std::vector<BattleActionTag>;
    struct Case {
        const char* Name;
        ListCompareSign Sign;
        Tags Wanted;
        // An optional, so that an action ended with an empty tag list differs from data that holds
        // no tags at all.
        std::optional<Tags> Ended;
        bool Expected;
    };
    const auto B = BattleActionTag::BasicAttack;
    const auto C = BattleActionTag::Critical;
    const auto P = BattleActionTag::Poison;
    // Order and extra tags do not matter: B and C are both found in C, P, B. The last row wants no
    // tags, which would pass under All, so its failure shows that an unknown sign is not treated
    // as All.
    const Case cases[] = {
        {"all of none with an empty list", ListCompareSign::All, {}, Tags{}, true},
        {"any of none", ListCompareSign::Any, {}, Tags{B}, false},
        {"all held", ListCompareSign::All, {B, C}, Tags{C, P, B}, true},
        {"all with one missing", ListCompareSign::All, {B, C}, Tags{B}, false},
        {"any with one held", ListCompareSign::Any, {P, C}, Tags{C}, true},
        {"any with none held", ListCompareSign::Any, {P}, Tags{B, C}, false},
        {"no tags in the data", ListCompareSign::All, {}, std::nullopt, false},
        {"another sign value", static_cast<ListCompareSign>(2), {}, Tags{B}, false},
    };
    engine::di::Container container;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EndActionTags condition;
        condition.Tags = c.Wanted;
        condition.CompareSign = c.Sign;
        const CheckConditionData data{std::nullopt, c.Ended, std::nullopt};
        EXPECT_EQ(condition.IsDone(&data, container), c.Expected);
        // Null data fails in every row, including those whose tags would match.
        EXPECT_FALSE(condition.IsDone(nullptr, container));
    }
}

// The round tests read the battle's round provider; without one (outside the battle) they fail.
TEST(ActionConditions, RoundTestsCountRoundsFromOneAndAddTheUnitsStats) {
    using Core::AutoBattles::Stats::StatType;
    // Nothing is bound here, so the round provider cannot be found and the condition has to give
    // false.
    engine::di::Container outside;
    EXPECT_FALSE(CurrentBattleMove{}.IsDone(nullptr, outside));
    engine::di::Container container;
    container.Bind<Core::AutoBattles::BattleRounds::BattleRoundProvider>();
    // The conditions resolve the same provider from this container, so setting the round on this
    // reference is what they see.
    auto& rounds = container.Resolve<Core::AutoBattles::BattleRounds::BattleRoundProvider>();
    engine::ecs::World world;
    const auto unit = world.NewEntity();
    // A fraction is used on purpose: it shows that the sum is cut down to a whole number and not
    // rounded up.
    world.GetPool<Core::AutoBattles::Stats::CurrentStats>().Add(unit).Value[StatType::ComboChance] = 1.9F;
    CheckConditionData data;
    // The handle carries its world, so a condition can reach the unit's stats from the data alone.
    data.Entity = world.PackEntityWithWorld(unit);
    struct Case {
        int Count;
        std::vector<StatType> Stats;
        std::vector<bool> Rounds;  // rounds 1 to 5
    };
    // A step of n passes in rounds 1, 1 + n, 1 + 2n and so on, so 2 gives rounds 1, 3 and 5. A
    // step of 0 passes in round 1 only and must not be used as a divisor. The last row reaches 0
    // through the stat: -1 and 1.9 come to 0.9, cut to 0.
    const Case cases[] = {
        {1, {}, {true, true, true, true, true}},
        {2, {}, {true, false, true, false, true}},
        {0, {}, {true, false, false, false, false}},
        {1, {StatType::ComboChance}, {true, false, true, false, true}},  // 1 + 1.9 truncated = 2
        {-1, {StatType::ComboChance}, {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        CurrentMoveMultiplicity condition;
        condition.Count = c.Count;
        condition.StatTypes = c.Stats;
        for (int round = 1; round <= 5; ++round) {
            rounds.CurrentRound = round;
            // Rounds count from 1 and the expected list from 0, hence the minus one.
            EXPECT_EQ(condition.IsDone(&data, container), c.Rounds[static_cast<std::size_t>(round - 1)])
                << c.Count << " round " << round;
        }
    }
    CurrentMoveMultiplicity needsUnit;
    needsUnit.Count = 1;
    needsUnit.StatTypes = {StatType::ComboChance};
    // A stat is asked for but there is no unit to read it from, so the condition fails even though
    // its own count is valid.
    EXPECT_FALSE(needsUnit.IsDone(nullptr, container));
    rounds.CurrentRound = 3;
    CurrentBattleMove move;
    move.Count = 3;
    // Comparing the round number needs no unit, so null data passes here.
    EXPECT_TRUE(move.IsDone(nullptr, container));
}

TEST(ActionConditions, UnitTestsReadTheUnitsStatsAndHitPoints) {
    using Core::AutoBattles::Stats::StatType;
    engine::di::Container container;
    engine::ecs::World world;
    const auto unit = world.NewEntity();
    world.GetPool<Core::AutoBattles::Stats::CurrentStats>().Add(unit).Value[StatType::CounterChance] = 0.5F;
    world.GetPool<Core::AutoBattles::Stats::CurrentHp>().Add(unit).Value = 25;
    world.GetPool<Core::AutoBattles::Stats::FinalHp>().Add(unit).Value = 100;
    CheckConditionData data;
    data.Entity = world.PackEntityWithWorld(unit);
    StatChance chance;
    chance.StatType = StatType::CounterChance;
    // The stat of 0.5 acts as the chance, with the same strict limit: 0.49 passes and 0.5 does
    // not.
    for (const auto& [draw, expected] : {std::pair{0.49F, true}, std::pair{0.5F, false}}) {
        engine::core::ScriptedRandom random;
        const engine::core::ScopedRandomSource scope(random);
        random.PushFloat(draw);
        EXPECT_EQ(chance.IsDone(&data, container), expected) << draw;
    }
    EXPECT_FALSE(chance.IsDone(nullptr, container)) << "needs a unit";
    // Builds a fresh condition from text each time, so these checks also cover how the sign and
    // the value are read from JSON.
    auto read = [&](const char* json) {
        CurrentHpPercent condition;
        engine::storage::ReadContext ctx("test");
        engine::storage::ReadJsonText(json, condition, ctx);
        return condition.IsDone(&data, container);
    };
    // The share is a fraction: 25 of 100 hit points is 0.25, not 25.
    EXPECT_TRUE(read(R"({"_sign": 4, "Value": 0.3})"));   // 0.25 < 0.3
    EXPECT_FALSE(read(R"({"_sign": 2, "Value": 0.3})"));  // not above
    // 0.25 has an exact binary form, so this equality does not hang on rounding.
    EXPECT_TRUE(read(R"({"_sign": 0, "Value": 0.25})"));
    // The data still holds the handle of the deleted unit. The check below repeats the one that
    // passed above, so only the deletion can change its result.
    world.DelEntity(unit);
    EXPECT_FALSE(read(R"({"_sign": 4, "Value": 0.3})")) << "a gone unit passes nothing";
}

} // namespace
