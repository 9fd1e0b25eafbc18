#include "engine/input/InputCommands.h"

#include "engine/core/ScriptHost.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

#include <charconv>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace engine::input {
namespace {

bool ParseFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// The point of "NAME X Y", or the error that stops the script.
std::string ParsePoint(std::span<const std::string> args, const char* name, const glm::ivec2& screen,
                       glm::vec2& point) {
    const std::string usage = std::string("usage: ") + name + " X Y (screen pixels from the bottom left)";
    if (args.size() != 2 || !ParseFloat(args[0], point.x) || !ParseFloat(args[1], point.y)) return usage;
    // Written so that NaN, which fails every comparison, is off the screen too.
    const auto onScreen = [](float value, int side) { return value >= 0 && value <= static_cast<float>(side); };
    if (!onScreen(point.x, screen.x) || !onScreen(point.y, screen.y)) {
        return std::string(name) + ": " + args[0] + " " + args[1] + " is off the " + std::to_string(screen.x) + "x" +
               std::to_string(screen.y) + " screen";
    }
    return {};
}

} // namespace

void RegisterInputCommands(core::IScriptHost& host, Input& input, std::function<glm::ivec2()> screenSize) {
    auto finger = std::make_shared<ScriptedInputSource>(input);
    auto screen = std::make_shared<std::function<glm::ivec2()>>(std::move(screenSize));

    using Action = void (*)(ScriptedInputSource&, glm::vec2);
    auto pointCommand = [finger, screen](const char* name, bool needsDown, Action action) {
        return [finger, screen, name, needsDown, action](std::span<const std::string> args) -> std::string {
            glm::vec2 point{0.0F};
            if (auto error = ParsePoint(args, name, (*screen)(), point); !error.empty()) return error;
            if (finger->IsDown() != needsDown) {
                return std::string(name) + ": the finger is " + (needsDown ? "not down" : "down already");
            }
            action(*finger, point);
            return {};
        };
    };
    host.AddCommand("down", pointCommand("down", false, [](ScriptedInputSource& f, glm::vec2 p) { f.Down(p); }));
    host.AddCommand("move", pointCommand("move", true, [](ScriptedInputSource& f, glm::vec2 p) { f.Move(p); }));
    host.AddCommand("up", pointCommand("up", true, [](ScriptedInputSource& f, glm::vec2 p) { f.Up(p); }));

    host.AddCommand("tap-at", [finger, screen, &input, &host](std::span<const std::string> args) -> std::string {
        glm::vec2 point{0.0F};
        if (auto error = ParsePoint(args, "tap-at", (*screen)(), point); !error.empty()) return error;
        if (finger->IsDown()) return "tap-at: the finger is down already";
        // The last tap's lift, still waiting, takes a frame first: this press then shows in the frame
        // it plays, and back-to-back taps never pile up behind each other.
        if (input.HasPendingTouch(finger->FingerId())) host.RunFrames(1);
        finger->Down(point);
        host.RunFrames(1);
        finger->Up();
        return {};
    });

    host.AddCommand("key", [finger, &input, &host](std::span<const std::string> args) -> std::string {
        const auto key = args.size() == 1 ? KeyFromName(args[0]) : std::nullopt;
        if (!key) return "usage: key NAME (A..Z, Alpha0..Alpha9, F1..F12, Escape, Space, ...)";
        // As with taps: the last release of this key lands before the new press.
        if (input.HasPendingKey(*key)) host.RunFrames(1);
        finger->PressKey(*key);
        host.RunFrames(1);
        finger->ReleaseKey(*key);
        return {};
    });
}

} // namespace engine::input
