/*
 * Turns one gesture's screen point into the hits and entities under it, stored on the same entity
 * as the input record. Run is shared; a derived class supplies the component type and
 * GesturePoint, which decides from PlayerInput whether to cast. It must run after the systems that
 * fill those positions and after the input lock, since it reads the record as it stands. Results
 * are replaced in each pass, while the hit buffer is kept.
 */
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/InteractObjectService.h"
#include "Common/Ecs/Inputs/PlayerInput.h"
#include "Common/Ecs/Inputs/ProxyInput.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Ecs/Inputs/RaycastData.h"
#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"

#include <optional>
#include <span>

namespace Common::Ecs::Inputs {

// Length of every touch ray, in world units.
inline constexpr float TouchRaycastDistance = 100.0F;

// Casts the ray of one gesture from the main camera into TData on the input entity, or clears
// TData when the gesture does not apply or a pop-up is open. Trigger colliders are never hit.
template <class TData>
class GestureRaycastSystem : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider, UI::UIMainService,
                                  Shared::SharedDataProvider, InteractObjectService, engine::physics::PhysicsWorld>;
    GestureRaycastSystem(Infrastructure::AssetProvider& assets, const Infrastructure::CameraProvider& cameras,
                         const UI::UIMainService& uiMain, const Shared::SharedDataProvider& sharedDataProvider,
                         InteractObjectService& interactObjects, const engine::physics::PhysicsWorld& physics)
        : _assets(assets), _cameras(cameras), _uiMain(uiMain), _sharedDataProvider(sharedDataProvider),
          _interactObjects(interactObjects), _physics(physics) {}

    void Run(engine::ecs::Systems& /*systems*/) override {
        const auto& settings = _assets.Settings();
        auto& world = _world.Value();
        for (const engine::ecs::Entity entity : _filter.Value()) {
            const PlayerInput& input = _inputs.Value().Get(entity);
            // Created even when there is no gesture yet, so later readers find a component with
            // zero hits rather than none at all.
            TData& data = EcsFactory::GetOrCreate<TData>(entity, world);
            // The buffer is sized on first use and then keeps that size, so a later change of
            // MaxRaycastHits does not reach it. The test for a positive setting also stops a
            // negative number from turning into a huge size_t.
            if (data.RaycastHits.empty() && settings.MaxRaycastHits > 0) {
                data.EntityDatas.clear();
                data.RaycastHits.resize(static_cast<size_t>(settings.MaxRaycastHits));
            }
            const std::optional<glm::vec3> point = GesturePoint(input);
            const engine::scene::Camera* camera = _cameras.MainCamera();
            // This test must come before the ray, which dereferences both point and camera.
            // RaycastHits keeps its old entries here, so HitsCount alone tells how many of them
            // belong to this pass.
            if (!point || camera == nullptr || ProxyInput::IsAnyPopups(_uiMain, _sharedDataProvider)) {
                data.EntityDatas.clear();
                data.HitsCount = 0;
                continue;
            }
            const auto ray = camera->ScreenPointToRay(*point);
            data.HitsCount = _physics.RaycastNonAlloc(ray, data.RaycastHits, TouchRaycastDistance,
                                                      _interactObjects.GetInteractRaycastLayerMask(),
                                                      engine::physics::QueryTriggerInteraction::Ignore);
            // The count goes along with the buffer because entries past HitsCount may be left from
            // an earlier cast.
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
    const UI::UIMainService& _uiMain;
    const Shared::SharedDataProvider& _sharedDataProvider;
    InteractObjectService& _interactObjects;
    const engine::physics::PhysicsWorld& _physics;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::Inputs
