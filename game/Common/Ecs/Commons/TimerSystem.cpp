/*
 * Counts lifetimes and then timers down by the frame's delta time, leaving a mark on each entity
 * whose time has run out.
 */
#include "Common/Ecs/Commons/TimerSystem.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"

#include "engine/core/Time.h"

namespace Common::Ecs::Commons {

void TimerSystem::Run(engine::ecs::Systems& /*systems*/) {
    const float dt = engine::core::Time::DeltaTime();
    auto& world = _world.Value();
    auto& destroys = world.GetPool<Destroy::Destroy>();
    auto& lifeTimes = _lifeTimes.Value();
    for (const engine::ecs::Entity entity : _lifeTimeFilter.Value()) {
        float& value = lifeTimes.Get(entity).Value;
        value -= dt;
        if (value <= 0 && !destroys.Has(entity)) destroys.Add(entity);
    }
    auto& timers = _timers.Value();
    auto& dones = world.GetPool<TimerDone>();
    for (const engine::ecs::Entity entity : _timerFilter.Value()) {
        float& value = timers.Get(entity).Value;
        value -= dt;
        // Needs no Has check, unlike Destroy above, because the filter leaves out entities that
        // already have TimerDone. The Timer itself stays and keeps falling below 0 until other
        // code resets or removes it.
        if (value <= 0) dones.Add(entity);
    }
}

} // namespace Common::Ecs::Commons
