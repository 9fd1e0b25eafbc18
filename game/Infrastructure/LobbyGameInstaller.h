/*
 * Declares the lobby's version of the base installer, which adds its own bindings, shared data and
 * update order.
 */
#pragma once
#include "Infrastructure/GameInstaller.h"

namespace Common::Ecs::Shared {
class LobbySceneData;
}

namespace Infrastructure {

// The lobby scene's installer.
class LobbyGameInstaller final : public GameInstaller {
public:
    explicit LobbyGameInstaller(Common::Ecs::Shared::LobbySceneData& sceneData) : _sceneData(&sceneData) {}

    void InstallBindings(engine::di::Container& container) override;

protected:
    std::shared_ptr<Common::Ecs::Shared::SharedData> CreateSharedData(std::unique_ptr<engine::ecs::World> world) override;
    Common::Ecs::Features::Feature UpdateOrder(ISystemFactory& factory, engine::ecs::World& world) override;

private:

    // Not owned. The shared data receives the same pointer, so the scene data has to outlive the
    // systems that read it.
    Common::Ecs::Shared::LobbySceneData* _sceneData;
};

} // namespace Infrastructure
