#pragma once
#include "engine/physics/EnabledList.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <span>

namespace engine::physics {

// Makes its object and the colliders below it one moving body. A dynamic body moves by its
// velocity on every fixed step (and falls when it uses gravity); nothing pushes bodies apart, so
// bodies pass through each other and only report their contacts. A kinematic body is moved by
// code and never by its velocity.
class Rigidbody : public scene::Component {
public:
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    // World units a second.
    [[nodiscard]] const glm::vec3& GetVelocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& velocity) { _velocity = velocity; }
    // Off unless asked: the game's bodies float.
    [[nodiscard]] bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

    Rigidbody() = default;
    // Copies the settings; the copy is listed once it is enabled itself.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Every body from its OnEnable to its OnDisable, whatever its scene (see EnabledList).
    [[nodiscard]] static std::span<Rigidbody* const> Enabled();
    // Keep the enabled list.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class EnabledList<Rigidbody>;

    std::size_t _enabledSlot = EnabledList<Rigidbody>::NoSlot;
    bool _isKinematic = false;
    bool _useGravity = false;
    glm::vec3 _velocity{0.0F};
};

} // namespace engine::physics
