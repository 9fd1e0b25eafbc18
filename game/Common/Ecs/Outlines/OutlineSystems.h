#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/Outlines/OutlineComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Outlines {

// Switches on the outlines of entities that always want one.
class AlwaysOutlineSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<OutlineHolder, OutlineAlways>, engine::ecs::Exc<Outlined>> _outlineFilter{
        this};
    engine::ecs::PoolInject<OutlineHolder> _holders{this};
    engine::ecs::PoolInject<Outlined> _outlined{this};
};

// Outlines requested entities in the requested colour and switches the outline off once neither
// a request nor the always tag is left, or the entity is marked for destruction.
class OutlineSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<OutlineHolder, OutlineRequest>,
                              engine::ecs::Exc<Outlined, Destroy::Destroy>>
        _selectOn{this};
    engine::ecs::FilterInject<engine::ecs::Inc<OutlineHolder, Outlined>, engine::ecs::Exc<OutlineRequest, OutlineAlways>>
        _selectOff{this};
    engine::ecs::FilterInject<engine::ecs::Inc<OutlineHolder, Outlined, Destroy::Destroy>> _selectOff2{this};
    engine::ecs::PoolInject<OutlineHolder> _holders{this};
    engine::ecs::PoolInject<OutlineRequest> _requests{this};
    engine::ecs::PoolInject<Outlined> _outlined{this};
};

} // namespace Common::Ecs::Outlines
