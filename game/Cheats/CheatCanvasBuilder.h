#pragma once

namespace engine::app {
class Application;
}

namespace Cheats::UI {

class CheatCanvas;

// Builds the one developer overlay of the process, kept across scene loads. Each cheat grants
// through the active play scene's reward service, or the project's outside a play scene.
CheatCanvas& CreateCheatCanvas(engine::app::Application& application);

} // namespace Cheats::UI
