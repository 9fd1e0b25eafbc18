#include "Core/Conditions/ActionConditions.h"

#include "engine/core/Random.h"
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
        const engine::core::ScopedRandomSource scope(random);
        random.PushFloat(c.Draw);
        Chance chance;
        chance.Value = c.Value;
        EXPECT_EQ(chance.IsDone(nullptr, container), c.Expected);
        EXPECT_TRUE(random.Empty());
    }
}

TEST(ActionConditions, HitCountNeedsACountThatWasSet) {
    engine::di::Container container;
    HitCount zero;
    EXPECT_FALSE(zero.IsDone(nullptr, container));
    const CheckConditionData unset{};
    EXPECT_FALSE(zero.IsDone(&unset, container));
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
        std::optional<Tags> Ended;
        bool Expected;
    };
    const auto B = BattleActionTag::BasicAttack;
    const auto C = BattleActionTag::Critical;
    const auto P = BattleActionTag::Poison;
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
        EXPECT_FALSE(condition.IsDone(nullptr, container));
    }
}

} // namespace
