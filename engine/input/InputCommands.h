#pragma once
#include <functional>

#include <glm/vec2.hpp>

namespace engine::core {
class IScriptHost;
}

namespace engine::input {

class Input;

// Adds the script's touch and key commands, all for the first finger, positions in screen pixels
// from the bottom left (the screen's size, asked at each command, bounds them):
//   down X Y, move X Y, up X Y   report the event; it shows from the next frame
//   tap-at X Y                   down, one frame, up (a lift still waiting from the last tap
//                                takes one frame first)
//   key NAME                     press, one frame, release (names as KeyName gives them)
// The input must outlive the host.
void RegisterInputCommands(core::IScriptHost& host, Input& input, std::function<glm::ivec2()> screenSize);

} // namespace engine::input
