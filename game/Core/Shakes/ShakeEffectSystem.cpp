/*
 * Turns shake requests, which are short-lived entities, into calls on the bound shake components.
 * Key presses and gameplay post the same kind of request; Run reads its intensity, shakes every
 * bound effect and deletes the request.
 */
#include "Core/Shakes/ShakeEffectSystem.h"

#include "Common/Ecs/Destroy/ProxyEcsRequests.h"
#include "Common/Ecs/EcsFactory.h"

#include <vector>

namespace Core::Shakes {

void ShakeEffectRequests::ShakeRequest(ShakeIntensityType intensity, engine::ecs::World& world) {
    engine::ecs::Entity entity = 0;
    Common::Ecs::EcsFactory::AddNew<Shakes::ShakeRequest>(world, entity);
    // The system's filter asks for both components, so a request without an intensity would never
    // be served or deleted.
    world.GetPool<ShakeIntensity>().Add(entity).Value = intensity;
}

std::optional<float> ShakeStrengthOf(ShakeIntensityType intensity) {
    switch (intensity) {
    case ShakeIntensityType::Unknown: return std::nullopt;
    case ShakeIntensityType::Light: return 0.15F;
    case ShakeIntensityType::Medium: return 0.3F;
    case ShakeIntensityType::Heavy: return 0.6F;
    }
    return 0.5F;
}

void ShakeEffectSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    using engine::input::Key;
    if (_input.GetKeyDown(Key::LeftControl)) ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Light, world);
    if (_input.GetKeyDown(Key::LeftShift)) ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Medium, world);
    if (_input.GetKeyDown(Key::LeftAlt)) ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Heavy, world);

    auto& intensities = _intensities.Value();
    auto& shakes = _shakes.Value();
    // Each request restarts the effects, so with several in one pass the last one visited decides
    // the shake: Heavy, then Light, leaves 0.15.
    for (const engine::ecs::Entity request : _requestFilter.Value()) {
        if (const auto strength = ShakeStrengthOf(intensities.Get(request).Value)) {
            for (const engine::ecs::Entity shaken : _shakeFilter.Value()) {
                if (ShakeEffect* effect = shakes.Get(shaken).Value.Get()) effect->Shake(*strength);
            }
        }
        // Deleted outside the strength check, so an Unknown request goes too instead of matching
        // again in the next pass.
        Common::Ecs::Destroy::ProxyEcsRequests::DeleteRequest(request, world);
    }
}

} // namespace Core::Shakes
