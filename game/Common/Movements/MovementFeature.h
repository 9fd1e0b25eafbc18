#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Movements/LinearMovementSystem.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Movements {

class MovementFeature final : public Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit MovementFeature(Infrastructure::ISystemFactory& systemFactory) {
        Ecs::Features::ProxyFeature::Add(*this, systemFactory.Create<LinearMovementSystem>());
    }
};

} // namespace Common::Movements
