#pragma once
#include "engine/ecs/Systems.h"

#include <memory>
#include <vector>

namespace Common::Ecs::Features {

using SystemPtr = std::shared_ptr<engine::ecs::IEcsSystem>;

// A named bundle of systems; its constructor fills the list in run order. Only the systems
// remain once the scene's groups are built.
class Feature {
public:
    [[nodiscard]] const std::vector<SystemPtr>& GetSystems() const { return _systems; }
    [[nodiscard]] std::vector<SystemPtr>& GetSystems() { return _systems; }

private:
    std::vector<SystemPtr> _systems;
};

} // namespace Common::Ecs::Features
