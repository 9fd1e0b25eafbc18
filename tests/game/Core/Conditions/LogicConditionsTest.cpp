/*
 * Checks how the Or, And and Not conditions combine their inner conditions. Recording conditions
 * count their calls, which shows where a list stops, and a scripted random source shows that
 * entries behind the decisive one have no side effects either. The remaining tests follow the data
 * and container through nested lists and cover a Not with nothing inside.
 */
#include "Core/Conditions/LogicConditions.h"

#include "Core/Conditions/ActionConditions.h"
#include "game/Core/Conditions/ConditionTesting.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Core::Conditions;
using ConditionTesting::RecordingCondition;

// One row of the table below. Calls needs as many elements as Entries, because the check indexes
// both with the same position.
struct ListCase {
    const char* Name;
    bool IsOr;
    // nullopt is a missing entry.
    std::vector<std::optional<bool>> Entries;
    bool Expected;
    // Calls each entry gets; missing entries count 0.
    std::vector<int> Calls;
};

// A missing entry counts as neither true nor false. A list holding only missing entries therefore
// gives the same answer as an empty one: false for Or, true for And.
TEST(LogicConditions, OrAndStopAtTheDecisiveEntryAndSkipMissingOnes) {
    const ListCase cases[] = {
        {"empty or", true, {}, false, {}},
        {"empty and", false, {}, true, {}},
        {"or stops at the first true", true, {false, true, true}, true, {1, 1, 0}},
        {"or of falses tries all", true, {false, false}, false, {1, 1}},
        {"or skips a missing entry", true, {std::nullopt, true}, true, {0, 1}},
        {"or of a missing entry only", true, {std::nullopt}, false, {0}},
        {"and stops at the first false", false, {true, false, true}, false, {1, 1, 0}},
        {"and of trues tries all", false, {true, true}, true, {1, 1}},
        {"and skips a missing entry", false, {true, std::nullopt, false}, false, {1, 0, 1}},
        {"and of a missing entry only", false, {std::nullopt}, true, {0}},
    };
    engine::di::Container container;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Fresh recorders for each case start their call counts at zero.
        std::vector<std::shared_ptr<RecordingCondition>> recorders;
        std::vector<std::shared_ptr<Condition>> entries;
        for (const auto& entry : c.Entries) {
            // A missing entry puts a null in both vectors, so position i means the same entry in
            // recorders, entries and c.Calls.
            recorders.push_back(entry ? std::make_shared<RecordingCondition>(*entry) : nullptr);
            entries.push_back(recorders.back());
        }
        const bool result = c.IsOr ? Condition_Or(entries).IsDone(nullptr, container)
                                   : Condition_And(entries).IsDone(nullptr, container);
        EXPECT_EQ(result, c.Expected);
        for (std::size_t i = 0; i < recorders.size(); ++i) {
            // For "or stops at the first true", the entries false, true, true must give the counts
            // 1, 1, 0: the second decides and the third is not asked.
            EXPECT_EQ(recorders[i] ? recorders[i]->Calls : 0, c.Calls[i]) << "entry " << i;
        }
    }
}

TEST(LogicConditions, EntriesAfterTheDecisiveOneDrawNoRandomNumber) {
    engine::di::Container container;
    auto chance = std::make_shared<Chance>();
    chance->Value = 0.5f;
    // Running dry throws, so any draw would fail the test.
    engine::core::ScriptedRandom random;
    // Chance draws from the scripted source while this scope is alive, so the script has to
    // outlive it.
    const engine::core::ScopedRandomSource scope(random);
    EXPECT_TRUE(Condition_Or({std::make_shared<RecordingCondition>(true), chance}).IsDone(nullptr, container));
    EXPECT_FALSE(Condition_And({std::make_shared<Condition_False>(), chance}).IsDone(nullptr, container));
    // The draw does happen once the chance decides.
    random.PushFloat(0.25f);
    // The first entry is false, so the Or goes on to the chance, where a draw of 0.25 against a
    // Value of 0.5 passes.
    EXPECT_TRUE(Condition_Or({std::make_shared<Condition_False>(), chance}).IsDone(nullptr, container));
    // An empty script proves that the pushed number was consumed.
    EXPECT_TRUE(random.Empty());
}

TEST(LogicConditions, NestedEntriesGetTheSameDataAndContainer) {
    engine::di::Container container;
    const CheckConditionData data{std::nullopt, std::nullopt, 4};
    auto inner = std::make_shared<RecordingCondition>(true);
    // Two levels, an Or inside an And, make the arguments pass through both kinds before they
    // reach the recorder. The checks compare addresses, so handing on a copy of the data would
    // fail.
    const Condition_And tree({std::make_shared<Condition_Or>(std::vector<std::shared_ptr<Condition>>{inner})});
    EXPECT_TRUE(tree.IsDone(&data, container));
    EXPECT_EQ(inner->LastData, &data);
    EXPECT_EQ(inner->LastContainer, &container);
}

TEST(LogicConditions, NotInvertsAndAMissingInnerConditionIsAnError) {
    engine::di::Container container;
    EXPECT_FALSE(Condition_Not(std::make_shared<RecordingCondition>(true)).IsDone(nullptr, container));
    EXPECT_TRUE(Condition_Not(std::make_shared<Condition_False>()).IsDone(nullptr, container));
    engine::core::RecordingLog log;
    // With nothing to invert the result is false, not the opposite of a default, and the error
    // goes to the log created just before the call.
    EXPECT_FALSE(Condition_Not().IsDone(nullptr, container));
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "condition is null"));
}

} // namespace
