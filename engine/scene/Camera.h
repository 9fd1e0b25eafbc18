#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Plane.h"
#include "engine/scene/Ray.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

namespace engine::scene {

// A camera on a scene object; a scene marks one of them as its main camera. It looks along its
// transform's forward (+z) with up +y. Screen points are pixels from the bottom left with z the
// distance in front of the camera along its forward; viewport points run 0..1 over the screen.
// The pixel size is ScreenInfo::Current() unless the camera has its own.
class Camera : public Component {
public:
    [[nodiscard]] bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical field of view in degrees (perspective).
    [[nodiscard]] float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the visible height in world units (orthographic).
    [[nodiscard]] float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    [[nodiscard]] float GetNearClip() const { return _near; }
    void SetNearClip(float distance) { _near = distance; }
    [[nodiscard]] float GetFarClip() const { return _far; }
    void SetFarClip(float distance) { _far = distance; }

    // A pixel size of its own; 0 x 0 goes back to the current screen.
    void SetPixelSize(int width, int height) {
        _pixelWidth = width;
        _pixelHeight = height;
    }
    [[nodiscard]] int GetPixelWidth() const;
    [[nodiscard]] int GetPixelHeight() const;
    [[nodiscard]] float GetAspect() const;

    [[nodiscard]] glm::mat4 GetViewMatrix() const;
    // Left-handed, depth -1..1.
    [[nodiscard]] glm::mat4 GetProjectionMatrix() const;

    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point (z ignored); unit direction.
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec3& screen) const;
    [[nodiscard]] Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // Left, right, bottom, top, near, far; normals point into the visible volume.
    [[nodiscard]] std::array<Plane, 6> GetFrustumPlanes() const;

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

private:
    // Half extents of the visible rectangle at one unit of depth (perspective) or at any depth.
    [[nodiscard]] glm::vec2 HalfExtents(float depth) const;

    bool _orthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _near = 0.3F;
    float _far = 1000;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
};

} // namespace engine::scene
