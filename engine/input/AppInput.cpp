/*
 * Ties an Input to an application's frames and to the text commands of its script runner. A
 * command checks its arguments and then the finger's state before it reports anything, so one that
 * fails there leaves the input as it was; its result is the error text, empty on success. Reports
 * wait inside Input until the hook set by AttachInput calls BeginFrame, so a frame has to start
 * before they show.
 */
#include "engine/input/AppInput.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

#include <charconv>
#include <memory>
#include <span>
#include <string>

namespace engine::input {
namespace {

bool ParseFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: for "12px" the parse stops at the p, short of the end,
    // and the result is false.
    return result.ec == std::errc() && result.ptr == end;
}

// The point of "NAME X Y", or the error that stops the script.
std::string ParsePoint(std::span<const std::string> args, const char* name, app::Application& application,
                       glm::vec2& point) {
    const std::string usage = std::string("usage: ") + name + " X Y (screen pixels from the bottom left)";
    if (args.size() != 2 || !ParseFloat(args[0], point.x) || !ParseFloat(args[1], point.y)) return usage;
    const auto& screen = application.GetScreen();
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(screen.Width()) ||
        point.y > static_cast<float>(screen.Height())) {
        return std::string(name) + ": " + args[0] + " " + args[1] + " is off the " + std::to_string(screen.Width()) +
               "x" + std::to_string(screen.Height()) + " screen";
    }
    return {};
}

} // namespace

void AttachInput(app::Application& application, Input& input) {
    application.AddFrameStartHook([&input] { input.BeginFrame(); });
}

void RegisterInputCommands(app::ScriptRunner& runner, app::Application& application, Input& input) {
    // Every command holds a copy of this pointer, so a press made by one is known to the next, and
    // the source lives until the last of them is gone.
    auto finger = std::make_shared<ScriptedInputSource>(input);

    using Action = void (*)(ScriptedInputSource&, glm::vec2);
    auto pointCommand = [finger, &application](const char* name, bool needsDown, Action action) {
        return [finger, &application, name, needsDown, action](std::span<const std::string> args) -> std::string {
            glm::vec2 point{0.0F};
            if (auto error = ParsePoint(args, name, application, point); !error.empty()) return error;
            // down and tap-at need the finger up, move and up need it down; a script that breaks
            // this order gets the error and no event is reported.
            if (finger->IsDown() != needsDown) {
                return std::string(name) + ": the finger is " + (needsDown ? "not down" : "down already");
            }
            action(*finger, point);
            return {};
        };
    };
    runner.AddCommand("down", pointCommand("down", false, [](ScriptedInputSource& f, glm::vec2 p) { f.Down(p); }));
    runner.AddCommand("move", pointCommand("move", true, [](ScriptedInputSource& f, glm::vec2 p) { f.Move(p); }));
    runner.AddCommand("up", pointCommand("up", true, [](ScriptedInputSource& f, glm::vec2 p) { f.Up(p); }));

    auto tap = pointCommand("tap-at", false, [](ScriptedInputSource& f, glm::vec2 p) { f.Down(p); });
    runner.AddCommand("tap-at", [tap, finger, &runner](std::span<const std::string> args) -> std::string {
        if (auto error = tap(args); !error.empty()) return error;
        runner.RunFrames(1);
        // Reported only after the frame has run, so the press and the lift reach Input in separate
        // batches.
        finger->Up();
        return {};
    });

    runner.AddCommand("key", [finger, &runner](std::span<const std::string> args) -> std::string {
        const auto key = args.size() == 1 ? KeyFromName(args[0]) : std::nullopt;
        if (!key) return "usage: key NAME (A..Z, Alpha0..Alpha9, F1..F12, Escape, Space, ...)";
        finger->PressKey(*key);
        runner.RunFrames(1);
        finger->ReleaseKey(*key);
        return {};
    });
}

} // namespace engine::input
