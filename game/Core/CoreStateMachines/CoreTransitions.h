#pragma once
#include <span>
#include <string_view>

namespace engine::ecs {
class World;
}

namespace Core::CoreStateMachines {

class CoreStateMachineService;

// One of the run's twelve transitions, by its phases' names.
struct CoreTransition {
    std::string_view From;
    std::string_view To;
    void (*Post)(const CoreStateMachineService& service);
};

// The twelve transitions in the machine's system order.
[[nodiscard]] std::span<const CoreTransition> CoreTransitions();
// The first listed transition between the named phases; null when the run has none.
[[nodiscard]] const CoreTransition* FindCoreTransition(std::string_view from, std::string_view to);
// The machine's phase (the first one found, in the order a run meets them); empty without a machine.
[[nodiscard]] std::string_view CurrentCoreStateName(engine::ecs::World& world);

} // namespace Core::CoreStateMachines
