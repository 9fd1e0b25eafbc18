/*
 * Declares the installer that adds the gameplay scene's bindings, shared data and system order to
 * the common GameInstaller.
 */
#pragma once
#include "Infrastructure/GameInstaller.h"

namespace Common::Ecs::Shared {
class CoreSceneData;
}

namespace Infrastructure {

// The gameplay scene's installer, where runs are played.
class CoreGameInstaller final : public GameInstaller {
public:
    explicit CoreGameInstaller(Common::Ecs::Shared::CoreSceneData& sceneData) : _sceneData(&sceneData) {}

    void InstallBindings(engine::di::Container& container) override;

protected:
    std::shared_ptr<Common::Ecs::Shared::SharedData> CreateSharedData(std::unique_ptr<engine::ecs::World> world) override;
    Common::Ecs::Features::Feature UpdateOrder(ISystemFactory& factory, engine::ecs::World& world) override;

private:

    // Not owned: the scene data must outlive this installer's use of it, since CreateSharedData
    // dereferences the pointer unchecked.
    Common::Ecs::Shared::CoreSceneData* _sceneData;
};

} // namespace Infrastructure
