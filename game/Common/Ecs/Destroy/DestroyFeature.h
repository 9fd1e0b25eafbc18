#pragma once
#include "Common/Ecs/Destroy/DestroySystems.h"
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Ecs::Destroy {

// Tears down the marked entities once a pass: marks descendants, destroys the scene objects,
// deletes the entities.
class DestroyFeature final : public Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit DestroyFeature(Infrastructure::ISystemFactory& systemFactory) {
        Features::ProxyFeature::Add(*this, systemFactory.Create<UnpackChildsBeforeDestroySystem>());
        Features::ProxyFeature::Add(*this, systemFactory.Create<GameObjectDestroySystem>());
        Features::ProxyFeature::Add(*this, systemFactory.Create<DestroyEntitySystem>());
    }
};

} // namespace Common::Ecs::Destroy
