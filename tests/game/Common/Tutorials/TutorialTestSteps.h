/*
 * A test sets a StepScript, ScriptedStepData makes a ScriptedStep over it, and the step looks at
 * the script anew on every call. Script and journal are shared by address, so an answer can be
 * changed after the step is made, and both must outlive the steps that use them.
 */
#pragma once
// Test step kinds that write every call to a shared journal, and a condition service whose answer
// the test sets.
#include "Common/Tutorials/TutorialStep.h"
#include "Core/Conditions/Condition.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_tutorials {

struct Journal {
    // Entries read like "A.Start", in call order across the steps that share the journal.
    std::vector<std::string> Calls;
};

// What one step answers; the test changes it between ticks.
struct StepScript {
    // By default a step may run and is not finished, so a sequence stays on it until the test says
    // otherwise.
    bool Available = true;
    bool Completed = false;
    // Run inside the step's own calls, as a step granting a reward would.
    std::function<void()> OnStart;
    std::function<void()> OnIsCompleted;
};

class ScriptedStep final : public Common::Tutorials::TutorialStep {
public:
    ScriptedStep(std::string name, StepScript& script, Journal& journal)
        : _name(std::move(name)), _script(script), _journal(journal) {}
    bool IsAvailable() override {
        Write("IsAvailable");
        return _script.Available;
    }
    bool IsCompleted() override {
        Write("IsCompleted");
        // The hook runs before the answer is read, so it can still change Completed for this very
        // call.
        if (_script.OnIsCompleted) _script.OnIsCompleted();
        return _script.Completed;
    }
    void Start() override {
        Write("Start");
        // The call is written first, so whatever the hook sets off comes after it in the journal.
        if (_script.OnStart) _script.OnStart();
    }
    void Stop() override { Write("Stop"); }
    void Clear() override { Write("Clear"); }

private:
    void Write(const char* call) { _journal.Calls.push_back(_name + "." + call); }
    std::string _name;
    StepScript& _script;
    Journal& _journal;
};

class ScriptedStepData final : public Common::Tutorials::TutorialStepData {
public:
    ScriptedStepData(std::string name, StepScript& script, Journal& journal)
        : _name(std::move(name)), _script(&script), _journal(&journal) {}
    std::unique_ptr<Common::Tutorials::TutorialStep> CreateLogic(engine::di::Container&) const override {
        return std::make_unique<ScriptedStep>(_name, *_script, *_journal);
    }

private:
    std::string _name;
    StepScript* _script;
    Journal* _journal;
};

// Data whose logic cannot be made.
class NoLogicStepData final : public Common::Tutorials::TutorialStepData {
public:
    std::unique_ptr<Common::Tutorials::TutorialStep> CreateLogic(engine::di::Container&) const override {
        return nullptr;
    }
};

class AnyCondition final : public Core::Conditions::Condition {
public:
    // The result has no effect with FakeConditionService, which looks only at whether the
    // condition is null.
    bool IsDone(const Core::Conditions::CheckConditionData*, engine::di::Container&) const override { return false; }
};

class FakeConditionService final : public Core::Conditions::IConditionService {
public:
    bool Answer = false;
    int Checks = 0;
    bool SawCheckData = false;
    bool CheckCondition(const Core::Conditions::Condition* condition,
                        const Core::Conditions::CheckConditionData* data) override {
        ++Checks;
        // Stays true once set, so a single check with data is noticed among many without.
        SawCheckData = SawCheckData || data != nullptr;
        // A missing condition counts as met, whatever Answer holds.
        return condition == nullptr || Answer;
    }
};

} // namespace testing_tutorials
