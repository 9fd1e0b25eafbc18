#pragma once
#include "Common/Ecs/Shared/SceneData.h"

#include "engine/ecs/EventsBus.h"
#include "engine/ecs/World.h"

#include <memory>

namespace Common::Ecs::Shared {

// A scene's context: its only entity world, its event bus and its scene data.
class SharedData {
public:
    virtual ~SharedData() = default;

    std::unique_ptr<engine::ecs::World> World;
    std::unique_ptr<engine::ecs::EventsBus> EventsBus;
    ::Common::Ecs::Shared::SceneData* SceneData = nullptr;
};

class CoreSharedData final : public SharedData {};
class LobbySharedData final : public SharedData {};

} // namespace Common::Ecs::Shared
