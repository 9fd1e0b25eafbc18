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

namespace UI {

class UIMain;

// Which scene the interface serves: the run has unit views, the lobby its notifications.
enum class SceneInterfaceKind { Run, Lobby };

// The scene's window host "UI" with its holders, and its sounds parent "Sounds", both set on the
// scene's data. The host is no canvas: each window is a canvas of its own, so its interface paths
// start with its name ("CoreGame/StartButton"); the holders of transient views are canvases named
// after what they hold ("Tooltips/TooltipCell").

UIMain& BuildSceneInterface(engine::scene::Scene& scene, Common::Ecs::Shared::SceneData& sceneData,
                            engine::core::RoutineRunner& routines, SceneInterfaceKind kind);

} // namespace UI
