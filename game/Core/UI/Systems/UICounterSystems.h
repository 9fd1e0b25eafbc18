/*
 * Declares three systems that read battle entities and write to interface views. Each gets its
 * services by reference through the constructor and its filters and pools through the injection
 * host. Filters choose the entities to visit, while pools read a component or test whether an
 * entity has it. The filters' component lists therefore decide both what is shown and which pool
 * reads are valid.
 */
#pragma once
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/CoreStateMachines/CoreStates.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace UI {
// Forward declarations are enough here and below, as the systems only keep references; the source
// file includes the full types to call them.
class UIMainService;
}
namespace Core::Levels {
class LevelService;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
}
namespace Core::AutoBattles::UI {
class AutoBattleInfoPanelService;
}

namespace Core::UI::Systems {

// Names the battle while the run waits for it, fights it or has just won it; hidden otherwise.
class UIBattleCounterSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, Levels::LevelService, AutoBattles::AutoBattleProvider>;
    // The services are held by reference, so they must outlive the system.
    UIBattleCounterSystem(::UI::UIMainService& uiMainService, Levels::LevelService& levelService,
                          AutoBattles::AutoBattleProvider& autoBattleProvider)
        : _uiMainService(uiMainService), _levelService(levelService), _autoBattleProvider(autoBattleProvider) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::UI::UIMainService& _uiMainService;
    Levels::LevelService& _levelService;
    AutoBattles::AutoBattleProvider& _autoBattleProvider;
    // Matches the machine in whatever state it is; the three pools below then tell which state
    // that is.
    engine::ecs::FilterInject<engine::ecs::Inc<CoreStateMachines::CoreStateMachine>> _machine{this};
    engine::ecs::PoolInject<CoreStateMachines::StartAutoBattleState> _startAutoBattleStates{this};
    engine::ecs::PoolInject<CoreStateMachines::AutoBattleState> _autoBattleStates{this};
    // Used twice: it keeps the counter visible after a battle and selects how the battle number is
    // worked out.
    engine::ecs::PoolInject<CoreStateMachines::EndAutoBattleState> _endAutoBattleStates{this};
};

// The character's stats on the battle's information panel, shown while there is a character.
class UICharacterStatsSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<AutoBattles::UI::AutoBattleInfoPanelService>;
    explicit UICharacterStatsSystem(AutoBattles::UI::AutoBattleInfoPanelService& autoBattleInfoPanelService)
        : _autoBattleInfoPanelService(autoBattleInfoPanelService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    AutoBattles::UI::AutoBattleInfoPanelService& _autoBattleInfoPanelService;
    // All five components are required. A character lacking even one, for example FinalDefense,
    // does not match, and the panel is hidden as if there were no character.
    engine::ecs::FilterInject<engine::ecs::Inc<AutoBattles::Units::Character, AutoBattles::Stats::CurrentHp,
                                               AutoBattles::Stats::FinalHp, AutoBattles::Stats::FinalAttack,
                                               AutoBattles::Stats::FinalDefense>>
        _characters{this};
    // These four pools are read without a Has test, which holds only while the filter above
    // requires the same components. Dropping one from the filter would need a test in Run.
    engine::ecs::PoolInject<AutoBattles::Stats::CurrentHp> _currentHps{this};
    engine::ecs::PoolInject<AutoBattles::Stats::FinalHp> _finalHps{this};
    engine::ecs::PoolInject<AutoBattles::Stats::FinalAttack> _finalAttacks{this};
    engine::ecs::PoolInject<AutoBattles::Stats::FinalDefense> _finalDefenses{this};
};

// The character's hits, shown from the first one.
class UIHitCounterSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<::UI::UIMainService>;
    explicit UIHitCounterSystem(::UI::UIMainService& uiMainService) : _uiMainService(uiMainService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::UI::UIMainService& _uiMainService;
    // Asks for less than the stats filter does, so hits can be shown for a character whose final
    // stats are not there yet.
    engine::ecs::FilterInject<engine::ecs::Inc<AutoBattles::Units::Character, AutoBattles::HitCounters::HitCounter>> _characters{this};
    engine::ecs::PoolInject<AutoBattles::HitCounters::HitCounter> _hitCounters{this};
};

} // namespace Core::UI::Systems
