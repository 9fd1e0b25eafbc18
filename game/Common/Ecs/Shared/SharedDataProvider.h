#pragma once
#include "Common/Ecs/Shared/SharedData.h"

#include <memory>
#include <stdexcept>

namespace Common::Ecs::Shared {

// The scene's shared data, set by the scene installer when it builds the world. Every scene
// service and system that reaches the world does it through here.
class SharedDataProvider {
public:
    [[nodiscard]] SharedData* GetSharedData() const { return _sharedData.get(); }
    void SetSharedData(std::shared_ptr<SharedData> sharedData) { _sharedData = std::move(sharedData); }

    // Requires the world to exist (from world creation to the scene's teardown).
    [[nodiscard]] engine::ecs::World& World() const {
        if (!_sharedData || !_sharedData->World) throw std::logic_error("SharedDataProvider: the scene has no world");
        return *_sharedData->World;
    }

private:
    std::shared_ptr<SharedData> _sharedData;
};

} // namespace Common::Ecs::Shared
