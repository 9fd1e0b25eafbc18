/*
 * Puts together the feature that clears the one-frame flags, then runs the timers, the scalers and
 * the movement feature, in that order.
 */
#pragma once
#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/Commons/CommonSystems.h"
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Movements/MovementFeature.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"

namespace Common::Ecs::Commons {

// The time-driven systems every later feature relies on; first feature of both scenes.
class CommonFeature final : public Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory, Shared::SharedDataProvider>;
    CommonFeature(Infrastructure::ISystemFactory& systemFactory, Shared::SharedDataProvider& sharedDataProvider) {
        auto& world = sharedDataProvider.World();
        // The flags go before the systems that set them, so a TimerDone from this pass stays
        // visible to later features until the next pass. Cleared after TimerSystem, it would be
        // gone before they ran; left in place, it would keep its timer out of TimerSystem's
        // filter.
        Features::ProxyFeature::DelHere<TimerDone>(*this, world);
        Features::ProxyFeature::DelHere<OnEndScale>(*this, world);
        Features::ProxyFeature::Add(*this, systemFactory.Create<TimerSystem>());
        Features::ProxyFeature::Add(*this, systemFactory.Create<ScalerSystem>());
        Features::ProxyFeature::Add(*this, *systemFactory.CreateFeature<Movements::MovementFeature>());
    }
};

} // namespace Common::Ecs::Commons
