#pragma once
#include "Common/Ecs/Destroy/ProxyEcsRequests.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Times/TimeManager.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/Blasts/BlastPanelService.h"
#include "Core/UI/CoreGameHolders.h"
#include "Core/UI/UIBattleButtons.h"
#include "Core/UI/UIRequests.h"
#include "Infrastructure/AssetProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <optional>

namespace Inventories {
class InventoryService;
}

namespace Core::UI::Systems {

// The hand shows until the button's first click; after it, only once the button has waited more
// than delay seconds of wall-clock time since it appeared (so it runs on while the game is paused).
[[nodiscard]] bool ShowsTutorialView(bool wasFirstClicked, std::optional<std::int64_t> showButtonLastTime, float delay);
// The delay of the tuning's tutorial settings (their default without any).
[[nodiscard]] float TutorialViewDelay(Infrastructure::AssetProvider& assetProvider);

// Shows and hides a battle button on the run's requests; requests are consumed also while no
// window carries the button, so none is acted on late.
template <class TButton, class THolder, TButton* (THolder::*GetButton)() const, class TShowRequest, class THideRequest>
class UIBattleButtonSystem : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, CoreStateMachines::CoreStateMachineService, Infrastructure::AssetProvider,
                                  Common::Save::GameStateProvider>;
    UIBattleButtonSystem(::UI::UIMainService& uiMainService, CoreStateMachines::CoreStateMachineService& coreStateMachineService,
                         Infrastructure::AssetProvider& assetProvider, Common::Save::GameStateProvider& gameStateProvider)
        : _uiMainService(uiMainService), _coreStateMachineService(coreStateMachineService), _assetProvider(assetProvider),
          _gameStateProvider(gameStateProvider) {}

    void Run(engine::ecs::Systems& /*systems*/) override {
        TButton* button = FindButton();
        if (button != nullptr && !button->WasInit) button->Init(_coreStateMachineService, _gameStateProvider);
        auto& world = _world.Value();
        for (const engine::ecs::Entity request : _showRequests.Value()) {
            Show(button);
            Common::Ecs::Destroy::ProxyEcsRequests::DeleteRequest(request, world);
        }
        for (const engine::ecs::Entity request : _hideRequests.Value()) {
            Hide(button);
            Common::Ecs::Destroy::ProxyEcsRequests::DeleteRequest(request, world);
        }
        if (button == nullptr) return;
        button->SetActiveTutorialView(ShowsTutorialView(TButton::Flag(_gameStateProvider.State().TutorialState),
                                                        _showButtonLastTime, TutorialViewDelay(_assetProvider)));
    }

    // When the button was last shown, in Unix ms; none while it is hidden.
    [[nodiscard]] std::optional<std::int64_t> ShowButtonLastTime() const { return _showButtonLastTime; }

private:
    TButton* FindButton() const {
        THolder* holder = nullptr;
        return _uiMainService.TryGetOpen(holder) ? (holder->*GetButton)() : nullptr;
    }
    void Show(TButton* button) {
        if (button == nullptr) return;
        button->GetObject().SetActive(true);
        _showButtonLastTime = Common::Times::TimeManager::Timestamp();
    }
    void Hide(TButton* button) {
        if (button == nullptr) return;
        button->GetObject().SetActive(false);
        _showButtonLastTime.reset();
    }

    ::UI::UIMainService& _uiMainService;
    CoreStateMachines::CoreStateMachineService& _coreStateMachineService;
    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
    engine::ecs::FilterInject<engine::ecs::Inc<TShowRequest>> _showRequests{this};
    engine::ecs::FilterInject<engine::ecs::Inc<THideRequest>> _hideRequests{this};
    engine::ecs::WorldInject _world{this};
    std::optional<std::int64_t> _showButtonLastTime;
};

class UIStartBattleButtonSystem final
    : public UIBattleButtonSystem<UIStartBattleButton, IGetStartBattleButton, &IGetStartBattleButton::GetStartBattleButton,
                                  ShowUIStartBattleButtonRequest, HideUIStartBattleButtonRequest> {
public:
    using UIBattleButtonSystem::UIBattleButtonSystem;
};

class UIEndBattleButtonSystem final
    : public UIBattleButtonSystem<UIEndBattleButton, IGetEndBattleButton, &IGetEndBattleButton::GetEndBattleButton,
                                  ShowUIEndBattleButtonRequest, HideUIEndBattleButtonRequest> {
public:
    using UIBattleButtonSystem::UIBattleButtonSystem;
};

// Shows the end-board button while the run is on the board and nothing is left to do there: no
// figure, no line being collected and less than one block. As it shows, the bomb and rocket
// buttons go and their counters follow the inventory again.
class UIEndQuadrelButtonSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, Inventories::InventoryService, Infrastructure::AssetProvider,
                                  Common::Save::GameStateProvider, CoreStateMachines::CoreStateMachineService,
                                  Quadrels::SpecialFigures::SpecialFiguresPanelService>;
    UIEndQuadrelButtonSystem(::UI::UIMainService& uiMainService, Inventories::InventoryService& inventoryService,
                             Infrastructure::AssetProvider& assetProvider, Common::Save::GameStateProvider& gameStateProvider,
                             CoreStateMachines::CoreStateMachineService& coreStateMachineService,
                             Quadrels::SpecialFigures::SpecialFiguresPanelService& specialFiguresPanelService)
        : _uiMainService(uiMainService), _inventoryService(inventoryService), _assetProvider(assetProvider),
          _gameStateProvider(gameStateProvider), _coreStateMachineService(coreStateMachineService),
          _specialFiguresPanelService(specialFiguresPanelService) {}

    void Run(engine::ecs::Systems& systems) override;

    [[nodiscard]] std::optional<std::int64_t> ShowButtonLastTime() const { return _showButtonLastTime; }

private:
    [[nodiscard]] bool IsBoardDone();

    ::UI::UIMainService& _uiMainService;
    Inventories::InventoryService& _inventoryService;
    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
    CoreStateMachines::CoreStateMachineService& _coreStateMachineService;
    Quadrels::SpecialFigures::SpecialFiguresPanelService& _specialFiguresPanelService;
    engine::ecs::FilterInject<engine::ecs::Inc<CoreStateMachines::CoreStateMachine, CoreStateMachines::QuadrelState>> _machine{this};
    engine::ecs::FilterInject<engine::ecs::Inc<Quadrels::Figure>> _figures{this};
    engine::ecs::FilterInject<engine::ecs::Inc<Quadrels::LineCollector, Quadrels::IsActive>> _activeLineCollectors{this};
    std::optional<std::int64_t> _showButtonLastTime;
};

} // namespace Core::UI::Systems
