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
    void SetupSystems(engine::di::Container& container) override;

private:
    void BindScenePlumbing(engine::di::Container& container);

    Common::Ecs::Shared::LobbySceneData* _sceneData;
};

} // namespace Infrastructure
