#pragma once

namespace engine::input {
class Input;
}

namespace engine::ui {

class EventSystem;

// Drives the event system with the first touch of this frame: a touch that began presses, one that
// ended releases (a click when it is still over the pressed button), a cancelled one drops the press.
// Run it at the start of every frame after the input's BeginFrame, so the interface and the game see
// the same touches in one frame.
void FeedTouchPointer(EventSystem& events, const input::Input& input);

} // namespace engine::ui
