#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Heals/HealComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/UI/HealthBars/UIHealthBar.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/scene/Handle.h"

namespace Core::UI::HealthBars {

// On a unit: its bar entity.
struct HealthBarHolder {
    Common::Ecs::PackedEntityPtr Value;
};

// On a bar entity: the bar's view.
struct HealthBar {
    engine::scene::Handle<UIHealthBar> Value;
};

// One-frame flag on a unit asking for a refresh of its bar.
struct UpdateHealthBar {};

namespace Systems {

// Shows the flagged units' hit points and shield; a bar is initialised with the unit's maximum on
// its first refresh.
class SetValueHealthBarSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<HealthBarHolder, UpdateHealthBar, AutoBattles::Stats::CurrentHp,
                                               AutoBattles::Stats::FinalHp>>
        _filter{this};
    engine::ecs::PoolInject<HealthBarHolder> _holders{this};
    engine::ecs::PoolInject<AutoBattles::Stats::CurrentHp> _currentHps{this};
    engine::ecs::PoolInject<AutoBattles::Stats::FinalHp> _finalHps{this};
    engine::ecs::PoolInject<AutoBattles::Stats::Shield> _shields{this};
};

// The character's bar shows only while the auto battle runs.
class CharacterHealthBarVisibilitySystem final : public engine::ecs::IEcsRunSystem,
                                                 public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<AutoBattles::Units::Character, HealthBarHolder,
                                               AutoBattles::Stats::CurrentHp, AutoBattles::Stats::FinalHp>>
        _filter{this};
    engine::ecs::FilterInject<engine::ecs::Inc<CoreStateMachines::AutoBattleState>> _autoBattleState{this};
    engine::ecs::PoolInject<HealthBarHolder> _holders{this};
};

// The enemies' bars show only while the auto battle runs.
class EnemyHealthBarVisibilitySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<AutoBattles::Units::Enemy, HealthBarHolder>> _filter{this};
    engine::ecs::FilterInject<engine::ecs::Inc<CoreStateMachines::AutoBattleState>> _autoBattleState{this};
    engine::ecs::PoolInject<HealthBarHolder> _holders{this};
};

// A hit refreshes the unit's bar in the same pass.
class UpdateHealthBarByWasDamageSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<HealthBarHolder, AutoBattles::Damages::WasDamage>> _filter{this};
    engine::ecs::PoolInject<UpdateHealthBar> _updates{this};
};

// A heal refreshes the unit's bar in the same pass.
class UpdateHealthBarByWasHealSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<HealthBarHolder, AutoBattles::Heals::WasHealAdded>> _filter{this};
    engine::ecs::PoolInject<UpdateHealthBar> _updates{this};
};

// A dying unit's bar goes through the destroy pipeline of the same pass; the unit forgets it.
class RemoveHealthBarHolderOnDieSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<HealthBarHolder, AutoBattles::Damages::IsDie>> _filter{this};
    engine::ecs::PoolInject<HealthBarHolder> _holders{this};
};

} // namespace Systems

} // namespace Core::UI::HealthBars
