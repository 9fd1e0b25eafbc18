/*
 * Joins the application to SDL. With a window, the constructor swaps the sound output and installs
 * Step as the application's frame step; the destructor takes both back. RunRealTime measures the
 * time that has passed and asks the application for a frame, which comes back into Step to be
 * pumped, played, drawn, shown and paced. They share _stepStart: Step sets it, Pace waits relative
 * to it, and RunRealTime takes the next delta from it. Headless, no step is installed and drawing
 * waits for a screenshot.
 */
#include "frontend/Frontend.h"

#include "frontend/EventTranslator.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlAudioBackend.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessClock.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace frontend {
namespace {

// Rounds to a tenth, so 12.34 prints as 12.3; the stream drops trailing zeros, so 540.0 prints as
// 540.
std::string FormatCoordinate(float value) {
    std::ostringstream out;
    const float rounded = std::round(value * 10.0F) / 10.0F;
    out << rounded;
    return out.str();
}

// A target of zero or less falls back to 60, which also keeps Pace from dividing by zero.
int FrameRate(engine::app::Application& application) {
    const int target = application.GetScreen().TargetFrameRate();
    return target > 0 ? target : 60;
}

// Seconds on the window's clock.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

// Both early returns leave _window null, and the destructor reads that as nothing installed.
Frontend::Frontend(engine::app::Application& application, const engine::app::Platform& platform,
                   FrontendOptions options)
    : _application(&application), _platform(platform), _options(std::move(options)) {
    if (!_options.Window) return;
    auto& screen = application.GetScreen();
    _window = GameWindow::Open(_options.Title, screen.Width(), screen.Height());
    if (_window == nullptr) return;
    _translator = std::make_unique<EventTranslator>(application, platform.Input, _window->GetLetterbox());

    // Sounds carry their clip's file; the device follows the volumes the game sets on its mixer.
    _audio = SdlAudioBackend::Open(application.Options().ResourcesDir, platform.Audio.Mixer());
    if (_audio != nullptr) {
        // Taken before SetBackend, while Backend() still gives the old output. It stays null when
        // no device opened, and the destructor then leaves the sound output alone.
        _silentAudio = &platform.Audio.Backend();
        platform.Audio.SetBackend(*_audio);
    }

    // The step captures this, so the object has to stay alive and in place until the destructor
    // clears it.
    application.SetFrameStep([this](float unscaledDelta) { Step(unscaledDelta); });
    _stepStart = Now();
}

Frontend::~Frontend() {
    if (_window == nullptr) return;
    _application->SetFrameStep({});
    // Sources still stopping while the scenes go down reach the silent output again.
    if (_silentAudio != nullptr) _platform.Audio.SetBackend(*_silentAudio);
}

// A size change destroys the old drawer, so a reference from an earlier call must not be kept
// across frames.
FrameDrawer& Frontend::Drawer() {
    auto& screen = _application->GetScreen();
    if (_drawer == nullptr || _drawer->Width() != screen.Width() || _drawer->Height() != screen.Height()) {
        DrawSettings settings;
        settings.SpritesFolder = _application->Options().ResourcesDir / "Sprites";
        settings.FontFile = _options.FontFile;
        // Freed first, so the old and the new picture are never held at the same time.
        _drawer.reset();
        _drawer = std::make_unique<FrameDrawer>(screen.Width(), screen.Height(), std::move(settings));
    }
    return *_drawer;
}

bool Frontend::SaveScreenshot(const std::filesystem::path& file) {
    FrameDrawer& drawer = Drawer();
    drawer.Draw(_application->Scenes(), _platform.Input.GetTouches());
    return drawer.SavePng(file);
}

void Frontend::Step(float unscaledDelta) {
    _stepStart = Now();
    // Events waiting now are this frame's touches, keys and notices.
    _window->PumpEvents(*_translator);
    // RunGameFrame, not RunFrame: RunFrame leads back into Step. The drawer is fetched only
    // afterwards, so a screen size changed during the frame is already in effect when it is drawn.
    _application->RunGameFrame(unscaledDelta);
    FrameDrawer& drawer = Drawer();
    drawer.Draw(_application->Scenes(), _platform.Input.GetTouches());
    _window->Present(drawer.GetSurface());
    if (_audio != nullptr) _audio->Update();
    Pace();
}

void Frontend::Pace() {
    // The script's fixed steps play in real time too.
    const double left = _stepStart + 1.0 / FrameRate(*_application) - Now();
    // Cut to whole milliseconds: at 60 frames a second with 5 ms used, 11.67 ms are left and the
    // wait is 11. The next delta is measured from _stepStart, so the wait and its error are
    // counted there.
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void Frontend::RunRealTime(std::optional<long> maxFrames, std::optional<double> maxSeconds,
                           engine::app::HeadlessClock* clock) {
    // Start-up is no frame's time.
    _stepStart = Now();
    double played = 0;
    // Limits are tested before a frame, so a limit of 0 plays none. The seconds add up capped
    // deltas: a stall of 3 s uses up only 0.1 s of maxSeconds.
    for (long frame = 0; !_application->IsQuitRequested(); ++frame) {
        if (maxFrames && frame >= *maxFrames) break;
        if (maxSeconds && played >= *maxSeconds) break;
        // From the last step's start to now; a stall (a dragged window, a debugger) counts as one
        // long frame at most.
        const double delta = std::min(Now() - _stepStart, 0.1);
        played += delta;
        // The clock gets the same capped delta as the frame and moves first, so the two stay in
        // step.
        if (clock) clock->AdvanceSeconds(delta);
        _application->RunFrame(static_cast<float>(delta));
    }
}

std::string Frontend::DescribeInput() const {
    const auto& input = _platform.Input;
    std::ostringstream out;
    out << "input " << input.TouchCount() << (input.TouchCount() == 1 ? " touch" : " touches") << '\n';
    for (const auto& touch : input.GetTouches()) {
        out << "  finger " << touch.FingerId << ' ' << engine::input::ToString(touch.Phase) << ' '
            << FormatCoordinate(touch.Position.x) << ' ' << FormatCoordinate(touch.Position.y) << '\n';
    }
    out << "  keys";
    bool any = false;
    for (int k = 0; k < engine::input::KeyCount; ++k) {
        const auto key = static_cast<engine::input::Key>(k);
        if (!input.GetKey(key)) continue;
        out << ' ' << engine::input::KeyName(key);
        any = true;
    }
    out << (any ? "\n" : " none\n");
    return out.str();
}

// The commands hold this object and the runner by reference, so neither may go away while a
// command can still run.
void Frontend::RegisterCommands(engine::app::ScriptRunner& runner) {
    runner.AddCommand("screenshot", [this](std::span<const std::string> args) -> std::string {
        if (args.size() != 1 || !args[0].ends_with(".png")) return "usage: screenshot FILE.png";
        if (!SaveScreenshot(args[0])) return "screenshot: can't write " + args[0];
        engine::core::Log::Message("Screenshot " + args[0] + " (" + std::to_string(Drawer().Width()) + "x" +
                                   std::to_string(Drawer().Height()) + ")");
        return {};
    });
    runner.AddCommand("print-input", [this, &runner](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-input";
        runner.Out() << DescribeInput();
        runner.Out().flush();
        return {};
    });
    runner.AddCommand("wait-touch", [this, &runner](std::span<const std::string> args) -> std::string {
        double seconds = 0;
        const std::string usage = "usage: wait-touch S (seconds to wait at most)";
        if (args.size() != 1) return usage;
        if (engine::app::ParseScriptNumber(args[0], 0, engine::app::ScriptRunner::MaxSeconds, seconds) !=
            engine::app::ScriptNumber::Ok) {
            return usage;
        }
        // Rounded up to whole frames: 0.05 s at 30 frames a second is 1.5 and plays 2. Zero
        // seconds plays no frame and reports that no touch began.
        const auto frames = static_cast<long>(std::ceil(seconds / runner.FrameDelta()));
        for (long i = 0; i < frames && !_application->IsQuitRequested(); ++i) {
            runner.RunFrames(1);
            for (const auto& touch : _platform.Input.GetTouches()) {
                // Checked after every single frame, so the script goes on with the frame in which
                // the touch began still current.
                if (touch.Phase == engine::input::TouchPhase::Began) return {};
            }
        }
        return "wait-touch: no touch began within " + args[0] + " seconds";
    });
}

} // namespace frontend
