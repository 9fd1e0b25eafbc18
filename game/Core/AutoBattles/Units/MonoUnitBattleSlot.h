#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Core::AutoBattles::Units {

// A unit's place on the battlefield: where it stands and its resting draw order.
class MonoUnitBattleSlot final : public engine::scene::Component {
public:
    // Null once the spawn point's object is gone.
    [[nodiscard]] engine::scene::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    void SetSpawnPoint(engine::scene::Transform* spawnPoint) {
        _spawnPoint = engine::scene::Handle<engine::scene::Transform>(spawnPoint);
    }
    int OrderInLayer = 0;

private:
    engine::scene::Handle<engine::scene::Transform> _spawnPoint;
};

} // namespace Core::AutoBattles::Units
