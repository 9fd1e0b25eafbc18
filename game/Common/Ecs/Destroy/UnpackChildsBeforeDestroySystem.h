#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/Destroy/EcsParentComponents.h"
#include "Common/Ecs/PackedEntity.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

#include <vector>

namespace Common::Ecs::Destroy {

// Marks every descendant of a marked parent, unlinks it and lifts its scene object to the scene
// root (keeping its local pose), so the steps after it tear each one down on its own.
class UnpackChildsBeforeDestroySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<Destroy, EcsChilds>> _filter{this};
    engine::ecs::WorldInject _world{this};
    // Kept between passes so a pass allocates nothing once warm.
    std::vector<PackedEntityPtr> _descendants;
};

} // namespace Common::Ecs::Destroy
