#pragma once

namespace engine::core {
class IScriptHost;
}
namespace engine::input {
class Input;
}
namespace engine::scene {
class SceneManager;
}

namespace engine::ui {

// Adds the script commands "print-ui" (every active element under the root canvases, one per line
// with its path, texts and buttons) and "tap PATH" (press and release on the centre of the button at
// that path; a missing, inactive, non-interactable or covered button stops the script, and so does
// a tap that does not click).
// Without an input the tap presses the interface directly. With one, it is a real touch of the first
// finger: down, one frame, up, one frame, so the game's touch systems see it too and the interface
// sees it through the input (FeedTouchPointer at each frame start); a finger already down stops the
// script. The scenes and the input must outlive the host.
void RegisterUiCommands(core::IScriptHost& host, scene::SceneManager& scenes, input::Input* input = nullptr);

} // namespace engine::ui
