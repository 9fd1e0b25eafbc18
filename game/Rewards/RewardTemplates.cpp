/*
 * Builds the reward cell and the reward windows as object trees in code and registers each with
 * UIMain as a callback that fills an empty root. A builder creates the children first and ends
 * with a Setup call that hands the finished components to the class that runs them, so those
 * classes never search the tree by name. Parts that belong to a later stage are switched off here
 * and are turned on at run time. The two functions at the end choose which set a scene gets.
 */
#include "Rewards/RewardTemplates.h"

#include "Rewards/RewardsWindow.h"
#include "Rewards/SelectRewardWindows.h"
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
#include <vector>

namespace Rewards {

using namespace ::UI::WindowParts;

namespace {

using engine::scene::SceneObject;

// Shared by both choice windows, whose rows are 170 apart. The random window has its Roll button
// at y -300, so a fourth row at 240 - 170 * 3 = -270 would overlap it; raising this number means
// moving the layout too. Entries beyond this count get no cell, because filling walks the cells
// and not the entries.
constexpr int ChoiceCellCount = 3;

// The cell has three switchable views under one root: the default view with icon and text, the
// appearance view, and the equip slot. The hint button sits on the root itself, so switching
// between the views does not take it away.
void RegisterRewardCell(::UI::UIMain& uiMain) {
    uiMain.Templates().Register(UIRewardCellTemplate, [](SceneObject& root) {
        Rect(root, {160, 180});
        UIRewardCell::Views views;
        views.ShowHintButton = &root.AddComponent<engine::ui::Button>();
        auto& defaultView = root.CreateChild("Default");
        defaultView.AddComponent<engine::ui::RectTransform>().Stretch();
        Frame(defaultView, "cell_frame", CellColor);
        auto& icon = defaultView.CreateChild("Icon");
        Rect(icon, {110, 110}, {0, 20});
        views.MainIcon = &Picture(icon, "");
        views.Text = &Label(defaultView, "Text", {150, 50}, {0, -65}, 36);
        auto& appearance = root.CreateChild("Appearance");
        appearance.AddComponent<engine::ui::RectTransform>().Stretch();
        Picture(appearance, "sparkle");
        auto& slot = root.CreateChild("EquipSlot");
        Rect(slot, {50, 50}, {-55, 65});
        views.EquipSlotIcon = &Picture(slot, "");
        views.EquipSlotView = &slot;
        views.DefaultView = &defaultView;
        views.AppearanceView = &appearance;
        // Only the appearance view stays active, so a fresh cell shows the sparkle until other
        // code turns on the default view. The icon and text are children of the default view and
        // stay hidden along with it.
        slot.SetActive(false);
        defaultView.SetActive(false);
        root.AddComponent<UIRewardCell>().Setup(views);
    });
}

// The window component goes on the root and the panel component on a child. The window is wired
// last, when both the panel and the close button exist.
void RegisterRewardsWindow(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<RewardsWindow>("RewardsWindow", [](SceneObject& root) {
        PopupRoot(root);
        auto& window = root.AddComponent<RewardsWindow>();
        auto& panelObject = root.CreateChild("RewardsPanel");
        Rect(panelObject, {660, 620});
        Frame(panelObject, "panel_frame", PanelColor);
        Label(panelObject, "Title", {600, 80}, {0, 240}, 44, "Rewards");
        auto& cells = panelObject.CreateChild("Cells");
        Rect(cells, {620, 190}, {0, 40});
        auto& layout = cells.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Horizontal);
        layout.Spacing = {10, 0};
        auto& exit = panelObject.CreateChild("Exit");
        Rect(exit, {300, 110}, {0, -220});
        // The group sits on the parent of the close button, so one fade covers the button with
        // everything else under the exit.
        auto& exitGroup = exit.AddComponent<engine::ui::CanvasGroup>();
        auto& close = PictureButton(exit, "CloseButton", "button_ok", {260, 96}, {0, 0}, "Claim");
        // The close button is a child of this object, so the player cannot press it until the exit
        // is activated.
        exit.SetActive(false);
        auto& panel = panelObject.AddComponent<UIRewardsPanel>();
        panel.Setup(&cells.GetTransform(), &exit, &exitGroup);
        window.Setup(&panel, &close);
    });
}

// Used for the rows of possible entries and for the single drawn entry, so both look the same. It
// has no button of its own; presses go to the separate Roll and OK buttons.
UIRewardByRandomCell& RandomCell(SceneObject& parent, const char* name, glm::vec2 position) {
    auto& object = parent.CreateChild(name);
    Rect(object, {560, 150}, position);
    Frame(object, "cell_frame", CellColor);
    auto& icon = object.CreateChild("Icon");
    Rect(icon, {110, 110}, {-200, 0});
    auto& image = Picture(icon, "");
    auto& title = Label(object, "Title", {380, 80}, {60, 0}, 36);
    auto& cell = object.AddComponent<UIRewardByRandomCell>();
    cell.Setup(&title, &image);
    return cell;
}

void RegisterSelectRewardByRandom(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<UISelectRewardByRandom>("UISelectRewardByRandom", [](SceneObject& root) {
        PopupRoot(root);
        auto& window = root.AddComponent<UISelectRewardByRandom>();
        auto& possibleObject = root.CreateChild("PossibleRewards");
        Rect(possibleObject, {620, 800});
        std::vector<UIRewardByRandomCell*> cells;
        for (int i = 0; i < ChoiceCellCount; ++i) {
            const std::string name = "Cell" + std::to_string(i);
            // With three cells the rows land at y 240, 70 and -100, so index 0 is the top one.
            cells.push_back(&RandomCell(possibleObject, name.c_str(), {0, 240 - 170 * i}));
        }
        auto& random = PictureButton(possibleObject, "RandomButton", "button_dice", {280, 100}, {0, -300}, "Roll");
        auto& possible = possibleObject.AddComponent<UIPossibleRewardsByRandom>();
        possible.Setup(std::move(cells), &random);
        auto& selectedObject = root.CreateChild("SelectedReward");
        Rect(selectedObject, {620, 500});
        auto& selectedCell = RandomCell(selectedObject, "Cell", {0, 80});
        auto& ok = PictureButton(selectedObject, "OkButton", "button_ok", {260, 96}, {0, -150}, "OK");
        auto& selected = selectedObject.AddComponent<UISelectedRewardByRandom>();
        selected.Setup(&selectedCell, &ok);
        // The drawn entry waits out of sight until Roll is pressed, when the window swaps the two
        // child objects.
        selectedObject.SetActive(false);
        window.Setup(&possible, &selected);
    });
}

// Has the same layout as the random cell, but adds a Button to the cell object itself, which makes
// the whole card the thing to press.
UISelectRewardManuallyCell& ManualCell(SceneObject& parent, const char* name, glm::vec2 position) {
    auto& object = parent.CreateChild(name);
    Rect(object, {560, 150}, position);
    Frame(object, "cell_frame", CellColor, true);
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& icon = object.CreateChild("Icon");
    Rect(icon, {110, 110}, {-200, 0});
    auto& image = Picture(icon, "");
    auto& title = Label(object, "Title", {380, 80}, {60, 0}, 36);
    auto& cell = object.AddComponent<UISelectRewardManuallyCell>();
    cell.Setup(&title, &image, &button);
    return cell;
}

void RegisterSelectRewardManually(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<UISelectRewardManually>("UISelectRewardManually", [](SceneObject& root) {
        PopupRoot(root);
        auto& window = root.AddComponent<UISelectRewardManually>();
        std::vector<UISelectRewardManuallyCell*> cells;
        for (int i = 0; i < ChoiceCellCount; ++i) {
            const std::string name = "Cell" + std::to_string(i);
            cells.push_back(&ManualCell(root, name.c_str(), {0, 200 - 170 * i}));
        }
        // This cell shares the screen area of the list: it sits at y 0 while the middle row is at
        // 200 - 170 = 30, and both are 150 high. The two must therefore not be active together,
        // and the window hides the list when it shows this one.
        auto& selected = ManualCell(root, "SelectedCell", {0, 0});
        selected.GetObject().SetActive(false);
        window.Setup(std::move(cells), &selected);
    });
}

} // namespace

void RegisterLobbyRewardWindows(::UI::UIMain& uiMain) {
    RegisterRewardCell(uiMain);
    RegisterRewardsWindow(uiMain);
}

// Registers the same cell template as the lobby set, so either set works without the other.
void RegisterRunRewardWindows(::UI::UIMain& uiMain) {
    RegisterRewardCell(uiMain);
    RegisterSelectRewardByRandom(uiMain);
    RegisterSelectRewardManually(uiMain);
}

} // namespace Rewards
