#pragma once
#include "Common/Ecs/Commons/CommonComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Commons {

// Plays every Scaler on scaled time; a finished one is replaced by OnEndScale.
class ScalerSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<Scaler>> _scalerFilter{this};
    engine::ecs::PoolInject<Scaler> _scalers{this};
    engine::ecs::PoolInject<OnEndScale> _endScales{this};
};

} // namespace Common::Ecs::Commons
