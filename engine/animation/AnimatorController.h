#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    // The starting value, read as the parameter's type (a trigger starts reset).
    float DefaultValue = 0;
};

// A callback point of a state, at a normalized time (0 = start, 1 = end of one play).
struct AnimationEventData {
    float NormalizedTime = 0;
    std::string Name;
};

struct AnimatorStateData {
    std::string Name;
    // Seconds of one play at speed 1.
    float Duration = 1;
    bool Loop = false;
    float Speed = 1;
    std::vector<AnimationEventData> Events;
};

// From a state (empty: from any state) to another when the trigger is set (the trigger is then
// consumed); without a trigger, when the From state reaches the end of a play.
struct AnimatorTransitionData {
    std::string From;
    std::string To;
    std::string Trigger;
};

// What an animator plays, as data shared by every animator made from it.
struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorStateData> States;
    // Checked in order; the first that applies is taken.
    std::vector<AnimatorTransitionData> Transitions;
    // The state entered first; the first state when empty.
    std::string DefaultState;

    [[nodiscard]] const AnimatorStateData* FindState(std::string_view name) const {
        for (const auto& state : States) {
            if (state.Name == name) return &state;
        }
        return nullptr;
    }
    [[nodiscard]] const AnimatorStateData* GetDefaultState() const {
        if (States.empty()) return nullptr;
        const AnimatorStateData* named = DefaultState.empty() ? nullptr : FindState(DefaultState);
        return named != nullptr ? named : &States.front();
    }
};

} // namespace engine::animation
