#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::animation {

// An animation event as it fires.
struct AnimationEvent {
    std::string State;
    std::string Name;
    float NormalizedTime = 0;
};

// Plays the states of a controller headless: the current state's normalized time runs on with
// each Update (scaled time, or unscaled when asked, times Speed), events fire when it passes
// their times, and transitions follow triggers or the end of a play. A looping state counts up
// past 1 (2.5 is halfway through its third play); a one-shot state stops at 1.
// Unknown parameter or state names are logged as warnings and change nothing.
class Animator final : public scene::Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
    // Copies everything but the event handlers, which stay with the original.
    Animator(const Animator& other)
        : scene::Component(other), _controller(other._controller), _values(other._values), _state(other._state),
          _normalizedTime(other._normalizedTime), _fromStart(other._fromStart), _serial(other._serial),
          _speed(other._speed), _unscaledTime(other._unscaledTime) {}
    Animator& operator=(const Animator&) = delete;

    // Resets every parameter to its default and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller) {
        _controller = std::move(controller);
        _values.clear();
        _state = nullptr;
        if (!_controller) return;
        for (const auto& parameter : _controller->Parameters) {
            _values.push_back(parameter.Type == AnimatorParameterType::Trigger ? 0.0F : parameter.DefaultValue);
        }
        if (const auto* state = _controller->GetDefaultState()) Enter(*state, 0);
    }
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& GetController() const { return _controller; }

    // The controller's parameters in its order, with their types.
    [[nodiscard]] const std::vector<AnimatorParameter>& GetParameters() const {
        static const std::vector<AnimatorParameter> none;
        return _controller ? _controller->Parameters : none;
    }
    [[nodiscard]] bool HasParameter(std::string_view name) const { return Find(name) >= 0; }

    void SetTrigger(std::string_view name) { Write(name, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Write(name, AnimatorParameterType::Trigger, 0); }
    // Whether the trigger is set and not yet consumed by a transition.
    [[nodiscard]] bool GetTrigger(std::string_view name) const { return Read(name, AnimatorParameterType::Trigger) != 0; }
    void SetBool(std::string_view name, bool value) { Write(name, AnimatorParameterType::Bool, value ? 1.0F : 0.0F); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return Read(name, AnimatorParameterType::Bool) != 0; }
    void SetInteger(std::string_view name, int value) {
        Write(name, AnimatorParameterType::Int, static_cast<float>(value));
    }
    [[nodiscard]] int GetInteger(std::string_view name) const {
        return static_cast<int>(std::lround(Read(name, AnimatorParameterType::Int)));
    }
    void SetFloat(std::string_view name, float value) { Write(name, AnimatorParameterType::Float, value); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return Read(name, AnimatorParameterType::Float); }

    // Enters the state at once at the normalized time; events before that time do not fire.
    void Play(std::string_view stateName, float normalizedTime = 0) {
        const AnimatorStateData* state = _controller ? _controller->FindState(stateName) : nullptr;
        if (state == nullptr) {
            Warn("no state named " + std::string(stateName));
            return;
        }
        Enter(*state, normalizedTime);
    }
    [[nodiscard]] bool HasState(std::string_view name) const { return _controller && _controller->FindState(name); }
    [[nodiscard]] const std::string& GetCurrentStateName() const {
        static const std::string none;
        return _state != nullptr ? _state->Name : none;
    }
    [[nodiscard]] bool IsInState(std::string_view name) const { return _state != nullptr && _state->Name == name; }
    [[nodiscard]] float GetNormalizedTime() const { return _normalizedTime; }
    // Seconds of one play of the current state at speed 1; 0 with no state.
    [[nodiscard]] float GetCurrentStateDuration() const { return _state != nullptr ? _state->Duration : 0.0F; }

    [[nodiscard]] float GetSpeed() const { return _speed; }
    // Negative speeds count as 0.
    void SetSpeed(float speed) { _speed = std::max(0.0F, speed); }
    [[nodiscard]] bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Raised for every event as it fires, handlers in the order they connected.
    core::Signal<const AnimationEvent&> OnEvent;

    // One step of the given seconds (before Speed): a set trigger's transition, then the clock,
    // the events passed (each play's events in the order listed), and the end-of-play transition.
    // A stopped clock (0 seconds or speed 0) changes nothing.
    void Advance(float seconds) {
        if (_state == nullptr || seconds * _speed <= 0) return;
        TakeTriggeredTransition();
        const float duration = _state->Duration;
        float delta = seconds * _speed * _state->Speed;
        if (delta <= 0) return;
        // A state without length plays through once a step.
        delta = duration > 0 ? delta / duration : 1.0F;
        const float from = _normalizedTime;
        float to = from + delta;
        if (!_state->Loop) to = std::min(to, 1.0F);
        if (to <= from) return;
        const AnimatorStateData& state = *_state;
        const unsigned serial = _serial;
        _normalizedTime = to;
        if (!FireEvents(state, from, to, serial)) return;
        _fromStart = false;
        const bool ended = state.Loop ? std::floor(to) > std::floor(from) : to >= 1.0F;
        if (ended) TakeExitTransition();
    }

    void Update() override {
        Advance(_unscaledTime ? core::Time::UnscaledDeltaTime() : core::Time::DeltaTime());
    }

    // Shares the controller and copies parameters and settings; handlers stay with the original.
    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        auto copy = std::make_unique<Animator>(*this);
        if (const auto* state = _controller ? _controller->GetDefaultState() : nullptr) copy->Enter(*state, 0);
        return copy;
    }

private:
    [[nodiscard]] int Find(std::string_view name) const {
        const auto& parameters = GetParameters();
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].Name == name) return static_cast<int>(i);
        }
        return -1;
    }

    [[nodiscard]] int Checked(std::string_view name, AnimatorParameterType type) const {
        const int index = Find(name);
        if (index < 0) {
            Warn("no parameter named " + std::string(name));
        } else if (GetParameters()[static_cast<size_t>(index)].Type != type) {
            Warn("parameter " + std::string(name) + " is of another type");
            return -1;
        }
        return index;
    }

    void Write(std::string_view name, AnimatorParameterType type, float value) {
        const int index = Checked(name, type);
        if (index >= 0) _values[static_cast<size_t>(index)] = value;
    }

    [[nodiscard]] float Read(std::string_view name, AnimatorParameterType type) const {
        const int index = Checked(name, type);
        return index >= 0 ? _values[static_cast<size_t>(index)] : 0.0F;
    }

    void Warn(const std::string& what) const {
        const std::string owner = HasObject() ? GetObject().GetName() : std::string("(no object)");
        core::Log::Warning("Animator of " + owner + ": " + what);
    }

    void Enter(const AnimatorStateData& state, float normalizedTime) {
        _state = &state;
        _normalizedTime = normalizedTime;
        _fromStart = normalizedTime <= 0;
        ++_serial;
    }

    void TakeTriggeredTransition() {
        for (const auto& transition : _controller->Transitions) {
            if (transition.Trigger.empty() || (!transition.From.empty() && transition.From != _state->Name)) continue;
            const int index = Find(transition.Trigger);
            if (index < 0 || _values[static_cast<size_t>(index)] == 0) continue;
            _values[static_cast<size_t>(index)] = 0;
            Play(transition.To);
            return;
        }
    }

    void TakeExitTransition() {
        for (const auto& transition : _controller->Transitions) {
            if (transition.Trigger.empty() && transition.From == _state->Name) {
                Play(transition.To);
                return;
            }
        }
    }

    // Fires the events passed in (from, to]; at the start of a state [from, to]. False when a
    // handler changed the state, which ends this step.
    bool FireEvents(const AnimatorStateData& state, float from, float to, unsigned serial) {
        if (state.Events.empty()) return true;
        const int firstPlay = state.Loop ? static_cast<int>(std::floor(from)) : 0;
        const int lastPlay = state.Loop ? static_cast<int>(std::floor(to)) : 0;
        for (int play = firstPlay; play <= lastPlay; ++play) {
            for (const auto& event : state.Events) {
                const float at = static_cast<float>(play) + event.NormalizedTime;
                const bool passed = (_fromStart ? at >= from : at > from) && at <= to;
                if (!passed) continue;
                const AnimationEvent fired{state.Name, event.Name, event.NormalizedTime};
                OnEvent.Emit(fired);
                if (_serial != serial) return false;
            }
        }
        return true;
    }

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;
    const AnimatorStateData* _state = nullptr;
    float _normalizedTime = 0;
    bool _fromStart = true;
    unsigned _serial = 0;
    float _speed = 1;
    bool _unscaledTime = false;
};

} // namespace engine::animation
