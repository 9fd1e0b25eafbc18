/*
 * Lets a scene object list the kinds of interaction a touch on its collider may start, which
 * CheckTriggerCollider looks up through HasType.
 */
#pragma once
#include "engine/scene/Component.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Core::Quadrels::InteractObjects {

enum class InteractTriggerType { Unknown = 0, StartMoveFigure = 1 };

struct InteractTriggerData {
    std::vector<InteractTriggerType> Types;

    // A linear search, so an empty list matches nothing and a repeated type does no harm.
    [[nodiscard]] bool HasType(InteractTriggerType type) const {
        return std::find(Types.begin(), Types.end(), type) != Types.end();
    }
};

// Beside a collider: what a touch on that collider may start.
class InteractTriggerCollider final : public engine::scene::Component {
public:
    InteractTriggerData Data;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<InteractTriggerCollider>(*this);
    }
};

} // namespace Core::Quadrels::InteractObjects
