#pragma once
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/Blasts/BlastFactory.h"
#include "Infrastructure/CameraProvider.h"
#include "Inventories/InventoryService.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/di/ILateTickable.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <vector>

namespace Common::InventoryCounters {
class MainInventoryCounterHandler;
}

namespace Core::Quadrels::SpecialFigures {

class SpecialFiguresPanel;
class SpecialFigurePanel;

// The bomb and rocket buttons over the board: found once the run window is open, shown while the
// board is played; a press spends one item and puts its figure under the finger.
class SpecialFiguresPanelService final : public engine::di::ILateTickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, Inventories::InventoryService, SpecialFigureFactory,
                                  Levels::LevelService, Infrastructure::CameraProvider, engine::tween::TweenManager>;
    SpecialFiguresPanelService(::UI::UIMainService& uiMainService, Inventories::InventoryService& inventoryService,
                               SpecialFigureFactory& specialFigureFactory, Levels::LevelService& levelService,
                               Infrastructure::CameraProvider& cameras, engine::tween::TweenManager& tweens)
        : _uiMainService(uiMainService), _inventoryService(inventoryService), _specialFigureFactory(specialFigureFactory),
          _levelService(levelService), _cameras(cameras), _tweens(tweens) {}

    void LateTick() override { TryInit(); }

    // Fades in over 0.5 s, interactable and catching touches.
    void ShowPanel();
    // Fades out over 0.5 s, neither interactable nor catching touches.
    void HidePanel();
    // Off freezes the count the HUD's bomb and rocket counters show.
    void SetAutoUpdateInventoryCounters(bool isAutoUpdate);

    void OnSpecialFigureButtonClicked(const std::shared_ptr<const Inventories::ItemConfig>& config, SpecialFigurePanel& panel);

    // Null until the run window is open.
    [[nodiscard]] SpecialFiguresPanel* Panel() const { return _specialFiguresPanel.Get(); }

private:
    void TryInit();
    void Fade(bool isShown);

    ::UI::UIMainService& _uiMainService;
    Inventories::InventoryService& _inventoryService;
    SpecialFigureFactory& _specialFigureFactory;
    Levels::LevelService& _levelService;
    Infrastructure::CameraProvider& _cameras;
    engine::tween::TweenManager& _tweens;
    engine::scene::Handle<SpecialFiguresPanel> _specialFiguresPanel;
    std::vector<engine::scene::Handle<Common::InventoryCounters::MainInventoryCounterHandler>> _counterHandlers;
};

} // namespace Core::Quadrels::SpecialFigures
