/*
 * Runs the two item buttons and builds their scene objects. A press goes from the pointer handler
 * to the callback given in SetContent, along with the button and its item; an inventory change
 * comes in through a subscription and redraws count and opacity. The builder only makes the
 * objects, so Construct has to supply the tweens before a fade can run, and SetContent the
 * inventory before a count other than 0 can show.
 */
#include "Core/Quadrels/Blasts/BlastPanel.h"

#include "Common/Formats/EnumValue.h"
#include "Common/Tweens/ScaleUpObject.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "UI/WindowParts.h"

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <fmt/format.h>

namespace Core::Quadrels::SpecialFigures {

// Subscribes to the press at once, though the action arrives later in SetContent; until then a
// press finds an empty callback and does nothing.
SpecialFigurePanel::SpecialFigurePanel(engine::ui::CanvasGroup* canvasGroup, engine::ui::Text* countText,
                                       Common::Tweens::ScaleUpObject* scaleUpObject, engine::ui::PointerPressHandler* press)
    : _canvasGroup(canvasGroup), _countText(countText), _scaleUpObject(scaleUpObject) {
    if (press != nullptr) _pressSubscription = press->OnPress.Connect([this] { OnPress(); });
}

void SpecialFigurePanel::SetContent(Inventories::InventoryService& inventoryService, OnButtonClicked onButtonClicked) {
    _inventoryService = &inventoryService;
    _onButtonClicked = std::move(onButtonClicked);
    _inventorySubscription = inventoryService.OnInventoryChanged.Connect(
        [this](const std::string& itemId, double count) { OnInventoryChanged(itemId, count); });
}

// A change of any item redraws this button, so the count is read afresh instead of being taken
// from the arguments, which may concern another item.
void SpecialFigurePanel::OnInventoryChanged(const std::string& /*itemId*/, double /*count*/) { UpdateView(); }

void SpecialFigurePanel::UpdateView() {
    // Without an inventory or an item the count is 0, which also dims the button.
    const double count = _inventoryService != nullptr && _itemConfig ? _inventoryService->GetItemCount(_itemConfig->Id) : 0;
    if (auto* text = _countText.Get()) text->SetText(fmt::format("{}", count));
    if (auto* group = _canvasGroup.Get(); group != nullptr && _tweens != nullptr) {
        // The threshold is one whole item: a count of 0.5 fades to half opacity, a count of 1 to
        // full.
        static_cast<void>(engine::ui::TweenAlpha(*_tweens, *group, count >= 1 ? 1.0F : 0.5F, 0.5F));
    }
}

void SpecialFigurePanel::OnPress() {
    // A copy: the handler may replace the action.
    if (const auto onButtonClicked = _onButtonClicked) onButtonClicked(_itemConfig, *this);
}

// Both subscriptions call into this object, so they are cut before it goes away; clearing the
// action releases what it captured.
void SpecialFigurePanel::OnDestroy() {
    _inventorySubscription.Disconnect();
    _pressSubscription.Disconnect();
    _onButtonClicked = nullptr;
}

void SpecialFiguresPanel::Construct(engine::di::Container& container) {
    auto& tweens = container.Resolve<engine::tween::TweenManager>();
    auto& assets = container.Resolve<Infrastructure::AssetProvider>();
    for (auto* panel : {BombPanel(), RocketPanel()}) {
        // A button's handle may give null, and the other one is still set up.
        if (panel == nullptr) continue;
        panel->Construct(tweens);
        if (auto* pulse = panel->ScaleUpObject()) pulse->Construct(assets, tweens);
    }
}

void SpecialFiguresPanel::SetContent(Inventories::InventoryService& inventoryService,
                                     const SpecialFigurePanel::OnButtonClicked& onButtonClicked) {
    if (auto* bomb = BombPanel()) bomb->SetContent(inventoryService, onButtonClicked);
    if (auto* rocket = RocketPanel()) rocket->SetContent(inventoryService, onButtonClicked);
}

namespace {

using engine::scene::SceneObject;
using namespace ::UI::WindowParts;

constexpr glm::vec2 ButtonSize{120, 120};

SpecialFigurePanel& FigureButton(SceneObject& parent, const char* name, const char* sprite, glm::vec2 position) {
    auto& object = parent.CreateChild(name);
    Rect(object, ButtonSize, position);
    Frame(object, "button_round", CellColor);
    auto& group = object.AddComponent<engine::ui::CanvasGroup>();
    auto& press = object.AddComponent<engine::ui::PointerPressHandler>();
    auto& icon = object.CreateChild("Icon");
    Rect(icon, {84, 84}, {0, 8});
    // Keeps the icon out of ray hits, so that a press is left to the button object that carries
    // the handler.
    Picture(icon, sprite).RaycastTarget = false;
    auto& count = Label(object, "Count", {80, 44}, {34, -38}, 34, "0");
    auto& pulse = object.AddComponent<Common::Tweens::ScaleUpObject>(Common::Formats::ScaleUpDataType("Button"));
    return object.AddComponent<SpecialFigurePanel>(&group, &count, &pulse, &press);
}

} // namespace

SpecialFiguresPanel& BuildSpecialFiguresPanel(SceneObject& parent) {
    auto& object = parent.CreateChild("SpecialFiguresPanel");
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchor({0, 0});
    rect.Pivot = {0, 0};
    // Below the slots, clear of the grid and of the figures waiting there.
    rect.SizeDelta = {280, 140};
    // Anchor and pivot are both the bottom left corner, so this is where the panel's own corner
    // lies: it spans x 16 to 296 and y 40 to 180.
    rect.AnchoredPosition = {16, 40};
    auto& group = object.AddComponent<engine::ui::CanvasGroup>();
    group.Alpha = 0;
    group.Interactable = false;
    group.BlocksRaycasts = false;
    // With positions 140 apart and a width of 120, the buttons keep a gap of 20.
    auto& bomb = FigureButton(object, "BombButton", "bomb", {-70, 0});
    auto& rocket = FigureButton(object, "RocketButton", "rocket", {70, 0});
    return object.AddComponent<SpecialFiguresPanel>(&group, &bomb, &rocket);
}

} // namespace Core::Quadrels::SpecialFigures
