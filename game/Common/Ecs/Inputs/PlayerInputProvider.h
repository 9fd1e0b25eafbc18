#pragma once
#include "Common/Ecs/Inputs/InputComponents.h"
#include "Common/Ecs/PackedEntity.h"

#include "engine/di/Deps.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace Common::Ecs::Inputs {

// The gameplay scene's way to the input entity, its lock tokens and the pointer-over-interface test.
class PlayerInputProvider {
public:
    using Deps = engine::di::Deps<engine::ui::EventSystem>;
    explicit PlayerInputProvider(const engine::ui::EventSystem& events) : _events(events) {}

    [[nodiscard]] const PackedEntityPtr& InputEntity() const { return _inputEntity; }
    void SetInput(PackedEntityPtr entity) { _inputEntity = std::move(entity); }

    // Tokens by identity; an owner adds its token while its animation plays and removes it after.
    [[nodiscard]] std::vector<const LockInput*>& InputLocks() { return _inputLocks; }
    [[nodiscard]] bool IsLocked() const { return !_inputLocks.empty(); }

    // The input record; null before the input entity exists or once it is gone.
    [[nodiscard]] PlayerInput* GetPlayerInput() const;
    // Whether an interface element is under the current touch; false without a touch.
    [[nodiscard]] bool IsPointerOverUI() const;

private:
    const engine::ui::EventSystem& _events;
    PackedEntityPtr _inputEntity;
    std::vector<const LockInput*> _inputLocks;
};

} // namespace Common::Ecs::Inputs
