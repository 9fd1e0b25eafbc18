#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace engine::scene {

// The pose of a scene object and its place in the hierarchy. Every object has exactly one, made
// with it. World values are computed from the parents on each call. Forward is +z, up is +y.
class Transform final : public Component {
public:
    Transform() = default;

    [[nodiscard]] const glm::vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        ++_version;
    }
    [[nodiscard]] const glm::quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        _localRotation = glm::normalize(rotation);
        ++_version;
    }
    [[nodiscard]] const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        ++_version;
    }
    // Euler angles in degrees (pitch about x, yaw about y, roll about z).
    [[nodiscard]] glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    [[nodiscard]] glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    [[nodiscard]] glm::vec3 GetEulerAngles() const;
    // The world scale as the product of the local scales up the hierarchy (rotation ignored).
    [[nodiscard]] glm::vec3 GetLossyScale() const;

    [[nodiscard]] glm::mat4 GetLocalMatrix() const;
    [[nodiscard]] glm::mat4 GetLocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 GetWorldToLocalMatrix() const;

    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    // Directions ignore position and scale.
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    [[nodiscard]] glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    [[nodiscard]] glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    [[nodiscard]] glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }

    void Translate(const glm::vec3& worldDelta) { SetPosition(GetPosition() + worldDelta); }
    // Turns forward toward the world point; nothing when the point is the object's own position.
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy; the object owns its children, so these forward to the scene object.
    [[nodiscard]] Transform* GetParent() const;
    // Null makes the object a root of its scene. Throws std::invalid_argument when the parent is
    // the object itself or one of its descendants. A child follows its parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int GetChildCount() const;
    // Throws std::out_of_range for an index outside [0, GetChildCount()).
    [[nodiscard]] Transform& GetChild(int index) const;
    // Index among the parent's children, or among the scene's roots for a root.
    [[nodiscard]] int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; "a/b" is child b of child a. Null when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] Transform& GetRoot();

    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }

    // Grows with every change of the local pose; summed up the hierarchy it tells whether a world
    // pose may have changed (a change of parent shows in SceneObject::StructureEpoch instead).
    [[nodiscard]] std::uint64_t GetVersion() const { return _version; }

private:
    std::uint64_t _version = 0;
    glm::vec3 _localPosition{0.0F};
    glm::quat _localRotation{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 _localScale{1.0F};
};

} // namespace engine::scene
