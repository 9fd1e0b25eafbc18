/*
 * Puts gizmo drawing among the game's features: on construction the system factory makes one
 * OnDrawGizmosSystem, which is added to the feature, so a further gizmo system would be added
 * here.
 */
#pragma once
#include "Common/Ecs/DrawGizmos/OnDrawGizmosSystem.h"
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Ecs::DrawGizmos {

class DrawGizmosFeature final : public Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit DrawGizmosFeature(Infrastructure::ISystemFactory& systemFactory) {
        Features::ProxyFeature::Add(*this, systemFactory.Create<OnDrawGizmosSystem>());
    }
};

} // namespace Common::Ecs::DrawGizmos
