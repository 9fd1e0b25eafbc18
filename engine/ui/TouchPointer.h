#pragma once

namespace engine::app {
class Application;
}
namespace engine::input {
class Input;
}

namespace engine::ui {

class EventSystem;

// Drives the event system with the first touch of this frame: a touch that began presses, one that
// ended releases (a click when it is still over the pressed button), a cancelled one drops the press.
void FeedTouchPointer(EventSystem& events, const input::Input& input);

// Feeds the event system at the start of every frame. Attach after the input's own frame start
// (engine::input::AttachInput), so the interface and the game see the same touches in one frame.
// Both must outlive the application's frames.
void AttachTouchPointer(app::Application& application, EventSystem& events, const input::Input& input);

} // namespace engine::ui
