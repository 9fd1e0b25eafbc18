#pragma once

namespace engine::app {
class Application;
}
namespace engine::input {
class Input;
}
namespace engine::physics {
class PhysicsWorld;
}

namespace Infrastructure {

// The device facilities the game plays on, owned by the application and bound into the project.
struct Platform {
    engine::input::Input& Input;
    engine::physics::PhysicsWorld& Physics;
};

// Makes the facilities once per application: touches sampled at the start of each frame, the
// physics step after each fixed step.
Platform AttachPlatform(engine::app::Application& application);

} // namespace Infrastructure
