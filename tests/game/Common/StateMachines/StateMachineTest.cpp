/*
 * Checks which calls StateMachine makes on its states, and in what order. Add() registers states
 * that write their calls into a log shared by the fixture and give a fixed answer when asked
 * whether to leave. A test then drives the machine with ChangeState() and Update() and compares
 * the log as a whole, so a call too many fails as surely as a missing one.
 */
#include "Common/StateMachines/StateMachine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::StateMachines::IState;
using Common::StateMachines::StateMachine;

// None is the zero value, which the machine reports before its first state. Missing is never
// registered.
enum class Phase { None, A, B, Missing };

class RecordingState final : public IState<Phase> {
public:
    RecordingState(std::string name, std::vector<std::string>& log, bool exitAlways, Phase next)
        : _name(std::move(name)), _log(log), _exitAlways(exitAlways), _next(next) {}

    void Enter() override { _log.push_back(_name + ".Enter"); }
    void Update() override { _log.push_back(_name + ".Update"); }
    void Exit() override { _log.push_back(_name + ".Exit"); }
    bool ShouldExit(Phase& nextState) override {
        nextState = _next;
        return _exitAlways;
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _exitAlways;
    Phase _next;
};

struct StateMachineTest : testing::Test {
    // Declared before the machine, so that it outlives the states the machine owns, which hold a
    // reference to it.
    std::vector<std::string> log;
    StateMachine<Phase> machine;

    void Add(Phase key, const std::string& name, bool exitAlways, Phase next) {
        machine.AddState(key, std::make_unique<RecordingState>(name, log, exitAlways, next));
    }
};

TEST_F(StateMachineTest, StartsWithoutStateAtTheZeroKey) { EXPECT_EQ(machine.CurrentStateType(), Phase::None); }

TEST_F(StateMachineTest, UpdateBeforeAFirstStateFailsLoudly) {
    EXPECT_THROW(machine.Update(), std::logic_error) << "no state registered";
    Add(Phase::A, "A", false, Phase::None);
    EXPECT_THROW(machine.Update(), std::logic_error) << "registered but never entered";
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, AStateThatAlwaysWantsOutMovesOncePerUpdate) {
    // Both states always ask to leave, so a machine that kept asking after a move would never get
    // out of one Update().
    Add(Phase::A, "A", true, Phase::B);
    Add(Phase::B, "B", true, Phase::A);
    machine.ChangeState(Phase::A);
    machine.Update();
    EXPECT_EQ(machine.CurrentStateType(), Phase::B);
    machine.Update();
    EXPECT_EQ(machine.CurrentStateType(), Phase::A);
    // B is entered at the end of the first Update() but gets its own Update only in the second.
    const std::vector<std::string> expected{"A.Enter", "A.Update", "A.Exit", "B.Enter",
                                            "B.Update", "B.Exit", "A.Enter"};
    EXPECT_EQ(log, expected);
}

TEST_F(StateMachineTest, FirstRegistrationOfAKeyStays) {
    Add(Phase::A, "first", false, Phase::None);
    Add(Phase::A, "second", false, Phase::None);
    machine.ChangeState(Phase::A);
    // The second registration is dropped without an error, and its state is never entered.
    EXPECT_EQ(log, std::vector<std::string>{"first.Enter"});
}

TEST_F(StateMachineTest, UnregisteredKeysChangeNothing) {
    Add(Phase::A, "A", true, Phase::Missing);
    machine.ChangeState(Phase::Missing);
    EXPECT_TRUE(log.empty());
    machine.ChangeState(Phase::A);
    machine.Update();
    // The move to an unregistered key was refused before any Exit, so A is simply updated again,
    // with no new Enter.
    machine.Update();
    EXPECT_EQ(machine.CurrentStateType(), Phase::A);
    const std::vector<std::string> expected{"A.Enter", "A.Update", "A.Update"};
    EXPECT_EQ(log, expected);
}

TEST_F(StateMachineTest, ChangingToTheCurrentKeyLeavesAndReentersIt) {
    Add(Phase::A, "A", false, Phase::None);
    machine.ChangeState(Phase::A);
    machine.ChangeState(Phase::A);
    const std::vector<std::string> expected{"A.Enter", "A.Exit", "A.Enter"};
    EXPECT_EQ(log, expected);
}

} // namespace
