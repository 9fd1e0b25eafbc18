/*
 * Keeps the play clock of an emitter and applies the stop action when a one-shot run reaches its
 * Duration. Awake may start the clock, Update feeds it frame time through Advance, and a call to
 * Stop halts it where it is.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine::scene {

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Passing false makes each system start only itself, so nested children are not walked
        // again.
        for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(true)) system->Play(false);
        return;
    }
    _playing = true;
    _time = 0;
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(true)) system->Stop(false);
        return;
    }
    _playing = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!_playing) return;
    _time += seconds;
    if (Loop || _time < Duration) return;
    // Cleared before the action, so the action runs once per play and finds the system already
    // stopped.
    _playing = false;
    switch (StopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: GetObject().SetActive(false); break;
    case ParticleStopAction::Destroy: GetObject().Destroy(); break;
    }
}

void ParticleSystem::Awake() {
    if (PlayOnAwake) Play(false);
}

void ParticleSystem::Update() { Advance(UseUnscaledTime ? core::Time::UnscaledDeltaTime() : core::Time::DeltaTime()); }

std::unique_ptr<Component> ParticleSystem::Clone() const {
    auto copy = std::make_unique<ParticleSystem>(*this);
    // A copy of a running system begins stopped, and its own Awake decides whether it plays.
    copy->_playing = false;
    copy->_time = 0;
    return copy;
}

} // namespace engine::scene
