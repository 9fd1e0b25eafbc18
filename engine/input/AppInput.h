#pragma once

namespace engine::app {
class Application;
class ScriptRunner;
}

namespace engine::input {

class Input;

// Samples the input at the start of every frame of the application. Call once; the input must
// outlive the application's frames.
void AttachInput(app::Application& application, Input& input);

// Adds the runner's touch and key commands, all for the first finger, positions in screen pixels
// from the bottom left (the screen's size bounds them):
//   down X Y, move X Y, up X Y   report the event; it shows from the next frame
//   tap-at X Y                   down, one frame, up
//   key NAME                     press, one frame, release (names as KeyName gives them)
// The input must outlive the runner.
void RegisterInputCommands(app::ScriptRunner& runner, app::Application& application, Input& input);

} // namespace engine::input
