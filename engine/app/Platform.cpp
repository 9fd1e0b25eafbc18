/*
 * Creates the facilities a game plays on, hands them to the application to own, and hooks them
 * into its frame. Hooks of one kind run in the order they are added here, and facilities are
 * destroyed in the reverse of the order they are added, so the order of the statements matters on
 * both counts. The container bindings are only stored here and run when the project container is
 * built, so this has to be called before that happens. The references captured by the hooks and
 * returned to the caller stay valid while the application lives.
 */
#include "engine/app/Platform.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/LocalAdMediationService.h"
#include "engine/services/LocalPaymentService.h"
#include "engine/services/LocalServices.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchPointer.h"

namespace engine::app {

Platform AttachPlatform(Application& application) {
    auto& input = application.AddFacility(std::make_unique<engine::input::Input>());
    // Added before the touch pointer's hook below, which reads the state this one prepares.
    application.AddFrameStartHook([&input] { input.BeginFrame(); });
    auto& physics = application.AddFacility(std::make_unique<engine::physics::PhysicsWorld>(application.Scenes()));
    // Runs after the ticks and component updates of the same fixed step, so forces or moves they
    // apply count in this simulation. It gets the fixed step length, not the frame's delta, and
    // may run several times in a frame or not at all.
    application.AddFixedStepEndHook([&physics] { physics.Simulate(engine::core::Time::FixedDeltaTime()); });
    auto& tweens = application.AddFacility(std::make_unique<engine::tween::TweenManager>());
    // Both deltas are passed, so the tween manager has game time and real time to work with.
    application.AddAfterRoutinesHook(
        [&tweens] { tweens.Tick(engine::core::Time::DeltaTime(), engine::core::Time::UnscaledDeltaTime()); });
    auto& events = application.AddFacility(std::make_unique<engine::ui::EventSystem>(application.Scenes()));
    // After the input's frame start: the interface is pressed by the same touches the game reads.
    application.AddFrameStartHook([&events, &input] { engine::ui::FeedTouchPointer(events, input); });
    // The engine is built on this backend, so the backend is added first and therefore destroyed
    // after it.
    auto& backend = application.AddFacility(std::make_unique<engine::audio::NullAudioBackend>());
    auto& audio = application.AddFacility(std::make_unique<engine::audio::AudioEngine>(backend));
    engine::audio::AudioEngine::SetCurrent(&audio);
    // Made after the engine, so it goes first and the process default is back before the engine dies.
    struct CurrentAudio {
        // Clears the process-wide pointer, which would otherwise dangle once the engine is gone.
        ~CurrentAudio() { engine::audio::AudioEngine::SetCurrent(nullptr); }
    };
    application.AddFacility(std::make_unique<CurrentAudio>());

    // Outside services run over local stand-ins; the game starts them only on a device.
    auto& mobileAnalytics = application.AddFacility(std::make_unique<engine::services::LocalMobileAnalyticsService>(
        application.Options().DataDir / engine::services::LocalMobileAnalyticsService::FileName));
    auto& productAnalytics = application.AddFacility(std::make_unique<engine::services::LocalProductAnalyticsService>());
    auto& social = application.AddFacility(std::make_unique<engine::services::LocalSocialService>());
    auto& mediation = application.AddFacility(std::make_unique<engine::services::LocalAdMediationService>());
    auto& payments = application.AddFacility(std::make_unique<engine::services::LocalPaymentService>());
    // Their answers come on real time, so they go on while the game is paused.
    application.AddAfterRoutinesHook([&mediation, &payments] {
        mediation.Tick(engine::core::Time::UnscaledDeltaTime());
        payments.Tick(engine::core::Time::UnscaledDeltaTime());
    });

    application.AddPlatformBinding([&](engine::di::Container& container) {
        container.BindInstanceInterfaces<engine::services::IMobileAnalyticsService>(mobileAnalytics);
        container.BindInstanceInterfaces<engine::services::IProductAnalyticsService>(productAnalytics);
        container.BindInstanceInterfaces<engine::services::ISocialService>(social);
        container.BindInstanceInterfaces<engine::services::IAdMediationService>(mediation);
        // Bound under its concrete class as well as its interface, so code can also ask for the
        // local service itself; the other services are bound through their interfaces alone.
        container.BindInstance<engine::services::LocalAdMediationService>(mediation);
        container.BindInstanceInterfaces<engine::services::IPaymentService>(payments);
        container.BindInstance<engine::input::Input>(input);
        container.BindInstance<engine::physics::PhysicsWorld>(physics);
        container.BindInstance<engine::tween::TweenManager>(tweens);
        container.BindInstance<engine::ui::EventSystem>(events);
        container.BindInstance<engine::audio::AudioEngine>(audio);
    });
    return {input, physics, tweens, events, audio};
}

} // namespace engine::app
