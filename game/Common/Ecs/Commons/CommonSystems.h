#pragma once
#include "Common/Ecs/Commons/CommonComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"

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

// Counts lifetimes and timers down on scaled time: an ended lifetime marks its entity for the
// destroy pipeline, a due timer gets TimerDone.
class TimerSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<LifeTime>> _lifeTimeFilter{this};
    engine::ecs::FilterInject<engine::ecs::Inc<Timer>, engine::ecs::Exc<TimerDone>> _timerFilter{this};
    engine::ecs::PoolInject<LifeTime> _lifeTimes{this};
    engine::ecs::PoolInject<Timer> _timers{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::Commons
