/*
 * Runs a tutorial's steps as an index over a list: SetupSteps fills the list, StartFirstStep sets
 * the index to 0, and each DoUpdate then stays, moves on, goes back or ends. A step's own code can
 * come back here and stop or clear the sequence, so _isHalted is read again after such calls
 * before another step is started. A null entry keeps its place, so indexes match the data's, and
 * DoUpdate returns when it stands on one.
 */
#include "Common/Tutorials/TutorialSequence.h"

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace Common::Tutorials {

std::string StepKindName(const TutorialStep& step) {
    // On a polymorphic reference typeid gives the derived type. Only the part after the last :: is
    // kept, so Common::Tutorials::TutorialStep reads TutorialStep.
    std::string name = engine::di::Demangle(typeid(step).name());
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::unique_ptr<TutorialSequence> TutorialSequenceData::CreateLogic(std::shared_ptr<const TutorialSequenceData> data,
                                                                   std::shared_ptr<const TutorialSettings> settings,
                                                                   Core::Conditions::IConditionService& conditionService,
                                                                   engine::di::Container& container) {
    return std::make_unique<TutorialSequence>(std::move(data), std::move(settings), conditionService, container);
}

TutorialSequence::TutorialSequence(std::shared_ptr<const TutorialSequenceData> data,
                                   std::shared_ptr<const TutorialSettings> settings,
                                   Core::Conditions::IConditionService& conditionService,
                                   engine::di::Container& container)
    : _data(std::move(data)), _settings(std::move(settings)), _conditionService(conditionService),
      _container(container) {}

bool TutorialSequence::IsCompleted() const {
    // The cast keeps the comparison signed: the index of -1 before the start would otherwise
    // become a huge unsigned value and count as completed.
    return _steps.empty() || _currentStepIndex >= static_cast<std::int32_t>(_steps.size());
}

void TutorialSequence::Start() {
    SetupSteps();
    StartFirstStep();
}

void TutorialSequence::SetupSteps() {
    if (!_data) return;
    for (std::size_t i = 0; i < _data->Steps.size(); ++i) {
        const auto& stepData = _data->Steps[i];
        auto step = stepData ? stepData->CreateLogic(_container) : nullptr;
        if (!step) {
            engine::core::Log::Error("TutorialSequence: step " + std::to_string(i) +
                                     (stepData ? " made no logic" : " has no data") + "; the sequence holds there");
        }
        _steps.push_back(std::move(step));
    }
}

void TutorialSequence::StartFirstStep() {
    if (_steps.empty()) return;
    _currentStepIndex = 0;
    StartStep(0);
}

void TutorialSequence::DoUpdate(float /*deltaTime*/) {
    if (_isHalted || !HasIndex(_currentStepIndex)) return;
    TutorialStep* current = StepAt(_currentStepIndex);
    if (current == nullptr) return;
    // _data is set here, since steps exist only when SetupSteps found it. The early end is tested
    // first, so it wins over availability and completion.
    if (_data->ForceCompleteCondition && _conditionService.CheckCondition(_data->ForceCompleteCondition.get(), nullptr)) {
        ForceComplete();
    } else if (_currentStepIndex != 0 && !current->IsAvailable()) {
        // Step 0 is never sent back, as nothing lies before it. IsAvailable itself may have halted
        // the sequence, hence the test.
        if (!_isHalted) ReturnToPreviousStep();
    } else if (current->IsCompleted()) {
        if (!_isHalted) MoveToNextStep();
    }
}

void TutorialSequence::ForceComplete() {
    StopCurrent();
    // An index equal to the step count makes IsCompleted true, so the service ends it like a
    // normal finish; ForceStop leaves the index alone.
    _currentStepIndex = static_cast<std::int32_t>(_steps.size());
}

void TutorialSequence::ForceStop() {
    // Halted first, so an update reached from the step's Stop does nothing.
    _isHalted = true;
    StopCurrent();
}

void TutorialSequence::Clear() {
    _isHalted = true;
    for (const auto& step : _steps) {
        if (step) step->Clear();
    }
}

void TutorialSequence::ReturnToPreviousStep() {
    StopCurrent();
    if (_isHalted) return;
    std::int32_t found = -1;
    for (std::int32_t i = _currentStepIndex - 1; i >= 0 && found < 0; --i) {
        // A gap never takes the sequence back to it.
        if (TutorialStep* step = StepAt(i); step != nullptr && step->IsAvailable()) found = i;
        if (_isHalted) return;
    }
    // With step 3 current, 2 unavailable and 1 available, found is 1. With none available the
    // sequence restarts at 0, whose availability DoUpdate does not ask.
    _currentStepIndex = found >= 0 ? found : 0;
    if (TutorialStep* step = StepAt(_currentStepIndex)) {
        TryDebugLog((found >= 0 ? "Return to previous step: " : "Return to first step: ") + StepKindName(*step));
    }
    StartStep(_currentStepIndex);
}

void TutorialSequence::MoveToNextStep() {
    StopCurrent();
    if (_isHalted) return;
    ++_currentStepIndex;
    if (IsCompleted()) return;
    TutorialStep* next = StepAt(_currentStepIndex);
    // A gap is not asked: the sequence moves onto it and holds there.
    if (next == nullptr) return;
    if (next->IsAvailable()) {
        if (_isHalted) return;
        StartStep(_currentStepIndex);
        TryDebugLog("TutorialSequence: Start step: " + StepKindName(*next));
        return;
    }
    if (_isHalted) return;
    TryDebugLog("TutorialSequence: Next step " + StepKindName(*next) + "is not available. Start last step.");
    // Goes back to the step just stopped and starts it again; while that step still reads
    // completed, a later update tries the same move again.
    --_currentStepIndex;
    StartStep(_currentStepIndex);
}

void TutorialSequence::TryDebugLog(std::string_view message) const {
    if (_settings && _settings->IsDebugging) engine::core::Log::Message(message);
}

bool TutorialSequence::HasIndex(std::int32_t index) const {
    return index >= 0 && index < static_cast<std::int32_t>(_steps.size());
}

TutorialStep* TutorialSequence::StepAt(std::int32_t index) const {
    return HasIndex(index) ? _steps[static_cast<std::size_t>(index)].get() : nullptr;
}

void TutorialSequence::StartStep(std::int32_t index) {
    if (TutorialStep* step = StepAt(index)) step->Start();
}

void TutorialSequence::StopCurrent() {
    if (TutorialStep* step = StepAt(_currentStepIndex)) step->Stop();
}

} // namespace Common::Tutorials
