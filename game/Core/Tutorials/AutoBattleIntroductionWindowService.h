#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

namespace Core::Tutorials {

// Opens the first run's introduction after a delay of game time, keeps its panel beside the
// character, and lets the run begin when it is closed.
class AutoBattleIntroductionWindowService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, Infrastructure::CameraProvider,
                                  CoreStateMachines::CoreStateMachineService, Common::Ecs::Shared::SharedDataProvider>;
    AutoBattleIntroductionWindowService(::UI::UIMainService& uiMainService, Infrastructure::CameraProvider& cameraProvider,
                                        CoreStateMachines::CoreStateMachineService& coreStateMachineService,
                                        Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _uiMainService(uiMainService), _cameraProvider(cameraProvider), _coreStateMachineService(coreStateMachineService),
          _sharedDataProvider(sharedDataProvider) {}

    // The window opens once delay seconds of game time have passed (none while the game is paused).
    void ShowWindow(float delay);
    void Tick() override;

private:
    void TryShowWindow();
    void PlacePanel();
    void OnCloseButtonClicked();

    ::UI::UIMainService& _uiMainService;
    Infrastructure::CameraProvider& _cameraProvider;
    CoreStateMachines::CoreStateMachineService& _coreStateMachineService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    bool _tryShowWindow = false;
    float _tryShowWindowDelay = 0;
};

} // namespace Core::Tutorials
