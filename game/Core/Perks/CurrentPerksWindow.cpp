/*
 * Builds the perk list window and the panel inside it from code, wiring parts together through
 * Setup calls. RegisterCurrentPerksWindow hands UIMain a builder that makes the frame and title,
 * has BuildCurrentPerksPanel make the cell row and information pop-up, then gives panel and close
 * button to the window. The panel builder stands apart so that other windows can embed the same
 * panel.
 */
#include "Core/Perks/CurrentPerksWindow.h"

#include "Core/RunEnds/RunEndWindows.h"

#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Core::Perks {

using namespace ::UI::WindowParts;

namespace {

using engine::scene::SceneObject;

engine::ui::Button& CaptionButton(SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position,
                                  const char* caption) {
    return PictureButton(parent, name, "button_ok", size, position, caption);
}

} // namespace

void CurrentPerksWindow::Setup(CurrentPerksPanel* panel, engine::ui::Button* closeButton) {
    _currentPerksPanel = engine::scene::Handle<CurrentPerksPanel>(panel);
    if (closeButton != nullptr) {
        // The connection is kept in a member because the handler captures this and must not
        // outlive the window.
        _close = closeButton->OnClick.Connect([this] {
            // A second press during the hide animation or delay is ignored, so hiding is not
            // started again.
            if (!IsHiding()) Hide();
        });
    }
}

// Objects are created first and components set up after them, since each Setup takes pointers to
// parts that must already exist.
CurrentPerksPanel& BuildCurrentPerksPanel(SceneObject& parent, ::UI::UIMain& uiMain) {
    auto& root = parent.CreateChild("CurrentPerksPanel");
    Rect(root, {660, 520});
    auto& cells = root.CreateChild("Cells");
    Rect(cells, {640, 320}, {0, 40});
    auto& layout = cells.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Horizontal);
    // Three perk cells at their built width of 200 take 3 * 200 + 2 * 10 = 620 of the 640
    // available; a fourth would need 830.
    layout.Spacing = {10, 0};
    auto& popupObject = root.CreateChild("PerkInfoPopup");
    popupObject.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& activeView = popupObject.CreateChild("ActiveView");
    activeView.AddComponent<engine::ui::RectTransform>().Stretch();
    Picture(activeView, "panel_dim", true).Color = {0, 0, 0, 0.3F};
    auto& close = CaptionButton(activeView, "CloseButton", {200, 80}, {0, -200}, "Close");
    auto& infoObject = popupObject.CreateChild("InfoCell");
    Rect(infoObject, {320, 180});
    Frame(infoObject, "panel_frame", PanelColor);
    auto& title = Label(infoObject, "Title", {300, 50}, {0, 50}, 30);
    auto& description = Label(infoObject, "Description", {300, 90}, {0, -25}, 24);
    auto& infoCell = infoObject.AddComponent<PerkInfoPopUpCell>();
    infoCell.Setup(&title, &description);
    auto& popup = popupObject.AddComponent<PerkInfoPopupContent>();
    popup.Setup(&infoCell, &activeView, &close);
    // Must follow Setup, which gives the pop-up the views it works with.
    popup.Hide();
    auto& panel = root.AddComponent<CurrentPerksPanel>();
    // Cells come from a template looked up by name, so this name has to match the one registered
    // in PerkChoiceTemplates.cpp.
    panel.Setup(&uiMain.Templates(), "UISelectPerkCell", &cells.GetTransform(), &popup);
    return panel;
}

// Over the run's victory and defeat windows, whose buttons open it.
constexpr int CurrentPerksSortingOrder = RunEnds::EndWindowSortingOrder + 5;

void RegisterCurrentPerksWindow(::UI::UIMain& uiMain) {
    // The lambda holds uiMain by reference, so uiMain must be alive whenever a window is built.
    uiMain.AddPrefab<CurrentPerksWindow>("CurrentPerksWindow", [&uiMain](SceneObject& root) {
        PopupRoot(root, CurrentPerksSortingOrder);
        auto& window = root.AddComponent<CurrentPerksWindow>();
        auto& frame = root.CreateChild("Frame");
        Rect(frame, {700, 700});
        Frame(frame, "panel_frame", PanelColor);
        Label(frame, "Title", {600, 70}, {0, 300}, 44, "Perks");
        auto& panel = BuildCurrentPerksPanel(frame, uiMain);
        window.Setup(&panel, &CaptionButton(frame, "CloseButton", {260, 96}, {0, -290}, "Close"));
    });
}

} // namespace Core::Perks
