#pragma once
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Tutorials/TutorialSequence.h"
#include "Common/Tutorials/TutorialSequenceData.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Container.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Tutorials {

// Runs the scene's tutorials one at a time, in the order they were asked for. Leaving the scene
// drops them unfinished, so a trigger starts its tutorial again in the next scene.
class TutorialService final : public engine::di::ITickable, public engine::di::IDisposable {
public:
    // One queued or running tutorial.
    struct TutorialSequenceInfo {
        std::string AnalyticsName;
        std::unique_ptr<TutorialSequence> Logic;
        std::function<void()> OnCompleted;

        // Clears the sequence's steps and drops the callback.
        void Clear();
    };

    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Save::GameStateProvider,
                                  Core::Conditions::IConditionService, engine::di::Container,
                                  Analytics::ProxyAnalyticsService>;
    TutorialService(Infrastructure::AssetProvider& assetProvider, Save::GameStateProvider& gameStateProvider,
                    Core::Conditions::IConditionService& conditionService, engine::di::Container& container,
                    Analytics::ProxyAnalyticsService& analyticsService);
    ~TutorialService() override;

    // Queues the tutorial; it starts at the next tick at the earliest. Absent data is logged and
    // queues nothing.
    void StartTutorial(const std::string& analyticsName, std::shared_ptr<const TutorialSequenceData> sequenceData,
                       std::function<void()> onCompleted = {});
    // True while a tutorial runs or waits.
    [[nodiscard]] bool HasTutorial() const;
    // Stops the running step and drops every tutorial unfinished: no callback, no end event. Safe
    // from inside the running tutorial's own step.
    void ForceStopTutorials();

    void Tick() override;
    void Dispose() override;

private:
    [[nodiscard]] std::shared_ptr<const TutorialSettings> Settings() const;
    void StartNext();
    void UpdateCurrent();
    void SendStartEvent(const std::string& analyticsName);
    void ClearAll();

    Infrastructure::AssetProvider& _assetProvider;
    Save::GameStateProvider& _gameStateProvider;
    Core::Conditions::IConditionService& _conditionService;
    engine::di::Container& _container;
    Analytics::ProxyAnalyticsService& _analyticsService;
    std::optional<TutorialSequenceInfo> _currentSequence;
    std::deque<TutorialSequenceInfo> _sequences;
    // While the current sequence is being called, a dropped one waits here until the call is over.
    bool _isCallingSequence = false;
    std::vector<TutorialSequenceInfo> _dropped;
};

} // namespace Common::Tutorials
