#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Core::Quadrels {

// One of the board's figure slots: where the slot's figure sits.
class MonoQuadrelFigureSlot final : public engine::scene::Component {
public:
    // Null once the spawn point's object is gone.
    [[nodiscard]] engine::scene::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    void SetSpawnPoint(engine::scene::Transform* spawnPoint) {
        _spawnPoint = engine::scene::Handle<engine::scene::Transform>(spawnPoint);
    }

private:
    engine::scene::Handle<engine::scene::Transform> _spawnPoint;
};

} // namespace Core::Quadrels
