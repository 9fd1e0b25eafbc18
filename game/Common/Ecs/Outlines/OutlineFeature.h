#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Outlines/OutlineSystems.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Ecs::Outlines {

// Ready to be placed before the destroy feature of a scene; no scene places it yet.
class OutlineFeature final : public Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit OutlineFeature(Infrastructure::ISystemFactory& systemFactory) {
        Features::ProxyFeature::Add(*this, systemFactory.Create<AlwaysOutlineSystem>());
        Features::ProxyFeature::Add(*this, systemFactory.Create<OutlineSystem>());
    }
};

} // namespace Common::Ecs::Outlines
