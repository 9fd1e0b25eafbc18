/*
 * Converts points between world, viewport and screen space, and builds view and projection
 * matrices, pick rays and frustum planes from the object's transform and the lens settings. Screen
 * conversions go through viewport space, and both viewport directions use HalfExtents, so they
 * undo each other away from the camera plane. Nothing is cached here: a call works from the
 * transform and pixel size as they are at that moment.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/ScreenInfo.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine::scene {

namespace {
// Depth used for points on the camera plane of a perspective camera, where nothing projects.
constexpr float MinDepth = 1e-6F;
} // namespace

int Camera::GetPixelWidth() const { return _pixelWidth > 0 ? _pixelWidth : ScreenInfo::Current().Width; }

int Camera::GetPixelHeight() const { return _pixelHeight > 0 ? _pixelHeight : ScreenInfo::Current().Height; }

float Camera::GetAspect() const {
    const int height = GetPixelHeight();
    // A height of zero or less gives a square aspect instead of a division by zero.
    return height > 0 ? static_cast<float>(GetPixelWidth()) / static_cast<float>(height) : 1.0F;
}

glm::mat4 Camera::GetViewMatrix() const {
    const Transform& transform = GetTransform();
    // Position and rotation only, so the object's scale does not stretch the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0F), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::GetProjectionMatrix() const {
    if (_orthographic) {
        const float halfWidth = _orthographicSize * GetAspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), GetAspect(), _near, _far);
}

glm::vec2 Camera::HalfExtents(float depth) const {
    if (_orthographic) return {_orthographicSize * GetAspect(), _orthographicSize};
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5F) * depth;
    return {halfHeight * GetAspect(), halfHeight};
}

// Dividing by the half extents at the point's depth gives -1..1, which is then moved to 0..1. With
// a 90 degree field of view and depth 10 the half height is 10, so a view y of 5 becomes (0.5 + 1)
// * 0.5 = 0.75. Behind a perspective camera the extents turn negative and mirror x and y, so
// callers need the sign of the returned z.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 view = glm::vec3(GetViewMatrix() * glm::vec4(world, 1.0F));
    float depth = view.z;
    if (!_orthographic && std::abs(depth) < MinDepth) depth = MinDepth;
    const glm::vec2 half = HalfExtents(_orthographic ? 1.0F : depth);
    return {(view.x / half.x + 1.0F) * 0.5F, (view.y / half.y + 1.0F) * 0.5F, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // At z 0 a perspective camera's extents are zero, so any x and y give the camera's own
    // position.
    const glm::vec2 half = HalfExtents(viewport.z);
    const glm::vec3 view{(viewport.x * 2.0F - 1.0F) * half.x, (viewport.y * 2.0F - 1.0F) * half.y, viewport.z};
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    return {screen.x / static_cast<float>(GetPixelWidth()), screen.y / static_cast<float>(GetPixelHeight()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(GetPixelWidth()), viewport.y * static_cast<float>(GetPixelHeight()),
            viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    if (_orthographic) return {origin, GetTransform().Forward()};
    // Needs a near distance other than 0, or the origin falls on the camera position and there is
    // no direction to normalize.
    return {origin, glm::normalize(origin - GetTransform().GetPosition())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Plane, 6> Camera::GetFrustumPlanes() const {
    const glm::mat4 m = GetProjectionMatrix() * GetViewMatrix();
    // GLM indexes by column first, so a row is gathered from four columns.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is visible when its clip x, y and z lie within -w..w, so the w row plus or minus
    // another row is positive on the inner side.
    const glm::vec4 raw[6] = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                              row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        // Scaling to a unit normal makes GetDistanceToPoint return world units.
        const float length = glm::length(glm::vec3(raw[i]));
        planes[static_cast<size_t>(i)] = {glm::vec3(raw[i]) / length, raw[i].w / length};
    }
    return planes;
}

} // namespace engine::scene
