/*
 * Builds the substitute purchase window as a tree of scene objects: a dimmed cover, and a panel
 * with the product's id, its price and a Buy button. The building sits in a callback registered
 * under the window's type and name. The window component is added last, because Setup needs the
 * button and labels to exist.
 */
#include "Common/Purchases/FakeBuyPurchaseTemplate.h"

#include "Common/Purchases/FakeBuyPurchaseWindow.h"
#include "UI/UIMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Purchases {

namespace {

using engine::scene::SceneObject;

// Over the lobby's pop-ups, as the store's own sheet would be.
constexpr int StoreSortingOrder = 200;

// Returns the object it was given, so a child can be created, sized and kept in one expression.
// Each call adds a RectTransform, so use it once per object.
SceneObject& Rect(SceneObject& object, glm::vec2 size, glm::vec2 position = {0, 0}) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SizeDelta = size;
    rect.AnchoredPosition = position;
    return object;
}

engine::ui::Text& Label(SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position, float fontSize,
                        const char* text = "") {
    auto& object = Rect(parent.CreateChild(name), size, position);
    auto& label = object.AddComponent<engine::ui::Text>();
    label.FontSize = fontSize;
    label.SetText(text);
    return label;
}

} // namespace

void RegisterFakeBuyPurchaseWindow(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<FakeBuyPurchaseWindow>("FakeBuyPurchaseWindow", [](SceneObject& root) {
        root.AddComponent<engine::ui::Canvas>().SortingOrder = StoreSortingOrder;
        auto& cover = root.CreateChild("Background");
        cover.AddComponent<engine::ui::RectTransform>().Stretch();
        auto& dim = cover.AddComponent<engine::ui::Image>();
        dim.SpriteName = "panel_dim";
        // The cover spans the root and takes raycasts, so taps beside the panel land on it.
        dim.RaycastTarget = true;
        dim.Color = {0, 0, 0, 0.6F};
        auto& panel = Rect(root.CreateChild("Panel"), {600, 420});
        panel.AddComponent<engine::ui::Image>().SpriteName = "panel_frame";
        Label(panel, "Title", {560, 70}, {0, 150}, 40, "Purchase");
        // Starts empty, like the price below; SetContent fills both.
        auto& id = Label(panel, "InGameId", {560, 60}, {0, 60}, 36);
        auto& price = Label(panel, "LocalizedPriceString", {560, 60}, {0, -10}, 36);
        // With offsets measured between centres, the button covers -178 to -82 and the price label
        // -40 to 20, so they stay apart inside the panel's -210 to 210.
        auto& buyObject = Rect(panel.CreateChild("BuyPurchaseButton"), {260, 96}, {0, -130});
        auto& image = buyObject.AddComponent<engine::ui::Image>();
        image.SpriteName = "button_buy";
        image.RaycastTarget = true;
        auto& buy = buyObject.AddComponent<engine::ui::Button>();
        Label(buyObject, "Label", {260, 96}, {0, 0}, 34, "Buy");
        root.AddComponent<FakeBuyPurchaseWindow>().Setup(&buy, &id, &price);
    });
}

} // namespace Common::Purchases
