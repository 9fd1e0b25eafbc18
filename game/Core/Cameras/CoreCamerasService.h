#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Deps.h"

#include <string_view>

namespace Core::Cameras {

// Switches the run between its battle view and its board view by their priorities; the camera
// brain makes the higher one live and blends to it over the settings' blend time.
class CoreCamerasService final {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, Infrastructure::AssetProvider>;
    // Made with the scene's services, once its objects are built: sets the brain's blend time and
    // frames each view's root when the scene has one.
    CoreCamerasService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                       Infrastructure::AssetProvider& assetProvider);
    // Battle camera: the battle view at the settings' priority, the board view at 0.
    void SetAutoBattleCamera();
    // Board camera: the reverse.
    void SetQuadrelCamera();

    // "AutoBattleCamera", "QuadrelCamera" or "none": the view that is live or about to be (the
    // brain takes it in the frame's late update).
    [[nodiscard]] std::string_view LiveCameraName() const;

private:
    void SetPriorities(int autoBattle, int quadrel);
    void FrameViews();

    Common::Ecs::Shared::CoreSceneData* _sceneData = nullptr;
    Infrastructure::AssetProvider& _assetProvider;
};

} // namespace Core::Cameras
