/*
 * Chooses between the two views by writing priorities and never moves a camera to switch. The
 * constructor finds the scene data and frames both views once; later calls only change priorities
 * or report the result. Views, brain and scene data may each be absent, and the calls then skip
 * what is missing.
 */
#include "Core/Cameras/CoreCamerasService.h"

#include "Core/Cameras/RunCameras.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Core::Cameras {

using engine::scene::VirtualCamera;

CoreCamerasService::CoreCamerasService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                                       Infrastructure::AssetProvider& assetProvider)
    : _assetProvider(assetProvider) {
    if (const auto* shared = sharedDataProvider.GetSharedData()) {
        // Scene data of another type gives null, which turns the setters into no-ops and the live
        // name into "none".
        _sceneData = dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData);
    }
    FrameViews();
}

void CoreCamerasService::FrameViews() {
    if (_sceneData == nullptr) return;
    if (auto* brain = _sceneData->LumivexBrain()) brain->BlendTime = _assetProvider.Settings().CameraBlendsTime;
    const auto frame = [](VirtualCamera* view, const char* rootName, const glm::vec3& offset) {
        if (view == nullptr) return;
        if (const auto* root = view->GetObject().GetScene().FindObject(rootName)) {
            // Only the position changes; the rotation stays as built. A battlefield at (5, 0, 0)
            // puts the battle view at (5, 0, -12). Without the root the view stays where it was.
            view->GetTransform().SetPosition(root->GetTransform().GetPosition() + offset);
        }
    };
    frame(_sceneData->AutoBattleCamera(), BattlefieldRootName, ViewOffset);
    frame(_sceneData->QuadrelCamera(), QuadrelBoardRootName, QuadrelViewOffset);
}

void CoreCamerasService::SetAutoBattleCamera() { SetPriorities(_assetProvider.Settings().CameraPriority, 0); }

void CoreCamerasService::SetQuadrelCamera() { SetPriorities(0, _assetProvider.Settings().CameraPriority); }

// Both priorities are written on each switch, so the view left behind can't keep its old high
// value and tie with the new one.
void CoreCamerasService::SetPriorities(int autoBattle, int quadrel) {
    if (_sceneData == nullptr) return;
    if (auto* view = _sceneData->AutoBattleCamera()) view->SetPriority(autoBattle);
    if (auto* view = _sceneData->QuadrelCamera()) view->SetPriority(quadrel);
}

std::string_view CoreCamerasService::LiveCameraName() const {
    if (_sceneData == nullptr) return "none";
    const VirtualCamera* battle = _sceneData->AutoBattleCamera();
    const VirtualCamera* board = _sceneData->QuadrelCamera();
    const auto* brain = _sceneData->LumivexBrain();
    const VirtualCamera* live = brain != nullptr ? brain->GetLiveCamera() : nullptr;
    // With a single view there is nothing to compare, so its name is returned whatever its
    // priority.
    if (battle == nullptr || board == nullptr) {
        const VirtualCamera* only = battle != nullptr ? battle : board;
        return only == nullptr ? "none" : (only == battle ? AutoBattleCameraName : QuadrelCameraName);
    }
    // A tie keeps the live one, as the brain does.
    if (battle->GetPriority() == board->GetPriority() && live == board) return QuadrelCameraName;
    // An equal priority gets here only when the board isn't live, and the battle view then wins.
    return battle->GetPriority() >= board->GetPriority() ? AutoBattleCameraName : QuadrelCameraName;
}

} // namespace Core::Cameras
