/*
 * Registers builders for the win and lose pop-ups, which share one layout and differ in window
 * type, prefab name and title. The builder creates the frame, texts, rewards panel and buttons,
 * collects pointers to them in Views and passes these to the window's Setup. The buttons start
 * hidden, and UIEndGameWindow shows them later through the list in Views.
 */
#include "Core/RunEnds/RunEndWindows.h"

#include "Core/RunEnds/UIEndGameWindow.h"
#include "Rewards/UIRewardsPanel.h"
#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Core::RunEnds {

using namespace ::UI::WindowParts;

namespace {

using engine::scene::SceneObject;

template <class TWindow>
void RegisterEndWindow(::UI::UIMain& uiMain, const char* name, const char* title) {
    // The title is captured as a bare pointer, so its text has to live as long as the builder; the
    // string literals passed below do.
    uiMain.AddPrefab<TWindow>(name, [title](SceneObject& root) {
        PopupRoot(root, EndWindowSortingOrder);
        auto& window = root.AddComponent<TWindow>();
        auto& frame = root.CreateChild("Frame");
        Rect(frame, {680, 900});
        Frame(frame, "panel_frame", PanelColor);
        Label(frame, "Title", {620, 90}, {0, 380}, 52, title);
        UIEndGameWindow::Views views;
        views.ChapterNumberText = &Label(frame, "ChapterNumberText", {620, 60}, {0, 300}, 40);
        views.CompletedBattlesText = &Label(frame, "CompletedBattlesText", {620, 60}, {0, 230}, 40);
        views.MaxCompletedBattlesText = &Label(frame, "MaxCompletedBattlesText", {620, 60}, {0, 170}, 34);
        auto& panelObject = frame.CreateChild("RewardsPanel");
        Rect(panelObject, {640, 260}, {0, 0});
        auto& cells = panelObject.CreateChild("Cells");
        Rect(cells, {620, 190});
        cells.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Horizontal).Spacing = {10, 0};
        auto& exit = panelObject.CreateChild("Exit");
        Rect(exit, {10, 10});
        auto& exitGroup = exit.AddComponent<engine::ui::CanvasGroup>();
        exit.SetActive(false);
        auto& panel = panelObject.AddComponent<Rewards::UIRewardsPanel>();
        panel.Setup(&cells.GetTransform(), &exit, &exitGroup);
        views.RewardsPanel = &panel;
        // The buttons wait for the rewards; the window's appearance shows them.
        views.LeaveLevelButton = &PictureButton(root, "LeaveLevelButton", "button_ok", {300, 100}, {-160, -330}, "Leave");
        // Positions 320 apart and widths of 300 leave a gap of 20 between the two buttons.
        views.OpenCurrentPerksPanelButton =
            &PictureButton(root, "OpenCurrentPerksPanelButton", "button_info", {300, 100}, {160, -330}, "Perks");
        for (auto* button : {views.LeaveLevelButton, views.OpenCurrentPerksPanelButton}) {
            button->GetObject().SetActive(false);
            // A button hidden here but left out of this list would stay hidden, since the window's
            // appearance activates just the listed objects.
            views.Buttons.push_back(&button->GetObject());
        }
        // Setup turns the pointers into handles and connects the clicks, so it comes after the
        // views are assigned.
        window.Setup(views);
    });
}

} // namespace

void RegisterRunEndWindows(::UI::UIMain& uiMain) {
    RegisterEndWindow<UIWinGame>(uiMain, "UIWinGame", "Victory");
    RegisterEndWindow<UILoseGame>(uiMain, "UILoseGame", "Defeat");
}

} // namespace Core::RunEnds
