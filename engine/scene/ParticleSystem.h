#pragma once
#include "engine/scene/Component.h"

#include <memory>

namespace engine::scene {

// What a particle system does to its object when it stops by itself.
enum class ParticleStopAction { None, Disable, Destroy };

// An emitter's timeline, headless: it plays for Duration seconds (over and over when looping) on
// scaled time, or unscaled time when asked. The front end draws the particles.
class ParticleSystem final : public Component {
public:
    float Duration = 1;
    bool Loop = false;
    bool PlayOnAwake = true;
    bool UseUnscaledTime = false;
    ParticleStopAction StopAction = ParticleStopAction::None;

    // Restarts from the beginning; with children, their systems too.
    void Play(bool withChildren = true);
    // Stops at once, without the stop action; with children, their systems too.
    void Stop(bool withChildren = true);
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    // Seconds since the current play began.
    [[nodiscard]] float GetTime() const { return _time; }
    // Moves the timeline on; a one-shot system that reaches its end stops and applies StopAction.
    void Advance(float seconds);

    void Awake() override;
    void Update() override;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override;

private:
    bool _playing = false;
    float _time = 0;
};

} // namespace engine::scene
