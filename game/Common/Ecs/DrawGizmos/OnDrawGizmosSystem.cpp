/*
 * Turns debug shape requests into drawer calls, then deletes them. One pass serves boxes first,
 * spheres next and placement points last, each through its own filter and pool. Since the request
 * entity goes right after its draw, a shape that must stay visible has to be requested again for
 * each pass.
 */
#include "Common/Ecs/DrawGizmos/OnDrawGizmosSystem.h"

#include "Common/Ecs/Destroy/ProxyEcsRequests.h"

#include <cmath>

namespace Common::Ecs::DrawGizmos {

void OnDrawGizmosSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    auto& boxes = world.GetPool<DrawBoxGizmosRequest>();
    for (const engine::ecs::Entity entity : _boxRequestFilter.Value()) {
        const auto& box = boxes.Get(entity);
        _drawer.DrawWireBox(box.Center, box.Size);
        // The box reference points into this entity's component, so deletion has to follow the
        // draw.
        Destroy::ProxyEcsRequests::DeleteRequest(entity, world);
    }
    auto& spheres = world.GetPool<DrawSphereGizmosRequest>();
    for (const engine::ecs::Entity entity : _sphereRequestFilter.Value()) {
        const auto& sphere = spheres.Get(entity);
        _drawer.DrawSphere(sphere.Center, sphere.Radius);
        Destroy::ProxyEcsRequests::DeleteRequest(entity, world);
    }
    auto& placeables = world.GetPool<DrawPlaceableObjectInModeGizmosRequest>();
    for (const engine::ecs::Entity entity : _placeableObjectInModeRequestFilter.Value()) {
        DrawPlaceableObject(placeables.Get(entity));
        Destroy::ProxyEcsRequests::DeleteRequest(entity, world);
    }
}

void OnDrawGizmosSystem::DrawPlaceableObject(const DrawPlaceableObjectInModeGizmosRequest& request) {
    const auto& points = request.Points;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& point = points[i];
        _drawer.DrawSphere(point, request.PointRadius);
        _drawer.DrawLine(point, point + glm::vec3(0, -request.DownLineDistance, 0));
        // Starting past i takes each pair once: three points give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < points.size(); ++j) {
            const glm::vec3& other = points[j];
            // Height is ignored. From (0, 0, 0), a point at (0.03, 0, 2) is joined because x
            // differs by 0.03, while (1, 0, 1) is not.
            if (std::abs(point.x - other.x) <= SameLineTolerance || std::abs(point.z - other.z) <= SameLineTolerance) {
                _drawer.DrawLine(point, other);
            }
        }
    }
}

} // namespace Common::Ecs::DrawGizmos
