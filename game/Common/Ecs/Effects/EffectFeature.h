/*
 * Puts effect spawning among the game's features: on construction the system factory makes one
 * SpawnEffectSystem, which is added to the feature and serves the requests that EffectRequests
 * creates.
 */
#pragma once
#include "Common/Ecs/Effects/SpawnEffectSystem.h"
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Ecs::Effects {

class EffectFeature final : public Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit EffectFeature(Infrastructure::ISystemFactory& systemFactory) {
        Features::ProxyFeature::Add(*this, systemFactory.Create<SpawnEffectSystem>());
    }
};

} // namespace Common::Ecs::Effects
