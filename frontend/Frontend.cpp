#include "frontend/Frontend.h"

#include "frontend/EventTranslator.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlAudioBackend.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessClock.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace frontend {
namespace {

std::string FormatCoordinate(float value) {
    std::ostringstream out;
    const float rounded = std::round(value * 10.0F) / 10.0F;
    out << rounded;
    return out.str();
}

// The game's own clip table ("Clips" of Audio/AudioConfig.json) names the files of its sounds too;
// the game reports a bad table itself, so here a bad one just adds nothing.
void AddGameClips(engine::audio::AudioClipLibrary& clips, const std::filesystem::path& resourcesDir) {
    std::ifstream file(resourcesDir / "Audio" / "AudioConfig.json");
    if (!file) return;
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object() || !json.contains("Clips") || !json["Clips"].is_object()) return;
    for (const auto& [name, clip] : json["Clips"].items()) {
        if (!clip.is_object() || !clip.contains("File") || !clip["File"].is_string()) continue;
        const float length = clip.contains("Length") && clip["Length"].is_number() ? clip["Length"].get<float>() : 0;
        clips.Add({name, length, clip["File"].get<std::string>()});
    }
}

int FrameRate(engine::app::Application& application) {
    const int target = application.GetScreen().TargetFrameRate();
    return target > 0 ? target : 60;
}

} // namespace

Frontend::Frontend(engine::app::Application& application, const Infrastructure::Platform& platform,
                   FrontendOptions options)
    : _application(&application), _platform(platform), _options(std::move(options)) {
    if (!_options.Window) return;
    auto& screen = application.GetScreen();
    _window = GameWindow::Open(_options.Title, screen.Width(), screen.Height());
    if (_window == nullptr) return;
    _translator = std::make_unique<EventTranslator>(application, platform.Input, _window->GetLetterbox());

    _clips = std::make_unique<engine::audio::AudioClipLibrary>(application.GetResources());
    AddGameClips(*_clips, application.Options().ResourcesDir);
    // The game sets its volumes on the mixer it was given; the device follows that one.
    _audio = SdlAudioBackend::Open(*_clips, application.Options().ResourcesDir, platform.Audio.Mixer());
    if (_audio != nullptr) {
        _audioEngine = std::make_unique<engine::audio::AudioEngine>(*_audio, platform.Audio.Mixer());
        engine::audio::AudioEngine::SetCurrent(_audioEngine.get());
    }

    std::weak_ptr<bool> alive = _alive;
    application.AddFrameEndHook([this, alive] {
        if (!alive.expired()) OnFrameEnd();
    });
    _lastFrameCounter = SDL_GetPerformanceCounter();
}

Frontend::~Frontend() {
    _alive.reset();
    if (_audioEngine != nullptr) {
        // Sources still stopping while the scenes go down reach the game's own silent output.
        engine::audio::AudioEngine::SetCurrent(&_platform.Audio);
    }
}

FrameDrawer& Frontend::Drawer() {
    auto& screen = _application->GetScreen();
    if (_drawer == nullptr || _drawer->Width() != screen.Width() || _drawer->Height() != screen.Height()) {
        DrawSettings settings;
        settings.SpritesFolder = _application->Options().ResourcesDir / "Sprites";
        settings.FontFile = _options.FontFile;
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

void Frontend::OnFrameEnd() {
    FrameDrawer& drawer = Drawer();
    drawer.Draw(_application->Scenes(), _platform.Input.GetTouches());
    _window->Present(drawer.GetSurface());
    if (_audio != nullptr) _audio->Update();
    // Events read now are in the input for the next frame's start.
    _window->PumpEvents(*_translator);

    // Keep to the target frame rate: the script's fixed steps play in real time too.
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frameSeconds = 1.0 / FrameRate(*_application);
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _lastFrameCounter) / frequency;
    if (elapsed < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000.0));
    _lastFrameCounter = SDL_GetPerformanceCounter();
}

void Frontend::RunRealTime(std::optional<long> maxFrames, std::optional<double> maxSeconds,
                           engine::app::HeadlessClock* clock) {
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double played = 0;
    for (long frame = 0; !_application->IsQuitRequested(); ++frame) {
        if (maxFrames && frame >= *maxFrames) break;
        if (maxSeconds && played >= *maxSeconds) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a debugger) counts as one long frame at most.
        const double delta = std::min(static_cast<double>(now - last) / frequency, 0.1);
        last = now;
        played += delta;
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
        const auto* end = args[0].data() + args[0].size();
        if (const auto parsed = std::from_chars(args[0].data(), end, seconds); parsed.ec != std::errc() || parsed.ptr != end || seconds < 0) {
            return usage;
        }
        const auto frames = static_cast<long>(std::ceil(seconds / runner.FrameDelta()));
        for (long i = 0; i < frames && !_application->IsQuitRequested(); ++i) {
            runner.RunFrames(1);
            for (const auto& touch : _platform.Input.GetTouches()) {
                if (touch.Phase == engine::input::TouchPhase::Began) return {};
            }
        }
        return "wait-touch: no touch began within " + args[0] + " seconds";
    });
}

} // namespace frontend
