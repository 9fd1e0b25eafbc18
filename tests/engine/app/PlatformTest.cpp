/*
 * Checks by address that the facilities AttachPlatform returns are the very objects the project
 * container resolves, and that the current audio engine is the platform's only while the
 * application exists.
 */
#include "engine/app/Platform.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

engine::app::ApplicationOptions Options() {
    engine::app::ApplicationOptions options;
    options.DataDir = std::filesystem::temp_directory_path() / "tb-platform-test";
    options.ResourcesDir = options.DataDir;
    return options;
}

// The game reaches its device facilities through the project container, the very ones the
// application keeps; sound plays through them until the application goes, then through the
// process default again (never a dead engine).
TEST(Platform, TheFacilitiesAreTheProjectsAndTheAudioEngineIsCurrentWhileTheApplicationLives) {
    // Taken before the application exists, to compare with once it is gone.
    auto& processDefault = engine::audio::AudioEngine::Current();
    {
        engine::app::Application application(Options());
        // Attached before Start, while the project container is read only after it.
        const auto platform = engine::app::AttachPlatform(application);
        application.Scenes().RegisterBuilder("Play", [](engine::scene::Scene&) {});
        application.Start("Play");
        auto& project = *application.GetProjectContainer();
        // Addresses are compared because an equal but separate object would leave the game reading
        // other state than the platform's.
        EXPECT_EQ(&project.Resolve<engine::input::Input>(), &platform.Input);
        EXPECT_EQ(&project.Resolve<engine::physics::PhysicsWorld>(), &platform.Physics);
        EXPECT_EQ(&project.Resolve<engine::tween::TweenManager>(), &platform.Tweens);
        EXPECT_EQ(&project.Resolve<engine::ui::EventSystem>(), &platform.Events);
        EXPECT_EQ(&project.Resolve<engine::audio::AudioEngine>(), &platform.Audio);
        EXPECT_EQ(&engine::audio::AudioEngine::Current(), &platform.Audio);
    }
    EXPECT_EQ(&engine::audio::AudioEngine::Current(), &processDefault);
    // Options() yields the same path again; the directory is removed only after the application
    // that was given it.
    std::filesystem::remove_all(Options().DataDir);
}

} // namespace
