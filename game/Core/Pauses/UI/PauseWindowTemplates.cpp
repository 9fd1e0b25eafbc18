/*
 * Builds the pause window and the leave confirmation from shared window parts and registers each
 * as a prefab. Both builders follow one order: the pop-up root and its panel, then the labels and
 * buttons, and last the window component, whose Setup takes pointers to the finished parts.
 */
#include "Core/Pauses/UI/PauseWindowTemplates.h"

#include "Common/Audio/AudioButton.h"
#include "Core/Levels/UI/LeaveLevelConfirmationWindow.h"
#include "Core/Pauses/UI/LevelPauseWindow.h"
#include "Core/Perks/CurrentPerksWindow.h"
#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core::Pauses::UI {
namespace {

using engine::scene::SceneObject;
using namespace ::UI::WindowParts;

// Over the run's other pop-ups; the confirmation sorts over the pause window it opens from.
constexpr int PauseSortingOrder = 110;

// Fixes one size, 320 by 96, for the caption buttons of both windows.
engine::ui::Button& CaptionButton(SceneObject& parent, const char* name, const char* sprite, glm::vec2 position,
                                  const char* caption) {
    return PictureButton(parent, name, sprite, {320, 96}, position, caption);
}

// A canvas of its own over a dim that keeps taps from what lies below, and the panel.
SceneObject& PopupPanel(SceneObject& root, int sortingOrder, glm::vec2 panelSize) {
    PopupRoot(root, sortingOrder);
    auto& panel = root.CreateChild("Panel");
    Rect(panel, panelSize);
    Frame(panel, "panel", PanelColor, true);
    return panel;
}

void RegisterLevelPauseWindow(::UI::UIMain& uiMain) {
    // The host is captured by reference for the perks panel below, so it must outlive the builder
    // registered on it.
    uiMain.AddPrefab<LevelPauseWindow>("LevelPauseWindow", [&uiMain](SceneObject& root) {
        auto& panel = PopupPanel(root, PauseSortingOrder, {700, 1560});
        // Vertical places run down from here: title 250, sound 120, resume -60, lobby -200, perks
        // -500. Moving one means checking its neighbours.
        Label(panel, "Title", {560, 90}, {0, 250}, 48, "Pause");
        auto& audioObject = panel.CreateChild("AudioButton");
        Rect(audioObject, {120, 120}, {0, 120});
        Frame(audioObject, "button_round", CellColor, true);
        auto& audioClick = audioObject.AddComponent<engine::ui::Button>();
        auto& mute = audioObject.CreateChild("Mute");
        Rect(mute, {90, 90});
        Picture(mute, "sound_off");
        auto& unmute = audioObject.CreateChild("Unmute");
        Rect(unmute, {90, 90});
        Picture(unmute, "sound_on");
        auto& audio = audioObject.AddComponent<Common::Audio::AudioButton>();
        // Both icons share one spot and size on the button. The component receives them together
        // with the click, so all three are made before this call.
        audio.Setup(&audioClick, &mute, &unmute);
        // Paths the scripts tap: LevelPauseWindow/ExitButton and LevelPauseWindow/BackToLobbyButton.
        auto& exit = CaptionButton(root, "ExitButton", "button_ok", {0, -60}, "Resume");
        // Like the exit button, a child of the root and not of the panel, which keeps "Panel" out
        // of the path. The two stand 140 apart and are 96 high, leaving a gap of 44.
        auto& back = CaptionButton(root, "BackToLobbyButton", "button_cancel", {0, -200}, "To the lobby");
        // The run's perks under the buttons.
        auto& perks = Perks::BuildCurrentPerksPanel(panel, uiMain);
        // The rect is used unchecked, so the object that carries the perks panel must have a
        // RectTransform.
        perks.GetObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition = {0, -500};
        root.AddComponent<LevelPauseWindow>().Setup(&audio, &exit, &back, &perks);
    });
}

void RegisterLeaveLevelConfirmationWindow(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<Levels::UI::LeaveLevelConfirmationWindow>("LeaveLevelConfirmationWindow", [](SceneObject& root) {
        // Sorts at 110 + 10 = 120. Derived from the pause window's order, so raising that one
        // keeps the question on top.
        auto& panel = PopupPanel(root, PauseSortingOrder + 10, {620, 420});
        Label(panel, "Question", {560, 160}, {0, 80}, 40, "Leave the run? This run's progress is lost.");
        auto& back = CaptionButton(root, "BackToLobbyButton", "button_cancel", {0, -110}, "Leave");
        root.AddComponent<Levels::UI::LeaveLevelConfirmationWindow>().Setup(&back);
    });
}

} // namespace

void RegisterPauseWindows(::UI::UIMain& uiMain) {
    RegisterLevelPauseWindow(uiMain);
    RegisterLeaveLevelConfirmationWindow(uiMain);
}

} // namespace Core::Pauses::UI
