/*
 * Pins how raw 32-bit words become ints and floats, and that the same seed or script gives the
 * same draws. Draws go through the static Random calls, which take their words from one
 * replaceable source. FixedBits feeds chosen words to reach the edges of a range, ScriptedRandom
 * answers whole draws, and ScopedRandomSource puts either in place until its scope ends. The
 * statistical tests run on the built-in engine with a fixed seed, so their outcome repeats from
 * run to run. SeededGenerator is tested apart, since its stream must not depend on that shared
 * source.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using namespace engine::core;

// Hands out fixed raw words, to pin the edges of the draws.
class FixedBits final : public IRandomSource {
public:
    FixedBits(std::initializer_list<std::uint32_t> words) : _words(words) {}
    std::uint32_t NextU32() override {
        // Running dry is an error, so a draw that takes more words than the test planned does not
        // go unnoticed.
        if (_words.empty()) throw std::logic_error("FixedBits: no word left");
        const auto word = _words.front();
        _words.pop_front();
        return word;
    }
    [[nodiscard]] int Left() const { return static_cast<int>(_words.size()); }

private:
    std::deque<std::uint32_t> _words;
};

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A null source selects the built-in engine, which is then seeded so that each test starts
        // from the same state.
        Random::SetSource(nullptr);
        Random::Seed(12345);
    }
    void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
    struct Case {
        int min;
        int maxExclusive;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-5, 5}, {10, 17}, {-3, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.maxExclusive);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // The widest case has 10 values; over 2000 draws the chance of missing one is negligible,
        // so the set must hold the whole range.
        EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min);
    }
}

TEST_F(RandomTest, IntRangeCoversTheWholeIntSpan) {
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int, so it must not be worked out
        // in signed int arithmetic.
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, EmptyIntRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST_F(RandomTest, IntRangeIsEven) {
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(Random::Range(0, 6))];
    // Each value is expected 10000 times, give or take 500; the standard deviation is about 91, so
    // an even generator passes with much room.
    for (const int count : counts) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
}

TEST_F(RandomTest, IntDrawAtTheTopWordStaysBelowMax) {
    FixedBits bits{0xFFFFFFFFu, 0xFFFFFFFFu};
    ScopedRandomSource scope(bits);
    // Scaled as word * width / 2^32, the top word gives just under 3, cut to 2. In the next draw
    // it gives just under 20, cut to 19, and -10 + 19 = 9.
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Range(-10, 10), 9);
}

TEST_F(RandomTest, IntDrawRejectsTheBiasedWords) {
    // With a range of 3 the lowest word falls in the uneven remainder and must be redrawn.
    FixedBits bits{0u, 0x80000000u};
    ScopedRandomSource scope(bits);
    // 2^32 leaves a remainder of 1 when divided by 3, so one word is dropped; 0x80000000 then
    // gives 1.5, cut to 1.
    EXPECT_EQ(Random::Range(0, 3), 1);
    EXPECT_EQ(bits.Left(), 0);
}

TEST_F(RandomTest, FloatDrawHitsBothBoundsExactly) {
    struct Case {
        float min;
        float max;
    };
    const Case cases[] = {{0, 1}, {0.1f, 0.7f}, {-3.3f, 5.9f}, {0, 123.456f}, {2.5f, 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        FixedBits bits{0u, 0xFFFFFFFFu, 0x80000000u};
        ScopedRandomSource scope(bits);
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        // Compared exactly, because min + (max - min) * t can miss max by a rounding step even at
        // t = 1.
        EXPECT_EQ(Random::Range(c.min, c.max), c.max);
        const float middle = Random::Range(c.min, c.max);
        EXPECT_NEAR(middle, (c.min + c.max) / 2, 1e-5f);
    }
}

TEST_F(RandomTest, ValueIsTheUnitRange) {
    FixedBits bits{0u, 0xFFFFFFFFu};
    ScopedRandomSource scope(bits);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
}

TEST_F(RandomTest, SeededFloatsStayInside) {
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
    }
}

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::Range(0, 1000));
            values.push_back(Random::Range(-1.0f, 1.0f));
        }
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, BuiltInEngineIsTheStandardMersenneTwister) {
    // The first word of the standard engine under its default seed is fixed by the language.
    Random::Seed(5489);
    EXPECT_EQ(Random::Source().NextU32(), 3499211612u);
}

TEST_F(RandomTest, ScopedSourceRestoresThePreviousOne) {
    Random::Seed(7);
    const int expected = Random::Range(0, 1'000'000);
    Random::Seed(7);
    {
        FixedBits bits{0u};
        ScopedRandomSource scope(bits);
        EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.0f);
    }
    // Equal to the first draw after seeding with 7, so the draw in the inner scope took nothing
    // from the built-in engine.
    EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

TEST_F(RandomTest, ScriptedRandomAnswersEveryDrawInOrder) {
    ScriptedRandom script;
    script.PushInt(4).PushInt(-1).PushInt(9).PushFloat(0.25f).PushFloat(7.5f);
    ScopedRandomSource scope(script);

    EXPECT_EQ(Random::Range(0, 10), 4);
    // Scripted answers are not fitted to the range: -1 is outside 0..1, and the empty range 3..3
    // takes an answer too instead of giving min.
    EXPECT_EQ(Random::Range(0, 1), -1);
    EXPECT_EQ(Random::Range(3, 3), 9);
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 7.5f);
    EXPECT_TRUE(script.Empty());
}

TEST_F(RandomTest, ScriptedRandomRunningDryThrows) {
    ScriptedRandom script;
    script.PushFloat(0.5f);
    ScopedRandomSource scope(script);

    try {
        (void)Random::Range(0, 3);
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ScriptedRandom: no int left");
    }
    // Ints and floats are queued apart, so the failed int draw leaves the float in place.
    EXPECT_EQ(script.FloatsLeft(), 1);
    EXPECT_EQ(Random::Value(), 0.5f);
    EXPECT_THROW((void)Random::Value(), std::logic_error);
}

TEST(SeededGeneratorTest, SeedDecidesTheStreamAndValuesAreNonNegative) {
    struct Case {
        std::int32_t seed;
    };
    // INT32_MIN is among the seeds because its absolute value does not fit in a signed 32-bit int.
    const Case cases[] = {{0}, {1}, {-1}, {INT32_MIN}, {INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        SeededGenerator a(c.seed);
        SeededGenerator b(c.seed);
        for (int i = 0; i < 100; ++i) {
            const auto value = a.Next();
            ASSERT_GE(value, 0);
            ASSERT_EQ(value, b.Next());
        }
    }
    SeededGenerator one(1);
    SeededGenerator two(2);
    EXPECT_NE(one.Next(), two.Next());
}

TEST(SeededGeneratorTest, IgnoresTheProcessWideSource) {
    SeededGenerator reference(99);
    const auto first = reference.Next();
    const auto second = reference.Next();

    SeededGenerator generator(99);
    Random::Seed(1);
    // Seeding and drawing from the shared source between the two calls must not shift this stream.
    EXPECT_EQ(generator.Next(), first);
    (void)Random::Range(0, 100);
    Random::Seed(2);
    EXPECT_EQ(generator.Next(), second);
}

} // namespace
