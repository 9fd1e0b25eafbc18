#include "Common/Ecs/Commons/ScalerSystem.h"

#include "engine/core/Time.h"

namespace Common::Ecs::Commons {

void ScalerSystem::Run(engine::ecs::Systems& /*systems*/) {
    const float dt = engine::core::Time::DeltaTime();
    auto& scalers = _scalers.Value();
    auto& endScales = _endScales.Value();
    for (const engine::ecs::Entity entity : _scalerFilter.Value()) {
        Scaler& scaler = scalers.Get(entity);
        engine::scene::Transform* transform = scaler.Transform.Get();
        if (transform == nullptr) {
            scalers.Del(entity);
            continue;
        }
        scaler.CurrentScaleTime += dt;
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

} // namespace Common::Ecs::Commons
