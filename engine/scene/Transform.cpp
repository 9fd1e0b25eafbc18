/*
 * Computes world poses on demand from the local position, rotation and scale by walking up the
 * parents, so a world read costs more the deeper the object sits. World setters convert their
 * input into the parent's space and store only local values, raising the version with each write.
 * The hierarchy methods keep no links of their own: they read, and for sibling order rearrange,
 * the lists that own the scene objects.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::scene {

// The angles may differ from those that were set while meaning the same turn, because yaw is
// returned within -90 to 90 degrees: a yaw of 120 can read back as pitch 180, yaw 60, roll 180.
glm::vec3 Transform::GetLocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    // A quaternion built from Euler angles already has unit length, so this setter needs no
    // normalize.
    _localRotation = glm::quat(glm::radians(degrees));
    ++_version;
}

glm::vec3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    if (parent == nullptr) return _localPosition;
    // The 1 in w makes the parent's translation count; with 0 only its rotation and scale would
    // apply.
    return glm::vec3(parent->GetLocalToWorldMatrix() * glm::vec4(_localPosition, 1.0F));
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = GetParent();
    // The stored value is local to the parent, so a later move of the parent carries this object
    // along.
    _localPosition = parent == nullptr ? position : parent->InverseTransformPoint(position);
    ++_version;
}

glm::quat Transform::GetRotation() const {
    const Transform* parent = GetParent();
    return parent == nullptr ? _localRotation : parent->GetRotation() * _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = GetParent();
    // Solves parent * local = world for local: under a parent yawed 90 degrees, a world yaw of 120
    // is stored as 30. Normalizing keeps rounding errors from building up over repeated turns.
    _localRotation = glm::normalize(parent == nullptr ? rotation : glm::inverse(parent->GetRotation()) * rotation);
    ++_version;
}

// The setters write different fields and read only the parent's pose, so their order does not
// matter. The version rises by two.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::GetEulerAngles() const { return glm::degrees(glm::eulerAngles(GetRotation())); }

glm::vec3 Transform::GetLossyScale() const {
    const Transform* parent = GetParent();
    // Multiplied per axis: a local scale of (1, 2, 1) under a parent scaled by 3 gives (3, 6, 3).
    return parent == nullptr ? _localScale : parent->GetLossyScale() * _localScale;
}

glm::mat4 Transform::GetLocalMatrix() const {
    // Translation times rotation times scale, written out: the rotation's columns scaled, the
    // position in the last column (the same values as the three products, for a fraction of the work).
    const glm::mat3 rotation = glm::mat3_cast(_localRotation);
    glm::mat4 local(1.0F);
    for (int column = 0; column < 3; ++column) local[column] = glm::vec4(rotation[column] * _localScale[column], 0.0F);
    local[3] = glm::vec4(_localPosition, 1.0F);
    return local;
}

glm::mat4 Transform::GetLocalToWorldMatrix() const {
    const Transform* parent = GetParent();
    return parent == nullptr ? GetLocalMatrix() : parent->GetLocalToWorldMatrix() * GetLocalMatrix();
}

// Needs an invertible matrix, so no scale up the hierarchy may be zero on any axis.
glm::mat4 Transform::GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    if (GetParent() == nullptr) {
        // A root's local matrix applied in place, in the very order of the matrix product, so the
        // result is the same without building the matrix (the physics step asks this of every
        // collider).
        const glm::mat3 rotation = glm::mat3_cast(_localRotation);
        const glm::vec3 x = rotation[0] * _localScale.x;
        const glm::vec3 y = rotation[1] * _localScale.y;
        const glm::vec3 z = rotation[2] * _localScale.z;
        // With no rotation, scale 2 and position (1, 2, 3), the local point (1, 0, 0) lands on (3,
        // 2, 3).
        return (x * localPoint.x + y * localPoint.y) + (z * localPoint.z + _localPosition * 1.0F);
    }
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(localPoint, 1.0F));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(worldPoint, 1.0F));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const { return GetRotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(GetRotation()) * worldDirection;
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - GetPosition();
    // A near-zero direction cannot be normalized, so the rotation and the version stay as they
    // are.
    if (glm::length(direction) < 1e-6F) return;
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // Looking straight along the up vector leaves the roll undefined; any other up will do.
    if (glm::length(glm::cross(up, forward)) < 1e-6F) {
        // The substitute must not be parallel to forward itself: looking straight up, forward.z is
        // 0 and +z serves; looking along z, +x does.
        up = std::abs(forward.z) < 0.9F ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    }
    // The left-handed variant is the one that turns +z, this engine's forward, toward the target.
    SetRotation(glm::quatLookAtLH(forward, up));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.GetPosition(), worldUp); }

Transform* Transform::GetParent() const {
    SceneObject* parent = GetObject().GetParent();
    return parent == nullptr ? nullptr : &parent->GetTransform();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetObject().SetParent(parent == nullptr ? nullptr : &parent->GetObject(), worldPositionStays);
}

int Transform::GetChildCount() const { return static_cast<int>(GetObject().GetChildren().size()); }

Transform& Transform::GetChild(int index) const {
    const auto& children = GetObject().GetChildren();
    // The check for negatives has to precede the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw std::out_of_range("Child " + std::to_string(index) + " of " + GetObject().GetName() + " is out of range");
    }
    return children[static_cast<size_t>(index)]->GetTransform();
}

// A linear search by address, so the cost grows with the number of siblings.
int Transform::GetSiblingIndex() const {
    const auto& siblings = GetObject().Siblings();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& o) { return o.get() == &GetObject(); });
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = GetObject().Siblings();
    const int from = GetSiblingIndex();
    // The object is itself in the list, so the upper bound is at least 0 and the clamp range is
    // valid.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto first = siblings.begin();
    if (from < to) {
        // Shifts the objects in between one place forward and keeps their order: moving A from 0
        // to 2 turns A B C D into B C A D.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        // The mirror case: moving D from 3 to 1 turns A B C D into A D B C.
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(GetObject().Siblings().size()) - 1); }

// Descends one path segment per round. Among children of the same name the first in sibling order
// wins, an empty path gives null, and a trailing slash is ignored, so "a/" finds a.
Transform* Transform::Find(std::string_view path) const {
    Transform* found = nullptr;
    const SceneObject* current = &GetObject();
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // The last segment needs its own case: npos + 1 wraps to 0, which would leave the path
        // unchanged and the loop without an end.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& children = current->GetChildren();
        const auto it =
            std::find_if(children.begin(), children.end(), [name](const auto& c) { return c->GetName() == name; });
        if (it == children.end()) return nullptr;
        current = it->get();
        found = &current->GetTransform();
    }
    return found;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // A transform counts as a child of itself here.
    return &ancestor == this || GetObject().IsDescendantOf(ancestor.GetObject());
}

Transform& Transform::GetRoot() {
    // A root returns itself, so the result always refers to a real transform.
    Transform* root = this;
    while (Transform* parent = root->GetParent()) root = parent;
    return *root;
}

} // namespace engine::scene
