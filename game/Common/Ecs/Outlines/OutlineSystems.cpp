/*
 * Switches outline renderers on and off to follow the request, always and destroy tags. Outlined
 * records the current state, so renderers are touched on a change and not in every pass.
 */
#include "Common/Ecs/Outlines/OutlineSystems.h"

#include "Common/Ecs/Outlines/ProxyOutline.h"

namespace Common::Ecs::Outlines {

void AlwaysOutlineSystem::Run(engine::ecs::Systems& /*systems*/) {
    for (const engine::ecs::Entity entity : _outlineFilter.Value()) {
        ProxyOutline::SetSelect(_holders->Get(entity), true);
        _outlined->Add(entity);
    }
}

void OutlineSystem::Run(engine::ecs::Systems& /*systems*/) {
    for (const engine::ecs::Entity entity : _selectOn.Value()) {
        const OutlineHolder& holder = _holders->Get(entity);
        ProxyOutline::SetColor(holder, _requests->Get(entity).Color);
        ProxyOutline::SetSelect(holder, true);
        _outlined->Add(entity);
    }
    // Losing Outlined also takes the entity out of the loop below.
    for (const engine::ecs::Entity entity : _selectOff.Value()) {
        ProxyOutline::SetSelect(_holders->Get(entity), false);
        _outlined->Del(entity);
    }
    // Catches entities marked for destruction that still carry a request or the always tag, which
    // the loop above leaves out.
    for (const engine::ecs::Entity entity : _selectOff2.Value()) {
        ProxyOutline::SetSelect(_holders->Get(entity), false);
        _outlined->Del(entity);
    }
}

} // namespace Common::Ecs::Outlines
