#include "Cheats/CheatCanvasBuilder.h"

#include "Infrastructure/ActiveSceneContainer.h"

#include "Cheats/CheatCanvas.h"
#include "Common/Utils/Helper.h"
#include "Infrastructure/AssetProvider.h"
#include "Rewards/RewardService.h"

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

SceneObject& Rect(SceneObject& object, glm::vec2 size, glm::vec2 position = {0, 0}) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SizeDelta = size;
    rect.AnchoredPosition = position;
    return object;
}

engine::ui::Text& Label(SceneObject& parent, glm::vec2 size, const char* text) {
    auto& object = Rect(parent.CreateChild("Label"), size);
    auto& label = object.AddComponent<engine::ui::Text>();
    label.FontSize = 30;
    label.SetText(text);
    return label;
}

engine::ui::Button& TextButton(SceneObject& object, const char* sprite, glm::vec2 size, const char* caption,
                               engine::ui::Text** label = nullptr) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SpriteName = sprite;
    image.RaycastTarget = true;
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& text = Label(object, size, caption);
    if (label != nullptr) *label = &text;
    return button;
}

CheatCell& MakeCheatButton(engine::scene::Transform& parent, const std::string& name) {
    auto& object = Rect(parent.GetObject().CreateChild(name), {400, 80});
    engine::ui::Text* text = nullptr;
    auto& button = TextButton(object, "button_cheat", {400, 80}, "", &text);
    auto& cell = object.AddComponent<CheatCell>();
    cell.Setup(&button, text);
    return cell;
}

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

    auto& showObject = Rect(root.CreateChild("ShowCheatButton"), {120, 60});
    showObject.GetComponent<engine::ui::RectTransform>()->SetAnchor({0, 1});
    auto& show = TextButton(showObject, "button_cheat", {120, 60}, "Cheats");

    auto& panelObject = Rect(root.CreateChild("CheatUI"), {480, 900});
    panelObject.AddComponent<engine::ui::Image>().SpriteName = "panel_frame";
    auto& closeObject = Rect(panelObject.CreateChild("CloseButton"), {200, 70}, {0, 400});
    auto& close = TextButton(closeObject, "button_close", {200, 70}, "Close");
    auto& cheats = Rect(panelObject.CreateChild("Cheats"), {440, 780}, {0, -40});
    auto& layout = cheats.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Vertical);
    layout.Spacing = {0, 10};
    auto& panel = panelObject.AddComponent<CheatUI>();
    panel.Setup(&close, &cheats.GetTransform(), MakeCheatButton);

    auto& canvas = root.AddComponent<CheatCanvas>();
    canvas.Setup(&show, &panel);
    auto& project = application.EnsureProjectContainer();
    canvas.Construct(project.Resolve<Infrastructure::AssetProvider>(),
                     [&application]() -> Rewards::IRewardService& { return ActiveRewardService(application); });
    return canvas;
}

} // namespace Cheats::UI
