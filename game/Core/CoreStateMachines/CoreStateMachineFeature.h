#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Core::CoreStateMachines {

// The run's phases: the start, then one system a transition, in this order within a pass.
class CoreStateMachineFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit CoreStateMachineFeature(Infrastructure::ISystemFactory& factory);
};

} // namespace Core::CoreStateMachines
