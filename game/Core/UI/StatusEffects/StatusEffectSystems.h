#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/UI/StatusEffects/UIStatusEffects.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/scene/Handle.h"

namespace Core::UI::StatusEffects {

// On a unit: its status row entity.
struct UIStatusEffectsHolder {
    Common::Ecs::PackedEntityPtr Value;
};

// On a row entity: the row's view.
struct UIStatusEffectsComponent {
    engine::scene::Handle<UIStatusEffects> Value;
};

namespace Systems {

// Shows every unit's current statuses in its row, every pass.
class UIStatusEffectsSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<UIStatusEffectsHolder, AutoBattles::BattleStatusEffects::StatusEffects>>
        _filter{this};
    engine::ecs::PoolInject<UIStatusEffectsHolder> _holders{this};
    engine::ecs::PoolInject<AutoBattles::BattleStatusEffects::StatusEffects> _statusEffects{this};
    engine::ecs::PoolInject<UIStatusEffectsComponent> _rows{this};
};

// A dying unit's row goes through the destroy pipeline of the same pass; the unit forgets it.
class RemoveUIStatusEffectsHolderOnDieSystem final : public engine::ecs::IEcsRunSystem,
                                                     public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<UIStatusEffectsHolder, AutoBattles::Damages::IsDie>> _filter{this};
    engine::ecs::PoolInject<UIStatusEffectsHolder> _holders{this};
};

} // namespace Systems

} // namespace Core::UI::StatusEffects
