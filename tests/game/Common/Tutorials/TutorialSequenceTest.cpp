/*
 * Drives a tutorial sequence tick by tick over scripted steps and compares the exact order of the
 * calls the steps receive. AddSteps fills the sequence data, CreateLogic turns it into a sequence,
 * and each DoUpdate then questions the current step and may move on, go back or complete. A test
 * changes the scripts between ticks to change the next answers, and Take empties the journal so
 * that a check sees only the latest calls.
 */
#include "Common/Tutorials/TutorialSequence.h"

#include "TutorialTestSteps.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Tutorials::TutorialSequence;
using Common::Tutorials::TutorialSequenceData;
using Common::Tutorials::TutorialSettings;
using engine::core::LogLevel;
using testing_tutorials::FakeConditionService;
using testing_tutorials::Journal;
using testing_tutorials::NoLogicStepData;
using testing_tutorials::ScriptedStepData;
using testing_tutorials::StepScript;
using Calls = std::vector<std::string>;

// The steps keep references to scripts and journal. Members are destroyed in reverse order, so
// sequence, declared last, goes before everything it uses.
struct TutorialSequenceTest : testing::Test {
    Journal journal;
    std::array<StepScript, 4> scripts;
    FakeConditionService conditions;
    engine::di::Container container;
    engine::core::RecordingLog log;
    std::shared_ptr<TutorialSettings> settings = std::make_shared<TutorialSettings>();
    std::shared_ptr<TutorialSequenceData> data = std::make_shared<TutorialSequenceData>();
    std::unique_ptr<TutorialSequence> sequence;

    // The sequence writes its message lines only while this is on, and several tests look for
    // them.
    void SetUp() override { settings->IsDebugging = true; }

    // Steps "A", "B", ... over the scripts in order.
    void AddSteps(int count) {
        // Index i gives the letter 'A' + i, so 2 makes step C over scripts[2]. The array has four
        // scripts, so count must not exceed 4.
        for (int i = 0; i < count; ++i) {
            data->Steps.push_back(
                std::make_shared<ScriptedStepData>(std::string(1, static_cast<char>('A' + i)), scripts[i], journal));
        }
    }
    void Start() {
        // CreateLogic alone leaves the index at -1 and calls no step; the first step starts in the
        // line below.
        sequence = TutorialSequenceData::CreateLogic(data, settings, conditions, container);
        sequence->Start();
    }
    // The calls made since the last look.
    Calls Take() {
        Calls calls = journal.Calls;
        journal.Calls.clear();
        return calls;
    }
};

TEST_F(TutorialSequenceTest, MovesThroughItsStepsAsEachCompletes) {
    AddSteps(2);
    sequence = TutorialSequenceData::CreateLogic(data, settings, conditions, container);
    EXPECT_EQ(sequence->CurrentStepIndex(), -1);
    // With no steps set up IsCompleted is already true, so it tells a finished run only after
    // Start.
    EXPECT_TRUE(sequence->IsCompleted()) << "no steps are set up before the start";
    sequence->Start();
    EXPECT_EQ(Take(), (Calls{"A.Start"}));
    EXPECT_FALSE(sequence->IsCompleted());

    sequence->DoUpdate(0);
    EXPECT_EQ(Take(), (Calls{"A.IsCompleted"})) << "the first step is never asked whether it is available";

    scripts[0].Completed = true;
    sequence->DoUpdate(0);
    // One tick makes the whole move: A is stopped before B is asked and started. B's completion is
    // not asked until the next tick.
    EXPECT_EQ(Take(), (Calls{"A.IsCompleted", "A.Stop", "B.IsAvailable", "B.Start"}));
    EXPECT_TRUE(log.Contains(LogLevel::Message, "TutorialSequence: Start step: ScriptedStep"));
    EXPECT_EQ(sequence->CurrentStepIndex(), 1);

    scripts[1].Completed = true;
    sequence->DoUpdate(0);
    // From the second step on, a tick asks for availability before completion.
    EXPECT_EQ(Take(), (Calls{"B.IsAvailable", "B.IsCompleted", "B.Stop"}));
    EXPECT_TRUE(sequence->IsCompleted());
    sequence->DoUpdate(0);
    EXPECT_TRUE(Take().empty()) << "a completed sequence calls no step";
}

TEST_F(TutorialSequenceTest, UnavailableNextStepRestartsTheCurrentOneUntilItCanMove) {
    AddSteps(2);
    Start();
    Take();
    scripts[0].Completed = true;
    scripts[1].Available = false;
    sequence->DoUpdate(0);
    // A is already stopped when B refuses, so it has to be started again. It still answers
    // completed, which makes the next tick try the move once more.
    EXPECT_EQ(Take(), (Calls{"A.IsCompleted", "A.Stop", "B.IsAvailable", "A.Start"}));
    EXPECT_EQ(sequence->CurrentStepIndex(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Message,
                             "TutorialSequence: Next step ScriptedStepis not available. Start last step."));

    scripts[1].Available = true;
    sequence->DoUpdate(0);
    EXPECT_EQ(Take(), (Calls{"A.IsCompleted", "A.Stop", "B.IsAvailable", "B.Start"}));
}

TEST_F(TutorialSequenceTest, DebugLinesOnlyWhileDebugging) {
    settings->IsDebugging = false;
    AddSteps(2);
    Start();
    scripts[0].Completed = true;
    sequence->DoUpdate(0);
    EXPECT_EQ(sequence->CurrentStepIndex(), 1);
    EXPECT_EQ(log.Count(LogLevel::Message), 0);
}

// The current step C (index 2) stops being available; where the sequence goes back to.
struct ReturnCase {
    const char* Name;
    bool AAvailable;
    bool BAvailable;
    int Index;
    // The calls of the single tick in which C becomes unavailable.
    Calls Expected;
    const char* Line;
};

TEST_F(TutorialSequenceTest, UnavailableLaterStepReturnsToTheNearestAvailableOne) {
    // The search walks back from C, asking B and then A, and ends at the first that is available.
    // A is started even when it refuses too, so the last two cases make the same calls and only
    // the log line tells them apart.
    const ReturnCase cases[] = {
        {"to the step before", true, true, 1, {"C.IsAvailable", "C.Stop", "B.IsAvailable", "B.Start"},
         "Return to previous step: ScriptedStep"},
        {"over an unavailable one", true, false, 0,
         {"C.IsAvailable", "C.Stop", "B.IsAvailable", "A.IsAvailable", "A.Start"},
         "Return to previous step: ScriptedStep"},
        {"to the first when none is", false, false, 0,
         {"C.IsAvailable", "C.Stop", "B.IsAvailable", "A.IsAvailable", "A.Start"},
         "Return to first step: ScriptedStep"},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the journal, log, steps and scripts are reset before
        // each.
        journal.Calls.clear();
        log.Clear();
        data->Steps.clear();
        scripts = {};
        AddSteps(3);
        Start();
        // With both completed, the first tick moves from A to B and the second from B to C.
        scripts[0].Completed = scripts[1].Completed = true;
        sequence->DoUpdate(0);
        sequence->DoUpdate(0);
        ASSERT_EQ(sequence->CurrentStepIndex(), 2);
        // The braces set Available and Completed and leave both hooks empty.
        scripts[0] = {c.AAvailable, false, {}, {}};
        scripts[1] = {c.BAvailable, false, {}, {}};
        scripts[2].Available = false;
        // Throws away the calls made on the way to C, so that only the return is compared.
        Take();
        sequence->DoUpdate(0);
        EXPECT_EQ(Take(), c.Expected);
        EXPECT_EQ(sequence->CurrentStepIndex(), c.Index);
        EXPECT_TRUE(log.Contains(LogLevel::Message, c.Line));
    }
}

TEST_F(TutorialSequenceTest, TrueForceCompleteConditionStopsTheStepAndCompletes) {
    AddSteps(2);
    data->ForceCompleteCondition = std::make_shared<testing_tutorials::AnyCondition>();
    Start();
    // Answer is still false, so the condition is checked once and the step goes on.
    sequence->DoUpdate(0);
    EXPECT_EQ(conditions.Checks, 1);
    EXPECT_FALSE(conditions.SawCheckData) << "the condition is checked without check data";
    EXPECT_FALSE(sequence->IsCompleted());

    conditions.Answer = true;
    Take();
    sequence->DoUpdate(0);
    // The condition comes before the step's own completion test: there is no A.IsCompleted, and B
    // never starts.
    EXPECT_EQ(Take(), (Calls{"A.Stop"}));
    EXPECT_TRUE(sequence->IsCompleted());
}

TEST_F(TutorialSequenceTest, NoForceCompleteConditionNeverAsksTheService) {
    AddSteps(1);
    Start();
    sequence->DoUpdate(0);
    // The fake service answers true for a null condition, so asking it here would complete the
    // sequence at once.
    EXPECT_EQ(conditions.Checks, 0);
    EXPECT_FALSE(sequence->IsCompleted());
}

TEST_F(TutorialSequenceTest, ForceStopStopsTheStepKeepsTheIndexAndMovesNoMore) {
    AddSteps(2);
    Start();
    Take();
    sequence->ForceStop();
    EXPECT_EQ(Take(), (Calls{"A.Stop"}));
    EXPECT_EQ(sequence->CurrentStepIndex(), 0);
    // Without the stop this would move the sequence to B.
    scripts[0].Completed = true;
    sequence->DoUpdate(0);
    EXPECT_TRUE(Take().empty());
    sequence->Clear();
    // Clear reaches B as well, though B was never started.
    EXPECT_EQ(Take(), (Calls{"A.Clear", "B.Clear"}));
}

// Step entries without logic: a missing entry or data that makes nothing.
struct GapCase {
    const char* Name;
    // Position of the entry without logic; 1 stands for step B.
    int GapIndex;
    // True puts a null entry into the data, false an entry whose CreateLogic returns null.
    bool MissingEntry;
};

TEST_F(TutorialSequenceTest, StepWithoutLogicIsNeverCalledAndHoldsTheSequence) {
    const GapCase cases[] = {
        {"missing first entry", 0, true},
        {"first makes nothing", 0, false},
        {"missing later entry", 1, true},
        {"later makes nothing", 1, false},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.Calls.clear();
        log.Clear();
        data->Steps.clear();
        scripts = {};
        AddSteps(3);
        if (c.MissingEntry) {
            data->Steps[static_cast<std::size_t>(c.GapIndex)] = nullptr;
        } else {
            data->Steps[static_cast<std::size_t>(c.GapIndex)] = std::make_shared<NoLogicStepData>();
        }
        Start();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the gap is reported when the steps are set up";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "step " + std::to_string(c.GapIndex)));
        // This brings the sequence to a gap at index 1. For a gap at 0 it changes nothing, as step
        // A has no logic to ask.
        scripts[0].Completed = true;
        // One tick is enough to reach the gap; the others show that the sequence stays there.
        for (int tick = 0; tick < 3; ++tick) sequence->DoUpdate(0);
        EXPECT_EQ(sequence->CurrentStepIndex(), c.GapIndex) << "the sequence holds at the gap";
        EXPECT_FALSE(sequence->IsCompleted());
        sequence->ForceStop();
        sequence->Clear();
        for (const std::string& call : journal.Calls) {
            // An entry such as "B.Start" begins with the step's letter, so for a gap at 1 none may
            // begin with B.
            EXPECT_NE(call.substr(0, 1), std::string(1, static_cast<char>('A' + c.GapIndex))) << call;
        }
        const Calls expectedClears = c.GapIndex == 0 ? Calls{"B.Clear", "C.Clear"} : Calls{"A.Clear", "C.Clear"};
        // Clear was the last call made and reaches the two steps that have logic, so the journal
        // holds at least these two entries.
        const Calls lastTwo(journal.Calls.end() - 2, journal.Calls.end());
        EXPECT_EQ(lastTwo, expectedClears);
    }
}

} // namespace
