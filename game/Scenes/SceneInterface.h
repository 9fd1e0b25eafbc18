#pragma once

namespace Common::Ecs::Shared {
class SceneData;
}
namespace engine::core {
class RoutineRunner;
}
namespace engine::scene {
class Scene;
}
namespace engine::tween {
class TweenManager;
}
namespace UI {
class UIMain;
}

namespace Scenes {

inline constexpr const char* TooltipCellTemplate = "TooltipCell";

// The scene's window host "UI" with its holders, and its sounds parent "Sounds", both set on the
// scene's data. The host is no canvas: each window is a canvas of its own, so its interface paths
// start with its name ("CoreGame/StartButton"); the holders of transient views are canvases named
// after what they hold ("Tooltips/TooltipCell").
// Which scene the interface serves: the run has unit views, the lobby its notifications.
enum class SceneInterfaceKind { Run, Lobby };

UI::UIMain& BuildSceneInterface(engine::scene::Scene& scene, Common::Ecs::Shared::SceneData& sceneData,
                                engine::core::RoutineRunner& routines, SceneInterfaceKind kind);

// The lobby's tooltip: a label that rises and fades out, then removes itself.
void RegisterTooltipCell(UI::UIMain& uiMain, engine::tween::TweenManager& tweens);

} // namespace Scenes
