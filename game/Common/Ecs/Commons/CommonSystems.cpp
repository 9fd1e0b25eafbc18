/*
 * Advances the time-driven components by the frame's delta time. Scales are written straight to
 * the transform and end in OnEndScale; lifetimes and timers only count down and end in a Destroy
 * or TimerDone mark, which other systems act on.
 */
#include "Common/Ecs/Commons/CommonSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"

#include "engine/core/Time.h"

namespace Common::Ecs::Commons {

void ScalerSystem::Run(engine::ecs::Systems& /*systems*/) {
    const float dt = engine::core::Time::DeltaTime();
    auto& scalers = _scalers.Value();
    auto& endScales = _endScales.Value();
    for (const engine::ecs::Entity entity : _scalerFilter.Value()) {
        Scaler& scaler = scalers.Get(entity);
        engine::scene::Transform* transform = scaler.Transform.Get();
        // The scaled object is gone, so the scale is dropped without OnEndScale: that flag is set
        // only for a scale that reached its end.
        if (transform == nullptr) {
            scalers.Del(entity);
            continue;
        }
        scaler.CurrentScaleTime += dt;
        // With ScaleTime 2 and 0.5 seconds elapsed, t is 0.25, so a scale from 1 to 3 stands at
        // 1.5. An overshoot is clamped to 1 and lands exactly on ToScale.
        const float t = Progress(scaler.CurrentScaleTime, scaler.ScaleTime);
        transform->SetLocalScale(scaler.FromScale + (scaler.ToScale - scaler.FromScale) * t);
        if (t >= 1) {
            // The flag first: were Scaler the entity's last component, deleting it first would
            // delete the entity too.
            if (!endScales.Has(entity)) endScales.Add(entity);
            scalers.Del(entity);
        }
    }
}

void TimerSystem::Run(engine::ecs::Systems& /*systems*/) {
    const float dt = engine::core::Time::DeltaTime();
    auto& world = _world.Value();
    auto& destroys = world.GetPool<Destroy::Destroy>();
    auto& lifeTimes = _lifeTimes.Value();
    for (const engine::ecs::Entity entity : _lifeTimeFilter.Value()) {
        float& value = lifeTimes.Get(entity).Value;
        value -= dt;
        // The entity may already be marked, by other code or by an earlier pass, and must not get
        // the component twice.
        if (value <= 0 && !destroys.Has(entity)) destroys.Add(entity);
    }
    auto& timers = _timers.Value();
    auto& dones = world.GetPool<TimerDone>();
    for (const engine::ecs::Entity entity : _timerFilter.Value()) {
        float& value = timers.Get(entity).Value;
        value -= dt;
        if (value <= 0) dones.Add(entity);
    }
}

} // namespace Common::Ecs::Commons
