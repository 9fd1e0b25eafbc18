/*
 * Assembles the cheat overlay in the persistent scene and wires it up. CreateCheatCanvas builds
 * the show button and the panel first, passes them to CheatUI and CheatCanvas, and last calls
 * Construct, which makes the cheat buttons through MakeCheatButton. The reward service is not
 * fixed at that time: a callback looks it up through ActiveRewardService whenever a cheat is
 * pressed.
 */
#include "Cheats/CheatCanvasBuilder.h"

#include "Infrastructure/ActiveSceneContainer.h"

#include "Cheats/CheatCanvas.h"
#include "Common/Utils/Helper.h"
#include "Infrastructure/AssetProvider.h"
#include "Rewards/RewardService.h"
#include "UI/WindowParts.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace Cheats::UI {

namespace {

using engine::scene::SceneObject;

// Over every window of every scene.
constexpr int CheatsSortingOrder = 1000;

// A framed button with its icon at the left and the caption beside it, as the game's windows have.
engine::ui::Button& CaptionButton(SceneObject& parent, const char* name, const char* sprite, glm::vec2 size,
                                  glm::vec2 position, const char* caption, engine::ui::Text** label = nullptr) {
    auto& button = ::UI::WindowParts::PictureButton(parent, name, sprite, size, position, caption);
    if (label != nullptr) *label = button.GetObject().GetComponentInChildren<engine::ui::Text>(true);
    return button;
}

// Matches CheatButtonFactory. The caption is left empty because CheatUI sets the name through the
// cell's SetContent, which needs the label handed over here.
CheatCell& MakeCheatButton(engine::scene::Transform& parent, const std::string& name) {
    engine::ui::Text* text = nullptr;
    auto& button = CaptionButton(parent.GetObject(), name.c_str(), "button_cheat", {420, 80}, {0, 0}, "", &text);
    auto& cell = button.GetObject().AddComponent<CheatCell>();
    cell.Setup(&button, text);
    return cell;
}

// Tries the active scene's container first and falls back to the project's both when there is no
// such container and when it has no reward service. A missing project container throws
// std::logic_error.
Rewards::IRewardService& ActiveRewardService(engine::app::Application& application) {
    if (auto* scene = Infrastructure::ActiveSceneContainer(application)) {
        if (auto* service = scene->TryResolve<Rewards::IRewardService>()) return *service;
    }
    auto* project = application.GetProjectContainer();
    if (project == nullptr) throw std::logic_error("A cheat was pressed before the project started");
    return project->Resolve<Rewards::IRewardService>();
}

} // namespace

CheatCanvas& CreateCheatCanvas(engine::app::Application& application) {
    auto& scenes = application.Scenes();
    auto& root = scenes.GetPersistentScene().CreateObject("CheatCanvas");
    root.AddComponent<engine::ui::Canvas>().SortingOrder = CheatsSortingOrder;
    root.AddComponent<engine::ui::RectTransform>().Stretch();

    // The top right corner: the run's and the lobby's counters and pause button keep the rest of the top.
    engine::ui::Text* showLabel = nullptr;
    auto& show = CaptionButton(root, "ShowCheatButton", "button_cheat", {160, 56}, {0, 0}, "Cheats", &showLabel);
    showLabel->FontSize = 26;
    show.GetObject().GetComponent<engine::ui::RectTransform>()->SetAnchor({1, 1});

    auto& panelObject = root.CreateChild("CheatUI");
    ::UI::WindowParts::Rect(panelObject, {480, 900});
    ::UI::WindowParts::Frame(panelObject, "panel_frame", ::UI::WindowParts::PanelColor, true);
    auto& close = CaptionButton(panelObject, "CloseButton", "button_close", {220, 70}, {0, 400}, "Close");
    auto& cheats = panelObject.CreateChild("Cheats");
    ::UI::WindowParts::Rect(cheats, {440, 780}, {0, -40});
    auto& layout = cheats.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Vertical);
    // Eight buttons of height 80 with gaps of 10 take 710 of the list's 780; a ninth would bring
    // it to 800.
    layout.Spacing = {0, 10};
    auto& panel = panelObject.AddComponent<CheatUI>();
    // Must come before Construct below: Init uses the close button, the list and the factory
    // stored here, and makes no cheat buttons without the last two.
    panel.Setup(&close, &cheats.GetTransform(), MakeCheatButton);

    auto& canvas = root.AddComponent<CheatCanvas>();
    canvas.Setup(&show, &panel);
    auto& project = application.EnsureProjectContainer();
    canvas.Construct(project.Resolve<Infrastructure::AssetProvider>(),
                     [&application]() -> Rewards::IRewardService& { return ActiveRewardService(application); });
    return canvas;
}

} // namespace Cheats::UI
