/*
 * Queues tutorials and runs them from Tick, which takes the front one when none is current and
 * gives it its first update in the same tick. A finished one is taken off, reported and called
 * back, and the next waits for a later tick. Steps may call into this service while it is calling
 * them; _isCallingSequence marks that time, and ClearAll then parks the current sequence in
 * _dropped so it is not destroyed while its code runs.
 */
#include "Common/Tutorials/TutorialService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Configs/GameSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Common::Tutorials {

void TutorialService::TutorialSequenceInfo::Clear() {
    if (Logic) Logic->Clear();
    OnCompleted = nullptr;
}

TutorialService::TutorialService(Infrastructure::AssetProvider& assetProvider,
                                 Save::GameStateProvider& gameStateProvider,
                                 Core::Conditions::IConditionService& conditionService,
                                 engine::di::Container& container, Analytics::ProxyAnalyticsService& analyticsService)
    : _assetProvider(assetProvider), _gameStateProvider(gameStateProvider), _conditionService(conditionService),
      _container(container), _analyticsService(analyticsService) {}

TutorialService::~TutorialService() = default;

void TutorialService::StartTutorial(const std::string& analyticsName,
                                    std::shared_ptr<const TutorialSequenceData> sequenceData,
                                    std::function<void()> onCompleted) {
    if (!sequenceData) {
        engine::core::Log::Error("TutorialService: tutorial " + analyticsName + " has no sequence data; not started");
        return;
    }
    // Only the sequence object is made here; its steps are made in Start, when its turn comes.
    auto logic = TutorialSequenceData::CreateLogic(std::move(sequenceData), Settings(), _conditionService, _container);
    _sequences.push_back(TutorialSequenceInfo{analyticsName, std::move(logic), std::move(onCompleted)});
}

bool TutorialService::HasTutorial() const { return _currentSequence.has_value() || !_sequences.empty(); }

void TutorialService::ForceStopTutorials() {
    if (_currentSequence) {
        // The old value is put back, not false: when a running step calls this, the flag must stay
        // set so ClearAll parks the sequence instead of destroying it.
        const bool wasCalling = _isCallingSequence;
        _isCallingSequence = true;
        _currentSequence->Logic->ForceStop();
        _isCallingSequence = wasCalling;
    }
    ClearAll();
}

void TutorialService::Tick() {
    StartNext();
    UpdateCurrent();
}

// Unlike in ForceStopTutorials, the running step gets no Stop, only Clear.
void TutorialService::Dispose() { ClearAll(); }

void TutorialService::StartNext() {
    if (_currentSequence || _sequences.empty()) return;
    _currentSequence = std::move(_sequences.front());
    _sequences.pop_front();
    // Copied because Start may drop the current sequence, leaving nothing to read the name from.
    const std::string name = _currentSequence->AnalyticsName;
    _isCallingSequence = true;
    _currentSequence->Logic->Start();
    _isCallingSequence = false;
    _dropped.clear();
    SendStartEvent(name);
}

void TutorialService::UpdateCurrent() {
    if (!_currentSequence) return;
    _isCallingSequence = true;
    _currentSequence->Logic->DoUpdate(engine::core::Time::DeltaTime());
    _isCallingSequence = false;
    _dropped.clear();
    // The update may have dropped the sequence, so its presence is tested again.
    if (!_currentSequence || !_currentSequence->Logic->IsCompleted()) return;
    // Taken off first: the callback may start or stop tutorials.
    TutorialSequenceInfo completed = std::move(*_currentSequence);
    // A moved-from optional still holds a value; without the reset HasTutorial would stay true and
    // StartNext would never take another.
    _currentSequence.reset();
    _analyticsService.EndTutorialSequence(completed.AnalyticsName);
    if (completed.OnCompleted) completed.OnCompleted();
    completed.Clear();
}

void TutorialService::SendStartEvent(const std::string& analyticsName) {
    auto& sent = _gameStateProvider.State().TutorialState.SendStartSequenceAnalyticsEvents;
    // Names already in the saved list are skipped, so a tutorial dropped with its scene and
    // started again sends one start event.
    if (std::find(sent.begin(), sent.end(), analyticsName) != sent.end()) return;
    _analyticsService.StartTutorialSequence(analyticsName);
    sent.push_back(analyticsName);
}

void TutorialService::ClearAll() {
    if (_currentSequence) {
        _currentSequence->Clear();
        // A sequence whose own call got here must outlive that call.
        if (_isCallingSequence) _dropped.push_back(std::move(*_currentSequence));
        _currentSequence.reset();
    }
    for (auto& info : _sequences) info.Clear();
    _sequences.clear();
}

std::shared_ptr<const TutorialSettings> TutorialService::Settings() const {
    if (auto settings = _assetProvider.Settings().TutorialSettings.Get()) return settings;
    // No asset: the defaults, shared by every sequence.
    static const auto defaults = std::make_shared<const TutorialSettings>();
    return defaults;
}

} // namespace Common::Tutorials
