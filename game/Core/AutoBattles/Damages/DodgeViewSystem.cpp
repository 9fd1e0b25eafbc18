/*
 * Shows the dodge text at the fly text point of each unit marked WasDodge, and skips units whose
 * view or point is missing.
 */
#include "Core/AutoBattles/Damages/DodgeViewSystem.h"

#include "Core/UI/FlyTexts/UIFlyViewService.h"

namespace Core::AutoBattles::Damages::Systems {

void DodgeViewSystem::Run(engine::ecs::Systems&) {
    for (const engine::ecs::Entity unit : _dodged.Value()) {
        const auto* view = _views.Value().Get(unit).Value.Get();
        const auto* dummy = view != nullptr ? view->FlyTextDummy.Get() : nullptr;
        if (dummy != nullptr) _flyViewService.ShowDodge(dummy->GetPosition());
    }
}

} // namespace Core::AutoBattles::Damages::Systems
