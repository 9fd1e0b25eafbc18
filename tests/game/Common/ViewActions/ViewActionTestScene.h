/*
 * Builds a small working project for each test that derives from ViewActionScene. SetUp writes the
 * JSON settings to a temporary folder, then creates the services from the resources up to the
 * provider, and last the button and target objects. Actions get the provider, while tweens move
 * only when a test calls Frames. TearDown unloads the scenes while the services and audio engine
 * are still alive, and the order of the members settles the rest of the clean-up.
 */
#pragma once
// The project services a view action reaches (assets over a resource folder of the test's own, the
// sound players on a silent backend), a scene with a button, and a tween manager stepped in frames
// of 0.1 s.
#include "Common/Audio/SoundsFactory.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Infrastructure/ProjectServicesProvider.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace viewactiontest {

// Passes routines to a runner of its own. Frames does not step it, so a test that needs a routine
// to continue has to drive Runner itself.
class TestCoroutineRunner final : public Infrastructure::ICoroutineRunner {
public:
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return Runner.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { Runner.Stop(handle); }
    engine::core::RoutineRunner Runner;
};

struct ViewActionScene : testing::Test {
    // The fixture's address in the name keeps fixtures that are alive together in one process in
    // separate folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("viewactions-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    engine::audio::NullAudioBackend backend;
    engine::audio::AudioEngine audio{backend};
    // Destroyed after the scenes, whose sound players use the engine to the end.
    struct CurrentAudioReset {
        // Being declared after audio, this runs before the engine is destroyed, so the current
        // pointer never outlives it.
        ~CurrentAudioReset() { engine::audio::AudioEngine::SetCurrent(nullptr); }
    } currentAudioReset;
    engine::scene::SceneManager scenes;
    engine::scene::Scene* scene = nullptr;
    TestCoroutineRunner routines;
    engine::tween::TweenManager tweens;
    // Each of these services is built on earlier ones, so they are declared in that order and
    // destroyed in reverse.
    std::unique_ptr<engine::storage::Resources> resources;
    std::unique_ptr<Infrastructure::AssetProvider> assets;
    std::unique_ptr<Common::Audio::SoundsFactory> sounds;
    std::unique_ptr<Infrastructure::ProjectServicesProvider> provider;
    engine::scene::SceneObject* buttonObject = nullptr;
    engine::ui::Button* button = nullptr;
    engine::scene::SceneObject* target = nullptr;

    void SetUp() override {
        engine::core::Time::Reset();
        // Made current before anything below can create a sound player.
        engine::audio::AudioEngine::SetCurrent(&audio);
        std::filesystem::create_directories(root / "Audio");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Resources reads the folder.
        std::ofstream(root / "GameSettings.json")
            << R"({ "ScaleUpSettings": "ScaleUpSettings", "AudioConfig": "Audio/AudioConfig" })";
        std::ofstream(root / "ScaleUpSettings.json") << R"({
            "DefaultData": { "To": { "x": 2, "y": 2, "z": 2 }, "Ease": 0, "Time": 1 },
            "ScaleUpDataTypes": [ { "Id": "Loop", "Data": { "To": { "x": 3, "y": 3, "z": 3 }, "Ease": 0, "Time": 1, "IsLoop": true } } ]
        })";
        // The key ButtonClick leads to the clip Click. Own has no key, so tests get it by name
        // with FindClip.
        std::ofstream(root / "Audio" / "AudioConfig.json") << R"({
            "Clips": { "Click": { "Length": 0.2, "File": "click.wav" }, "Own": { "Length": 0.3, "File": "own.wav" } },
            "SoundDataByTypeIds": { "ButtonClick": { "Clip": "Click" } }
        })";
        resources = std::make_unique<engine::storage::Resources>(root);
        assets = std::make_unique<Infrastructure::AssetProvider>(*resources);
        scene = &scenes.CreateScene("ViewActions");
        scenes.SetActiveScene(*scene);
        scene->Awake();
        sounds = std::make_unique<Common::Audio::SoundsFactory>(*assets, routines, scenes);
        sounds->Initialize();
        provider = std::make_unique<Infrastructure::ProjectServicesProvider>(*assets, *sounds);
        buttonObject = &scene->CreateObject("PlayButton");
        button = &buttonObject->AddComponent<engine::ui::Button>();
        target = &scene->CreateObject("Target");
    }
    void TearDown() override {
        scenes.UnloadAllScenes();
        engine::core::Time::Reset();
        // The folder goes last, after the scenes have been unloaded.
        std::filesystem::remove_all(root);
    }

    void Frames(int count, bool paused = false) {
        // When paused, the first time step is zero while the second still advances by 0.1 s.
        for (int i = 0; i < count; ++i) tweens.Tick(paused ? 0.0F : 0.1F, 0.1F);
    }
};

} // namespace viewactiontest
