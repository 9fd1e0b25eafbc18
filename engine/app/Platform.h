#pragma once

namespace engine::audio {
class AudioEngine;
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

namespace engine::app {

class Application;

// The device facilities a game plays on, owned by the application and bound into the project
// container as instances.
struct Platform {
    input::Input& Input;
    physics::PhysicsWorld& Physics;
    tween::TweenManager& Tweens;
    ui::EventSystem& Events;
    audio::AudioEngine& Audio;
};

// Makes the facilities once per application: touches sampled at the start of each frame, tweens
// after the routines, the physics step after each fixed step; sound goes to a silent backend until
// a front end plugs in its own (AudioEngine::SetBackend); the outside services (analytics, social,
// ad mediation, payments) are bound under their interfaces over the local stand-ins.
Platform AttachPlatform(Application& application);

} // namespace engine::app
