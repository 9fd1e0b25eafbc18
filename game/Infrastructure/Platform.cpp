#include "Infrastructure/Platform.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/AppInput.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace Infrastructure {

Platform AttachPlatform(engine::app::Application& application) {
    auto& input = application.AddFacility(std::make_unique<engine::input::Input>());
    engine::input::AttachInput(application, input);
    auto& physics = application.AddFacility(std::make_unique<engine::physics::PhysicsWorld>(application.Scenes()));
    application.AddFixedStepEndHook([&physics] { physics.Simulate(engine::core::Time::FixedDeltaTime()); });
    application.AddPlatformBinding([&input, &physics](engine::di::Container& container) {
        container.BindInstance<engine::input::Input>(input);
        container.BindInstance<engine::physics::PhysicsWorld>(physics);
    });
    return {input, physics};
}

} // namespace Infrastructure
