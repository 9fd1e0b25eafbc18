/*
 * Resolves the stored entity reference to its input record and builds the interface test on that
 * lookup.
 */
#include "Common/Ecs/Inputs/PlayerInputProvider.h"

#include "Common/Ecs/EcsFactory.h"

#include "engine/ui/EventSystem.h"

namespace Common::Ecs::Inputs {

PlayerInput* PlayerInputProvider::GetPlayerInput() const {
    if (!EcsFactory::IsValid(_inputEntity)) return nullptr;
    const auto& packed = _inputEntity->Entity;
    auto& pool = packed.World.Get()->GetPool<PlayerInput>();
    // The entity can be valid and still lack the record, so the pool is asked before Get.
    return pool.Has(packed.Id) ? &pool.Get(packed.Id) : nullptr;
}

bool PlayerInputProvider::IsPointerOverUI() const {
    const PlayerInput* input = GetPlayerInput();
    if (input == nullptr || !input->TouchPosition) return false;
    return _events.IsPointerOverUI({input->TouchPosition->x, input->TouchPosition->y});
}

} // namespace Common::Ecs::Inputs
