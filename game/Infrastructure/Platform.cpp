/*
 * Creates the input, physics, tween, interface and audio facilities, hooks them into the
 * application's frame and binds them into its container. The application owns them all, and the
 * hooks, the binding and the returned Platform only refer to them. The order of creation matters,
 * since later facilities use earlier ones.
 */
#include "Infrastructure/Platform.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/AppInput.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchPointer.h"

namespace Infrastructure {

Platform AttachPlatform(engine::app::Application& application) {
    auto& input = application.AddFacility(std::make_unique<engine::input::Input>());
    engine::input::AttachInput(application, input);
    auto& physics = application.AddFacility(std::make_unique<engine::physics::PhysicsWorld>(application.Scenes()));
    // Simulates by the fixed step's length, not by the frame's, so the result does not follow the
    // frame rate.
    application.AddFixedStepEndHook([&physics] { physics.Simulate(engine::core::Time::FixedDeltaTime()); });
    auto& tweens = application.AddFacility(std::make_unique<engine::tween::TweenManager>());
    // Passes both scaled and unscaled time, so a tween can follow either clock.
    application.AddAfterRoutinesHook(
        [&tweens] { tweens.Tick(engine::core::Time::DeltaTime(), engine::core::Time::UnscaledDeltaTime()); });
    auto& events = application.AddFacility(std::make_unique<engine::ui::EventSystem>(application.Scenes()));
    // After the input's frame start: the interface is pressed by the same touches the game reads.
    engine::ui::AttachTouchPointer(application, events, input);
    // Made before the engine that refers to it, so with teardown in reverse order it also outlives
    // that engine.
    auto& backend = application.AddFacility(std::make_unique<engine::audio::NullAudioBackend>());
    auto& audio = application.AddFacility(std::make_unique<engine::audio::AudioEngine>(backend));
    engine::audio::AudioEngine::SetCurrent(&audio);
    // Made after the engine, so it goes first and the process default is back before the engine dies.
    struct CurrentAudio {
        ~CurrentAudio() { engine::audio::AudioEngine::SetCurrent(nullptr); }
    };
    application.AddFacility(std::make_unique<CurrentAudio>());

    // The captured names are references to facilities, not to objects local to this function, so
    // the callback stays valid after the return for as long as the application keeps them.
    application.AddPlatformBinding([&](engine::di::Container& container) {
        container.BindInstance<engine::input::Input>(input);
        container.BindInstance<engine::physics::PhysicsWorld>(physics);
        container.BindInstance<engine::tween::TweenManager>(tweens);
        container.BindInstance<engine::ui::EventSystem>(events);
        container.BindInstance<engine::audio::AudioEngine>(audio);
    });
    // Filled by position, so this order must match the fields of Platform.
    return {input, physics, tweens, events, audio};
}

} // namespace Infrastructure
