#pragma once

namespace engine::app {
class Application;
class ScriptRunner;
}

namespace engine::ui {

// Adds the script commands "print-ui" (every active element under the root canvases, one per line
// with its path, texts and buttons) and "tap PATH" (press and release on the centre of the button at
// that path; a missing, inactive, non-interactable or covered button stops the script).
void RegisterUiCommands(app::ScriptRunner& runner, app::Application& application);

} // namespace engine::ui
