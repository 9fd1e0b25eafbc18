#pragma once
#include "Core/Musics/AutoBattleMusicPlayer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/CameraBrain.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/scene/VirtualCamera.h"

#include <glm/vec3.hpp>

#include <vector>

namespace UI {
class UIMain;
}
namespace Core::AutoBattles::Units {
class MonoUnitBattleSlot;
}
namespace Core::Quadrels {
class MonoQuadrelFigureSlot;
}
namespace Core::AutoBattles::UI {
class AutoBattleInfoPanel;
}

namespace Common::Ecs::Shared {

// The references a scene's author sets on the scene: each scene has one subclass.
class SceneData : public engine::scene::Component {
public:
    [[nodiscard]] engine::scene::Camera* MainCamera() const { return _mainCamera; }
    void SetMainCamera(engine::scene::Camera* camera) { _mainCamera = camera; }
    // The scene's window host; null in a scene without an interface.
    [[nodiscard]] ::UI::UIMain* UIMain() const { return _uiMain; }
    void SetUIMain(::UI::UIMain* uiMain) { _uiMain = uiMain; }
    // Where the scene wants its sound objects; null when it has no such object (or it is gone).
    [[nodiscard]] engine::scene::Transform* SoundsParent() const { return _soundsParent.Get(); }
    void SetSoundsParent(engine::scene::Transform* soundsParent) {
        _soundsParent = engine::scene::Handle<engine::scene::Transform>(soundsParent);
    }

protected:
    SceneData() = default;

private:
    engine::scene::Camera* _mainCamera = nullptr;
    ::UI::UIMain* _uiMain = nullptr;
    engine::scene::Handle<engine::scene::Transform> _soundsParent;
};

// The gameplay scene's references: the run's anchors on the battlefield and the board.
class CoreSceneData : public SceneData {
public:
    template <class T>
    using Ref = engine::scene::Handle<T>;
    using Transform = engine::scene::Transform;
    using UnitSlot = ::Core::AutoBattles::Units::MonoUnitBattleSlot;
    using FigureSlot = ::Core::Quadrels::MonoQuadrelFigureSlot;

    // Every anchor is null once its object is gone (or when the scene has none).
    [[nodiscard]] Transform* SpawnQuadrelFieldPoint() const { return SpawnQuadrelFieldPointRef.Get(); }
    [[nodiscard]] const std::vector<FigureSlot*>& FigureSlots() const { return FigureSlotsList; }
    [[nodiscard]] glm::vec3 EnemySpawnOffset() const { return EnemySpawnOffsetValue; }
    [[nodiscard]] UnitSlot* SpawnCharacterPoint() const { return SpawnCharacterPointRef; }
    [[nodiscard]] const std::vector<UnitSlot*>& SpawnUnitPoints() const { return SpawnUnitPointsList; }
    [[nodiscard]] Transform* SpawnParallaxPoint() const { return SpawnParallaxPointRef.Get(); }
    [[nodiscard]] Transform* RunCharacterPoint() const { return RunCharacterPointRef.Get(); }
    [[nodiscard]] Transform* QuadrelFigureCounterPoint() const { return QuadrelFigureCounterPointRef.Get(); }
    [[nodiscard]] Transform* QuadrelPlayerLevelBarPoint() const { return QuadrelPlayerLevelBarPointRef.Get(); }
    [[nodiscard]] Transform* BattleRewardPoint() const { return BattleRewardPointRef.Get(); }
    // The battle's information panel in the scene's interface.
    [[nodiscard]] ::Core::AutoBattles::UI::AutoBattleInfoPanel* AutoBattleInfoPanel() const {
        return AutoBattleInfoPanelRef.Get();
    }

    // The brain on the main camera that blends between the run's two views.
    [[nodiscard]] engine::scene::CameraBrain* LumivexBrain() const { return _lumivexBrain.Get(); }
    void SetLumivexBrain(engine::scene::CameraBrain* brain) { _lumivexBrain = engine::scene::Handle(brain); }
    [[nodiscard]] engine::scene::VirtualCamera* AutoBattleCamera() const { return _autoBattleCamera.Get(); }
    void SetAutoBattleCamera(engine::scene::VirtualCamera* camera) { _autoBattleCamera = engine::scene::Handle(camera); }
    [[nodiscard]] engine::scene::VirtualCamera* QuadrelCamera() const { return _quadrelCamera.Get(); }
    void SetQuadrelCamera(engine::scene::VirtualCamera* camera) { _quadrelCamera = engine::scene::Handle(camera); }
    // Parent of the level's background.
    void SetSpawnParallaxPoint(engine::scene::Transform* point) { SpawnParallaxPointRef = engine::scene::Handle(point); }
    [[nodiscard]] Core::Musics::AutoBattleMusicPlayer* AutoBattleMusicPlayer() const { return _autoBattleMusicPlayer.Get(); }
    void SetAutoBattleMusicPlayer(Core::Musics::AutoBattleMusicPlayer* player) {
        _autoBattleMusicPlayer = engine::scene::Handle(player);
    }

    // Set by the scene's builder.
    Ref<Transform> SpawnQuadrelFieldPointRef;
    std::vector<FigureSlot*> FigureSlotsList;
    glm::vec3 EnemySpawnOffsetValue{1, 0, 0};
    UnitSlot* SpawnCharacterPointRef = nullptr;
    std::vector<UnitSlot*> SpawnUnitPointsList;
    Ref<Transform> SpawnParallaxPointRef;
    Ref<Transform> RunCharacterPointRef;
    Ref<Transform> QuadrelFigureCounterPointRef;
    Ref<Transform> QuadrelPlayerLevelBarPointRef;
    Ref<Transform> BattleRewardPointRef;
    Ref<::Core::AutoBattles::UI::AutoBattleInfoPanel> AutoBattleInfoPanelRef;

private:
    engine::scene::Handle<engine::scene::CameraBrain> _lumivexBrain;
    engine::scene::Handle<engine::scene::VirtualCamera> _autoBattleCamera;
    engine::scene::Handle<engine::scene::VirtualCamera> _quadrelCamera;
    engine::scene::Handle<Core::Musics::AutoBattleMusicPlayer> _autoBattleMusicPlayer;
};

// The lobby's references.
class LobbySceneData : public SceneData {
public:
    // Parent of the current level's lobby background; null when the scene has none (or it is gone).
    [[nodiscard]] engine::scene::Transform* SpawnParallaxPoint() const { return _spawnParallaxPoint.Get(); }
    void SetSpawnParallaxPoint(engine::scene::Transform* point) { _spawnParallaxPoint = engine::scene::Handle(point); }

private:
    engine::scene::Handle<engine::scene::Transform> _spawnParallaxPoint;
};

} // namespace Common::Ecs::Shared
