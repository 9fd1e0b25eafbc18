#pragma once
#include "Common/Tweens/ScaleUpObject.h"
#include "Inventories/ItemConfig.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::di {
class Container;
}
namespace engine::scene {
class SceneObject;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class PointerPressHandler;
}
namespace Inventories {
class InventoryService;
}

namespace Core::Quadrels::SpecialFigures {

// One button of the panel: its item's count, dimmed while none is held; it acts on the press.
class SpecialFigurePanel final : public engine::scene::Component {
public:
    using OnButtonClicked = std::function<void(const std::shared_ptr<const Inventories::ItemConfig>&, SpecialFigurePanel&)>;

    SpecialFigurePanel(engine::ui::CanvasGroup* canvasGroup, engine::ui::Text* countText,
                       Common::Tweens::ScaleUpObject* scaleUpObject, engine::ui::PointerPressHandler* press);
    SpecialFigurePanel(const SpecialFigurePanel&) = delete;
    SpecialFigurePanel& operator=(const SpecialFigurePanel&) = delete;

    // The item of the button, from the level's board.
    void SetItemConfig(std::shared_ptr<const Inventories::ItemConfig> itemConfig) { _itemConfig = std::move(itemConfig); }
    [[nodiscard]] const std::shared_ptr<const Inventories::ItemConfig>& ItemConfig() const { return _itemConfig; }
    // The fades' tweens.
    void Construct(engine::tween::TweenManager& tweens) { _tweens = &tweens; }

    // Follows the inventory from now on; does not refresh the view by itself.
    void SetContent(Inventories::InventoryService& inventoryService, OnButtonClicked onButtonClicked);
    void OnInventoryChanged(const std::string& itemId, double count);
    // Count text from the inventory; fades to 1 with at least one held, else to 0.5, over 0.5 s.
    void UpdateView();

    [[nodiscard]] engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    [[nodiscard]] Common::Tweens::ScaleUpObject* ScaleUpObject() const { return _scaleUpObject.Get(); }
    [[nodiscard]] engine::ui::Text* CountText() const { return _countText.Get(); }

    void OnDestroy() override;

private:
    void OnPress();

    std::shared_ptr<const Inventories::ItemConfig> _itemConfig;
    engine::scene::Handle<engine::ui::CanvasGroup> _canvasGroup;
    engine::scene::Handle<engine::ui::Text> _countText;
    engine::scene::Handle<Common::Tweens::ScaleUpObject> _scaleUpObject;
    Inventories::InventoryService* _inventoryService = nullptr;
    engine::tween::TweenManager* _tweens = nullptr;
    OnButtonClicked _onButtonClicked;
    engine::core::ScopedConnection _inventorySubscription;
    engine::core::ScopedConnection _pressSubscription;
};

// The bomb and rocket buttons over the board.
class SpecialFiguresPanel final : public engine::scene::Component {
public:
    SpecialFiguresPanel(engine::ui::CanvasGroup* canvasGroup, SpecialFigurePanel* bombPanel, SpecialFigurePanel* rocketPanel)
        : _canvasGroup(canvasGroup), _bombPanel(bombPanel), _rocketPanel(rocketPanel) {}
    SpecialFiguresPanel(const SpecialFiguresPanel&) = delete;
    SpecialFiguresPanel& operator=(const SpecialFiguresPanel&) = delete;

    // Hands the scene's tweens and tuning to both buttons.
    void Construct(engine::di::Container& container);
    void SetContent(Inventories::InventoryService& inventoryService, const SpecialFigurePanel::OnButtonClicked& onButtonClicked);

    [[nodiscard]] engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    [[nodiscard]] SpecialFigurePanel* BombPanel() const { return _bombPanel.Get(); }
    [[nodiscard]] SpecialFigurePanel* RocketPanel() const { return _rocketPanel.Get(); }

private:
    engine::scene::Handle<engine::ui::CanvasGroup> _canvasGroup;
    engine::scene::Handle<SpecialFigurePanel> _bombPanel;
    engine::scene::Handle<SpecialFigurePanel> _rocketPanel;
};

// The run window that carries the panel.
class IGetSpecialFiguresPanel {
public:
    virtual ~IGetSpecialFiguresPanel() = default;
    [[nodiscard]] virtual SpecialFiguresPanel* GetSpecialFiguresPanel() const = 0;
};

// Builds the panel under a window's root: two round buttons at the bottom left, the
// whole panel hidden and letting touches through until the board shows it.
SpecialFiguresPanel& BuildSpecialFiguresPanel(engine::scene::SceneObject& parent);

} // namespace Core::Quadrels::SpecialFigures
