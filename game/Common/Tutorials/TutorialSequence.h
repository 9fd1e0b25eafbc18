#pragma once
#include "Common/Tutorials/TutorialSequenceData.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Tutorials/TutorialStep.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Common::Tutorials {

// One started tutorial: walks its steps forward as each completes and back when a later one stops
// being available. A step entry that has no logic is never called; the sequence holds when it
// reaches one.
class TutorialSequence {
public:
    TutorialSequence(std::shared_ptr<const TutorialSequenceData> data, std::shared_ptr<const TutorialSettings> settings,
                     Core::Conditions::IConditionService& conditionService, engine::di::Container& container);

    // True with no steps or once the index has passed the last one.
    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] std::int32_t CurrentStepIndex() const { return _currentStepIndex; }
    [[nodiscard]] std::size_t StepCount() const { return _steps.size(); }

    // Sets the steps up, then starts the first.
    void Start();
    // Makes one step per entry in order; an entry without logic is logged and kept as a gap.
    void SetupSteps();
    void StartFirstStep();
    // One move at most per call; the delta is not used by the sequence itself.
    void DoUpdate(float deltaTime);
    // Stops the current step and completes the sequence.
    void ForceComplete();
    // Stops the current step; the sequence stays where it was and does nothing more.
    void ForceStop();
    // Lets every set-up step drop what it holds; the sequence does nothing more.
    void Clear();

private:
    void ReturnToPreviousStep();
    void MoveToNextStep();
    void TryDebugLog(std::string_view message) const;
    [[nodiscard]] bool HasIndex(std::int32_t index) const;
    [[nodiscard]] TutorialStep* StepAt(std::int32_t index) const;
    void StartStep(std::int32_t index);
    void StopCurrent();

    std::shared_ptr<const TutorialSequenceData> _data;
    std::shared_ptr<const TutorialSettings> _settings;
    Core::Conditions::IConditionService& _conditionService;
    engine::di::Container& _container;
    std::int32_t _currentStepIndex = -1;
    std::vector<std::unique_ptr<TutorialStep>> _steps;
    // Set when a step's own call stopped or dropped the tutorials: the update returns at once.
    bool _isHalted = false;
};

} // namespace Common::Tutorials
