#pragma once
#include "frontend/FrameDrawer.h"

#include "engine/app/Platform.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::app {
class Application;
class HeadlessClock;
class ScriptRunner;
}
namespace engine::audio {
class IAudioBackend;
}

namespace frontend {

class EventTranslator;
class GameWindow;
class SdlAudioBackend;

struct FrontendOptions {
    // Open a window; without one, frames are drawn only for screenshots.
    bool Window = false;
    std::string Title = "Tile Battles";
    std::filesystem::path FontFile = TB_DEFAULT_FONT;
};

// What a player sees and hears of the application. With a window, every frame is one step (Step):
// window events become touches, keys and notices, the game plays its frame, the frame is drawn and
// shown, and the step keeps to the screen's target frame rate; sounds play through the sound
// device. Headless, it only draws on request. Make it after the game is registered and keep it
// until the application has quit.
class Frontend {
public:
    Frontend(engine::app::Application& application, const engine::app::Platform& platform, FrontendOptions options);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    [[nodiscard]] bool HasWindow() const { return _window != nullptr; }

    // Script commands:
    //   screenshot FILE.png   draws the current frame and saves it
    //   print-input           the touches and held keys of the current frame
    //   wait-touch S          plays frames until a touch begins, at most S seconds
    void RegisterCommands(engine::app::ScriptRunner& runner);
    // Plays frames in real time until the game quits or a limit is reached; the clock, when
    // given, moves with them.
    void RunRealTime(std::optional<long> maxFrames, std::optional<double> maxSeconds,
                     engine::app::HeadlessClock* clock = nullptr);
    // One frame in the window: pump events, the game's frame, draw, present, pace. Every frame the
    // application runs while the window is open comes here (the script's too).
    void Step(float unscaledDelta);

    // The drawer at the screen's current size (made again when the size changes).
    [[nodiscard]] FrameDrawer& Drawer();
    // Draws the current frame and saves it; false when the file can't be written.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file);
    // What print-input writes.
    [[nodiscard]] std::string DescribeInput() const;

private:
    // Waits out what is left of this step's share of the target frame rate.
    void Pace();

    engine::app::Application* _application;
    engine::app::Platform _platform;
    FrontendOptions _options;
    std::unique_ptr<FrameDrawer> _drawer;
    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<EventTranslator> _translator;
    std::unique_ptr<SdlAudioBackend> _audio;
    // The output the game's sounds went to before the device took over; back when the window goes.
    engine::audio::IAudioBackend* _silentAudio = nullptr;
    // The one clock of the window: seconds at the start of the last step.
    double _stepStart = 0;
};

} // namespace frontend
