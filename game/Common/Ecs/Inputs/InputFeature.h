#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Inputs/InputSystems.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Ecs::Inputs {

// The gameplay scene's touch input: the record, its gestures, the lock, then the gesture raycasts,
// so every later system of the pass reads fresh input.
class InputFeature final : public Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit InputFeature(Infrastructure::ISystemFactory& systemFactory) {
        using Features::ProxyFeature;
        ProxyFeature::Add(*this, systemFactory.Create<UpdateInputSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<TouchInputSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<BeginTouchInputSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<HoldInputSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<JustClickInputSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<LockInputSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<BeginTouchRaycastSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<JustClickRaycastSystem>());
        ProxyFeature::Add(*this, systemFactory.Create<HoldRaycastSystem>());
    }
};

} // namespace Common::Ecs::Inputs
