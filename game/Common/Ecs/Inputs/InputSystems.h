#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/InputComponents.h"
#include "Common/Ecs/Inputs/InteractObjectService.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Inputs/ProxyInput.h"
#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"

#include <optional>
#include <span>

namespace Common::Ecs::Inputs {

// Makes the scene's one input entity when the groups start and hands it to the provider.
class UpdateInputSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PlayerInputProvider>;
    explicit UpdateInputSystem(PlayerInputProvider& provider) : _provider(provider) {}

    void Init(engine::ecs::Systems& systems) override;

private:
    PlayerInputProvider& _provider;
    engine::ecs::WorldInject _world{this};
};

// Blanks the input record every pass while any lock token is held.
class LockInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PlayerInputProvider>;
    explicit LockInputSystem(const PlayerInputProvider& provider) : _provider(provider) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    const PlayerInputProvider& _provider;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};

// The first finger of the device becomes the touch position and phase of the input record.
class TouchInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<engine::input::Input>;
    explicit TouchInputSystem(const engine::input::Input& input) : _input(input) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    const engine::input::Input& _input;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};

// Keeps the touch position only in the pass in which the touch began.
class BeginTouchInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};

// A press holds where it began until the finger moves StopHoldDelta of the screen width away;
// after that the touch holds nothing until the next one begins.
class HoldInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider>;
    HoldInputSystem(Infrastructure::AssetProvider& assets, const Infrastructure::CameraProvider& cameras)
        : _assets(assets), _cameras(cameras) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    Infrastructure::AssetProvider& _assets;
    const Infrastructure::CameraProvider& _cameras;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};

// A click: a press of at most MaxJustClickTime that ends less than StopJustClickDelta of the
// viewport from where it began. IsJustClick holds for the pass in which the finger lifts only, and a
// new press starts its own count, so a click never repeats while another finger stays down.
class JustClickInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider, ::UI::UIMainService,
                                  Shared::SharedDataProvider>;
    JustClickInputSystem(Infrastructure::AssetProvider& assets, const Infrastructure::CameraProvider& cameras,
                         const ::UI::UIMainService& uiMain, const Shared::SharedDataProvider& sharedDataProvider)
        : _assets(assets), _cameras(cameras), _uiMain(uiMain), _sharedDataProvider(sharedDataProvider) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    Infrastructure::AssetProvider& _assets;
    const Infrastructure::CameraProvider& _cameras;
    const ::UI::UIMainService& _uiMain;
    const Shared::SharedDataProvider& _sharedDataProvider;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};

// Length of every touch ray, in world units.
inline constexpr float TouchRaycastDistance = 100.0F;

// Casts the ray of one gesture from the main camera into TData on the input entity, or clears
// TData when the gesture does not apply or a pop-up is open. Trigger colliders are never hit.
template <class TData>
class GestureRaycastSystem : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider, ::UI::UIMainService,
                                  Shared::SharedDataProvider, InteractObjectService, engine::physics::PhysicsWorld>;
    GestureRaycastSystem(Infrastructure::AssetProvider& assets, const Infrastructure::CameraProvider& cameras,
                         const ::UI::UIMainService& uiMain, const Shared::SharedDataProvider& sharedDataProvider,
                         InteractObjectService& interactObjects, const engine::physics::PhysicsWorld& physics)
        : _assets(assets), _cameras(cameras), _uiMain(uiMain), _sharedDataProvider(sharedDataProvider),
          _interactObjects(interactObjects), _physics(physics) {}

    void Run(engine::ecs::Systems& /*systems*/) override {
        const auto& settings = _assets.Settings();
        auto& world = _world.Value();
        for (const engine::ecs::Entity entity : _filter.Value()) {
            const PlayerInput& input = _inputs.Value().Get(entity);
            TData& data = EcsFactory::GetOrCreate<TData>(entity, world);
            if (data.RaycastHits.empty() && settings.MaxRaycastHits > 0) {
                data.EntityDatas.clear();
                data.RaycastHits.resize(static_cast<size_t>(settings.MaxRaycastHits));
            }
            const std::optional<glm::vec3> point = GesturePoint(input);
            const engine::scene::Camera* camera = _cameras.MainCamera();
            if (!point || camera == nullptr || ProxyInput::IsAnyPopups(_uiMain, _sharedDataProvider)) {
                data.EntityDatas.clear();
                data.HitsCount = 0;
                continue;
            }
            const auto ray = camera->ScreenPointToRay(*point);
            data.HitsCount = _physics.RaycastNonAlloc(ray, data.RaycastHits, TouchRaycastDistance,
                                                      _interactObjects.GetInteractRaycastLayerMask(),
                                                      engine::physics::QueryTriggerInteraction::Ignore);
            data.EntityDatas = Physics::ProxyPhysics::GetEntityWithRaycastHitDatas(
                data.RaycastHits, data.HitsCount, settings.MaxDistanceFromFirstCollider);
        }
    }

protected:
    // The screen point of the gesture when it casts in this pass.
    [[nodiscard]] virtual std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const = 0;

private:
    Infrastructure::AssetProvider& _assets;
    const Infrastructure::CameraProvider& _cameras;
    const ::UI::UIMainService& _uiMain;
    const Shared::SharedDataProvider& _sharedDataProvider;
    InteractObjectService& _interactObjects;
    const engine::physics::PhysicsWorld& _physics;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
    engine::ecs::WorldInject _world{this};
};

// What lies under a touch in the pass it began.
class BeginTouchRaycastSystem final : public GestureRaycastSystem<BeginTouchRaycastData> {
public:
    using GestureRaycastSystem::GestureRaycastSystem;

protected:
    [[nodiscard]] std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const override {
        return input.BeginTouchPosition;
    }
};

// What lies under a hold once the press is too long for a click, every pass until it moves or lifts.
class HoldRaycastSystem final : public GestureRaycastSystem<HoldRaycastData> {
public:
    using GestureRaycastSystem::GestureRaycastSystem;

protected:
    [[nodiscard]] std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const override {
        return input.JustClickPosition ? std::nullopt : input.HoldPosition;
    }
};

// What lies under the press point of a click, in the pass the click completes.
class JustClickRaycastSystem final : public GestureRaycastSystem<JustClickRaycastData> {
public:
    using GestureRaycastSystem::GestureRaycastSystem;

protected:
    [[nodiscard]] std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const override {
        return input.IsJustClick ? input.JustClickPosition : std::nullopt;
    }
};

} // namespace Common::Ecs::Inputs
