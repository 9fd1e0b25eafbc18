/*
 * Checks weighted picks, random rounding, uniform picks and shuffling, mainly by queuing the draws
 * so that each expected result can be worked out by hand. A ScriptedRandom holds the queued values
 * and a ScopedRandomSource makes it the source for the enclosing block. The share and shuffle
 * tests run without a script and check statistics or contents instead.
 */
#include "Common/Utils/RandomUtils.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

using Common::RandomUtils;
using engine::core::ScopedRandomSource;
using engine::core::ScriptedRandom;

struct Weighted {
    float Weight;
    [[nodiscard]] float GetWeight() const { return Weight; }
};

TEST(RandomUtils, WeightedPickFollowsTheDrawThroughTheWalk) {
    const std::vector<Weighted> items{{1}, {0}, {3}};
    struct Case {
        float draw;
        int expected;
    };
    // The draw runs from 0 to the total, both included; the top of the range picks the last
    // positive weight.
    for (const Case c : {Case{0.0f, 0}, Case{0.99f, 0}, Case{1.0f, 2}, Case{3.9f, 2}, Case{4.0f, 2}}) {
        ScriptedRandom scripted;
        scripted.PushFloat(c.draw);
        // Declared after scripted, so it is destroyed first and never outlives the source it
        // refers to.
        ScopedRandomSource scope(scripted);
        // The weights total 4. A draw of 0.99 stays within the first item's 1, while 1.0 has used
        // it up, passes the zero weight and lands on index 2.
        const Weighted* pick = RandomUtils::RandomByWeight(items);
        ASSERT_NE(pick, nullptr);
        // The pick points into items, so subtracting the start gives its index. The fatal null
        // check above must come first.
        EXPECT_EQ(pick - items.data(), c.expected) << c.draw;
    }
}

TEST(RandomUtils, WeightedPickNeverTakesAZeroWeightAndMatchesTheShares) {
    engine::core::Random::Seed(7);
    const std::vector<Weighted> items{{1}, {0}, {3}};
    std::array<int, 3> counts{};
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<size_t>(RandomUtils::RandomByWeight(items) - items.data())];
    EXPECT_EQ(counts[1], 0);
    // One part in four is 0.25. The margin of 0.02 is over six standard deviations at 20000 picks,
    // so chance alone should not break it.
    EXPECT_NEAR(counts[0] / 20000.0, 0.25, 0.02);
    EXPECT_NEAR(counts[2] / 20000.0, 0.75, 0.02);
}

TEST(RandomUtils, WeightedPickOfNothingIsEmpty) {
    EXPECT_EQ(RandomUtils::RandomByWeight(std::vector<Weighted>{}), nullptr);
    // Weights that sum to zero give null just like an empty list, so callers have to check the
    // pointer.
    EXPECT_EQ(RandomUtils::RandomByWeight(std::vector<Weighted>{{0}, {0}}), nullptr);
}

TEST(RandomUtils, IndexByWeight) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    // Unlike the pointer form, empty and all-zero lists give index 0, so a 0 does not prove there
    // was something to pick. With {2, 1}, a draw of 2.5 passes the first 2 and leaves 0.5 inside
    // the second.
    const std::vector<Case> cases{
        {{}, 0.0f, 0},
        {{0, 0}, 0.0f, 0},
        {{2, 1}, 1.5f, 0},
        {{2, 1}, 2.5f, 1},
        // A draw at the sum picks the last positive weight, never the zero-weight tail.
        {{0, 2, 0}, 2.0f, 1},
    };
    for (const auto& c : cases) {
        ScriptedRandom scripted;
        scripted.PushFloat(c.draw);
        ScopedRandomSource scope(scripted);
        EXPECT_EQ(RandomUtils::GetRandomIndexByWeight(c.weights), c.expected) << c.draw;
    }
}

TEST(RandomUtils, RoundRandom) {
    struct Case {
        float value;
        float draw;
        int expected;
    };
    // The results match the floor plus one when the draw is below the fraction above the floor.
    // For -2.25 the floor is -3 and the fraction 0.75, so 0.7 gives -2 and 0.8 gives -3. Whole
    // numbers have no fraction and never move.
    for (const Case c : {Case{2.25f, 0.2f, 3}, Case{2.25f, 0.25f, 2}, Case{-2.25f, 0.7f, -2}, Case{-2.25f, 0.8f, -3},
                         Case{5.0f, 0.0f, 5}, Case{5.0f, 1.0f, 5}}) {
        ScriptedRandom scripted;
        scripted.PushFloat(c.draw);
        ScopedRandomSource scope(scripted);
        EXPECT_EQ(RandomUtils::RoundRandom(c.value), c.expected) << c.value << " " << c.draw;
    }
}

TEST(RandomUtils, UniformPickAndCoin) {
    ScriptedRandom scripted;
    // The calls below share one queue in this order, so adding or moving a call shifts the later
    // draws. The 2 is the index of 30.
    scripted.PushInt(2);
    scripted.PushInt(0);
    scripted.PushInt(1);
    scripted.PushInt(0);
    ScopedRandomSource scope(scripted);
    const std::vector<int> items{10, 20, 30};
    EXPECT_EQ(RandomUtils::Random(items), 30);
    EXPECT_EQ(RandomUtils::Random(std::vector<int>{7}), 7);
    EXPECT_FALSE(RandomUtils::RandomBool());
    EXPECT_TRUE(RandomUtils::RandomBool());
}

TEST(RandomUtils, UniformPickOfAnEmptyListFailsLoudly) {
    ScriptedRandom scripted;
    scripted.PushInt(0);
    ScopedRandomSource scope(scripted);
    EXPECT_THROW((void)RandomUtils::Random(std::vector<int>{}), std::logic_error);
}

TEST(RandomUtils, ShuffleKeepsTheElementsAndDrawsANewOrderEachWalk) {
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) items[static_cast<size_t>(i)] = i;
    auto shuffled = RandomUtils::Shuffle(items);
    auto first = shuffled.ToVector();
    auto second = shuffled.ToVector();
    // Both lists come from one shuffled object, so the order is drawn on each ToVector call. With
    // 20 elements a chance match is 1 in 20 factorial, so no seed is needed.
    EXPECT_NE(first, second);
    // Sorting wipes out the drawn order, so it follows the comparison. Equality with the ascending
    // items then shows nothing was lost or repeated.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items);
}

} // namespace
