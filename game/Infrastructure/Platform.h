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
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class EventSystem;
}
namespace engine::audio {
class AudioEngine;
}

namespace Infrastructure {

// The device facilities the game plays on, owned by the application and bound into the project.
struct Platform {
    engine::input::Input& Input;
    engine::physics::PhysicsWorld& Physics;
    engine::tween::TweenManager& Tweens;
    engine::ui::EventSystem& Events;
    engine::audio::AudioEngine& Audio;
};

// Makes the facilities once per application: touches sampled at the start of each frame, tweens
// after the routines, the physics step after each fixed step; sound goes to a silent backend.
Platform AttachPlatform(engine::app::Application& application);

} // namespace Infrastructure
