#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"

#include "engine/di/Container.h"

namespace Infrastructure {

// The current scene's main camera, read through the shared data on every call.
class CameraProvider {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider>;
    explicit CameraProvider(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(sharedDataProvider) {}

    [[nodiscard]] engine::scene::Camera* MainCamera() const {
        const auto* shared = _sharedDataProvider.GetSharedData();
        return shared && shared->SceneData ? shared->SceneData->MainCamera() : nullptr;
    }

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace Infrastructure
