#pragma once
#include "Core/Shakes/ShakeEffect.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <optional>

namespace Core::Shakes {

enum class ShakeIntensityType : std::int32_t { Unknown = 0, Light = 1, Medium = 2, Heavy = 3 };

// Tag of a shake request entity.
struct ShakeRequest {};
// The requested intensity.
struct ShakeIntensity {
    ShakeIntensityType Value = ShakeIntensityType::Unknown;
};

// The one way gameplay asks for a shake: a request served by the shake system later in the pass.
struct ShakeEffectRequests {
    static void ShakeRequest(ShakeIntensityType intensity, engine::ecs::World& world);
};

// The strength an intensity shakes with; none for Unknown, 0.5 for a value outside the named ones.
[[nodiscard]] std::optional<float> ShakeStrengthOf(ShakeIntensityType intensity);

// Last of the run's update group: serves every shake request on every shake component, so a
// request of the same pass is served in it. Left Control, Shift and Alt ask for a light, medium and
// heavy shake.
class ShakeEffectSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<engine::input::Input>;
    explicit ShakeEffectSystem(const engine::input::Input& input) : _input(input) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    const engine::input::Input& _input;
    engine::ecs::FilterInject<engine::ecs::Inc<Shakes::ShakeRequest, ShakeIntensity>> _requestFilter{this};
    engine::ecs::FilterInject<engine::ecs::Inc<ShakeEffectComponent>> _shakeFilter{this};
    engine::ecs::PoolInject<ShakeIntensity> _intensities{this};
    engine::ecs::PoolInject<ShakeEffectComponent> _shakes{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Shakes
