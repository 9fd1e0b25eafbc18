#pragma once
#include <string_view>

namespace Core::CoreStateMachines {

// The run's machine entity; one per core scene, never destroyed while the scene lives.
struct CoreStateMachine {};

// The run's phases, in the order a run meets them; the machine carries exactly one.
struct StartCoreState {
    static constexpr std::string_view Name = "StartCoreState";
};
struct ShowIntroductionState {
    static constexpr std::string_view Name = "ShowIntroductionState";
};
struct CharacterRunState {
    static constexpr std::string_view Name = "CharacterRunState";
};
struct EnemyRunState {
    static constexpr std::string_view Name = "EnemyRunState";
};
struct StartAutoBattleState {
    static constexpr std::string_view Name = "StartAutoBattleState";
};
struct AutoBattleState {
    static constexpr std::string_view Name = "AutoBattleState";
};
struct EndAutoBattleState {
    static constexpr std::string_view Name = "EndAutoBattleState";
};
struct QuadrelState {
    static constexpr std::string_view Name = "QuadrelState";
};
struct QuadrelRewardsState {
    static constexpr std::string_view Name = "QuadrelRewardsState";
};
struct WinGameState {
    static constexpr std::string_view Name = "WinGameState";
};
struct LoseGameState {
    static constexpr std::string_view Name = "LoseGameState";
};

// A request to move the machine from one phase to the next, on an entity of its own.
template <class From, class To>
struct ChangeState {};

} // namespace Core::CoreStateMachines
