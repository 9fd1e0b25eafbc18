/*
 * Lists the run's phase changes as data, so that they can be found and posted by name. Each row
 * pairs two phase names with a function that calls the typed ChangeState for them. The current
 * phase is read from the components on the machine entity, not from the table.
 */
#include "Core/CoreStateMachines/CoreTransitions.h"

#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"

#include <array>

namespace Core::CoreStateMachines {

namespace {

template <class From, class To>
constexpr CoreTransition Make() {
    // The lambda captures nothing, so it converts to the plain function pointer in Post and the
    // table can be built at compile time.
    return {From::Name, To::Name, [](const CoreStateMachineService& service) { service.ChangeState<From, To>(); }};
}

constexpr std::array Table{
    Make<StartCoreState, ShowIntroductionState>(),       Make<ShowIntroductionState, CharacterRunState>(),
    Make<StartCoreState, CharacterRunState>(),           Make<StartAutoBattleState, AutoBattleState>(),
    Make<AutoBattleState, EndAutoBattleState>(),         Make<EndAutoBattleState, QuadrelState>(),
    Make<CharacterRunState, EnemyRunState>(),            Make<EnemyRunState, StartAutoBattleState>(),
    Make<QuadrelState, QuadrelRewardsState>(),           Make<QuadrelRewardsState, CharacterRunState>(),
    Make<AutoBattleState, WinGameState>(),               Make<AutoBattleState, LoseGameState>(),
};

template <class... States>
std::string_view FirstHeld(engine::ecs::World& world, engine::ecs::Entity machine) {
    // Stays empty until a held phase is found; from then on the empty() test skips the remaining
    // pool lookups.
    std::string_view name;
    ((name.empty() && world.GetPool<States>().Has(machine) ? (name = States::Name, 0) : 0), ...);
    return name;
}

} // namespace

std::span<const CoreTransition> CoreTransitions() { return Table; }

const CoreTransition* FindCoreTransition(std::string_view from, std::string_view to) {
    for (const auto& transition : Table) {
        if (transition.From == from && transition.To == to) return &transition;
    }
    return nullptr;
}

std::string_view CurrentCoreStateName(engine::ecs::World& world) {
    auto& machines = world.Filter<CoreStateMachine>().End();
    for (const engine::ecs::Entity machine : machines) {
        // Returns on the first pass, so only the first machine counts.
        return FirstHeld<StartCoreState, ShowIntroductionState, CharacterRunState, EnemyRunState, StartAutoBattleState,
                         AutoBattleState, EndAutoBattleState, QuadrelState, QuadrelRewardsState, WinGameState,
                         LoseGameState>(world, machine);
    }
    return {};
}

} // namespace Core::CoreStateMachines
