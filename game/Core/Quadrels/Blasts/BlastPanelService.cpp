/*
 * Connects the panel to the inventory, the level config and the figure factory. Each late tick
 * looks for the panel until its handle is set, and looks again whenever the handle gives null. A
 * press spends one item and creates a figure, which the ECS systems then carry on with. Showing
 * and hiding do nothing until a panel has been found.
 */
#include "Core/Quadrels/Blasts/BlastPanelService.h"

#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Common/InventoryCounters/MainInventoryCounterHandler.h"
#include "Common/Tweens/ScaleUpObject.h"
#include "Common/Utils/PositionUtils.h"
#include "Core/Quadrels/Blasts/BlastPanel.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Core::Quadrels::SpecialFigures {

namespace {

// A figure starts as far in front of the camera as a touch's world point lies.
constexpr float ScreenDepth = 10;

} // namespace

void SpecialFiguresPanelService::TryInit() {
    if (_specialFiguresPanel.Get() != nullptr) return;
    IGetSpecialFiguresPanel* holder = nullptr;
    Common::InventoryCounters::IInventoryCountersHudHolder* hudHolder = nullptr;
    // Both holders have to be open, and all checks come before anything is stored, so a failed try
    // changes nothing and the next tick starts over.
    if (!_uiMainService.TryGetOpen(holder) || !_uiMainService.TryGetOpen(hudHolder)) return;
    auto* panel = holder->GetSpecialFiguresPanel();
    if (panel == nullptr || !_levelService.HasQuadrelConfig()) return;
    _specialFiguresPanel = engine::scene::Handle(panel);
    const auto& config = _levelService.GetQuadrelConfig();
    if (auto* bomb = panel->BombPanel()) bomb->SetItemConfig(config.BombConfig.Get());
    if (auto* rocket = panel->RocketPanel()) rocket->SetItemConfig(config.RocketConfig.Get());
    // The callback captures this, so the service has to live as long as a button can call it.
    panel->SetContent(_inventoryService, [this](const std::shared_ptr<const Inventories::ItemConfig>& item,
                                                SpecialFigurePanel& button) { OnSpecialFigureButtonClicked(item, button); });
    if (auto* group = panel->CanvasGroup()) group->Alpha = 0;
    auto* hud = hudHolder->GetInventoryCountersHud();
    for (const auto* item : {config.BombConfig.Get().get(), config.RocketConfig.Get().get()}) {
        // A counter is asked for only with both a HUD and an item; whatever is missing is left out
        // of the list.
        auto* counter = hud != nullptr && item != nullptr ? hud->GetOrCreateCounter(*item) : nullptr;
        auto* handler = counter != nullptr
                            ? counter->Transform().GetObject().GetComponent<Common::InventoryCounters::MainInventoryCounterHandler>()
                            : nullptr;
        if (handler != nullptr) _counterHandlers.emplace_back(handler);
    }
}

void SpecialFiguresPanelService::Fade(bool isShown) {
    auto* panel = _specialFiguresPanel.Get();
    auto* group = panel != nullptr ? panel->CanvasGroup() : nullptr;
    if (group == nullptr) return;
    // The alpha takes 0.5 s, but the two flags below change at once, so a panel being hidden
    // refuses presses from the start of its fade.
    static_cast<void>(engine::ui::TweenAlpha(_tweens, *group, isShown ? 1.0F : 0.0F, 0.5F));
    group->Interactable = isShown;
    group->BlocksRaycasts = isShown;
}

void SpecialFiguresPanelService::ShowPanel() { Fade(true); }

void SpecialFiguresPanelService::HidePanel() { Fade(false); }

void SpecialFiguresPanelService::SetAutoUpdateInventoryCounters(bool isAutoUpdate) {
    for (const auto& handle : _counterHandlers) {
        if (auto* handler = handle.Get()) handler->SetAutoUpdate(isAutoUpdate);
    }
}

void SpecialFiguresPanelService::OnSpecialFigureButtonClicked(const std::shared_ptr<const Inventories::ItemConfig>& config,
                                                              SpecialFigurePanel& panel) {
    if (!config) return;
    // With less than one item held the button only pulses, so the withdrawal below is reached only
    // when the item is there.
    if (!_inventoryService.HasEnough(config->Id, 1)) {
        if (auto* pulse = panel.ScaleUpObject()) pulse->ScaleUpAndDown();
        return;
    }
    // Paid before the figure exists; a figure that cannot start or is dropped off the cells brings
    // the item back through ReturnSpecialFigureSystem.
    _inventoryService.Withdraw(config->Id, 1);
    // The figure starts from the button's position, not from the exact touch point.
    const auto* rect = panel.GetObject().GetComponent<engine::ui::RectTransform>();
    const glm::vec2 screen = rect != nullptr ? rect->GetPosition() : glm::vec2(0.0F);
    glm::vec3 world{0.0F};
    // Without a main camera the figure starts at x 0, y 0. The z of the result is not used, as the
    // factory puts figures at z 0.
    if (const auto* camera = _cameras.MainCamera()) {
        world = Common::Utils::CameraUtils::ScreenToWorldPosition(*camera, glm::vec3(screen, ScreenDepth));
    }
    static_cast<void>(_specialFigureFactory.CreateSpecialFigure(config, world.x, world.y));
}

} // namespace Core::Quadrels::SpecialFigures
