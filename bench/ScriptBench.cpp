// A script of back-to-back taps played headless: each tap costs the same, so 16,000 taps take
// 16 times what 1,000 take.
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Measures how long the script runner takes to play a long list of identical taps. The script text
// is built once, while each iteration gets its own input, application and runner, so no pass
// starts from the state another left. Timing is paused for the setup and for the quit.
void BackToBackTaps(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tb-script-bench";
    const auto taps = state.range(0);
    std::string script;
    for (long i = 0; i < taps; ++i) script += "tap-at 360 640\n";
    for (auto _ : state) {
        state.PauseTiming();
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        // Declared before the application because the frame hook holds a reference to it; locals
        // are destroyed in reverse order, so the input outlives the hook.
        engine::input::Input input;
        engine::app::Application application(options);
        application.Scenes().RegisterBuilder("Empty", [](engine::scene::Scene&) {});
        application.AddFrameStartHook([&input] { input.BeginFrame(); });
        application.Start("Empty");
        std::ostringstream out;
        std::ostringstream err;
        engine::app::ScriptRunner runner(application, out);
        engine::input::RegisterInputCommands(runner, input, [&application] {
            return glm::ivec2(application.GetScreen().Width(), application.GetScreen().Height());
        });
        state.ResumeTiming();
        if (!runner.RunScript(script, err)) state.SkipWithError(err.str().c_str());
        state.PauseTiming();
        application.Quit();
        state.ResumeTiming();
    }
    // Counting taps rather than runs makes the rates of the two script lengths directly
    // comparable.
    state.SetItemsProcessed(state.iterations() * taps);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BackToBackTaps)->Arg(1'000)->Arg(16'000)->Unit(benchmark::kMillisecond);

} // namespace
