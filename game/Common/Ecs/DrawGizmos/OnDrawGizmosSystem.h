#pragma once
#include "Common/Ecs/DrawGizmos/DrawGizmosRequests.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"
#include "engine/scene/GizmoDrawer.h"

namespace Common::Ecs::DrawGizmos {

// Draws every requested shape once, in the drawer's current colour, and deletes its request.
class OnDrawGizmosSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    // Points closer than this on x or on z lie in one row or column of the placement grid.
    static constexpr float SameLineTolerance = 0.05F;

    using Deps = engine::di::Deps<engine::scene::GizmoDrawer>;
    explicit OnDrawGizmosSystem(engine::scene::GizmoDrawer& drawer) : _drawer(drawer) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    void DrawPlaceableObject(const DrawPlaceableObjectInModeGizmosRequest& request);

    engine::scene::GizmoDrawer& _drawer;
    engine::ecs::FilterInject<engine::ecs::Inc<DrawBoxGizmosRequest>> _boxRequestFilter{this};
    engine::ecs::FilterInject<engine::ecs::Inc<DrawSphereGizmosRequest>> _sphereRequestFilter{this};
    engine::ecs::FilterInject<engine::ecs::Inc<DrawPlaceableObjectInModeGizmosRequest>>
        _placeableObjectInModeRequestFilter{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::DrawGizmos
