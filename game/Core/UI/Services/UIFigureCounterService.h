#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

namespace engine::scene {
class Transform;
}
namespace UI {
class UIMainService;
}
namespace Infrastructure {
class AssetProvider;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Common::InventoryCounters {
class IInventoryCounter;
class InventoryCountersHud;
}
namespace Common::Tweens {
class ScaleUpObject;
}

namespace Core::UI::Services {

// Flies the HUD's block counter to its point beside the board while the board is played, and back,
// on a curve bent towards the HUD's centre point, in the time the camera takes between the views.
class UIFigureCounterService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, Infrastructure::AssetProvider, Common::Ecs::Shared::SharedDataProvider>;
    UIFigureCounterService(::UI::UIMainService& uiMainService, Infrastructure::AssetProvider& assetProvider,
                           Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _uiMainService(uiMainService), _assetProvider(assetProvider), _sharedDataProvider(sharedDataProvider) {}

    void Tick() override;
    // Nothing while the HUD gives no block counter.
    void MoveToQuadrel();
    void MoveToAutoBattle();

    // Whether the counter is found and a flight runs.
    [[nodiscard]] bool HasCounter() const;
    [[nodiscard]] bool IsFlying() const { return HasCounter() && _currentTime < _maxTime; }

    // The counter's screen point at progress t of a flight: on the line from start to end (t clamped),
    // pulled on x towards centreX by the curve at t (not clamped).
    [[nodiscard]] static glm::vec3 FlightPosition(const glm::vec3& start, const glm::vec3& end, float centreX,
                                                  const engine::animation::AnimationCurve& curve, float t);

private:
    void TrySetFigureCounter();
    void UpdateMovement();
    void StartFlight(bool toQuadrel);
    [[nodiscard]] glm::vec3 QuadrelScreenPosition() const;

    ::UI::UIMainService& _uiMainService;
    Infrastructure::AssetProvider& _assetProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    // The counter belongs to the HUD: it is used only while the HUD lives.
    engine::scene::Handle<Common::InventoryCounters::InventoryCountersHud> _hud;
    Common::InventoryCounters::IInventoryCounter* _figureCounter = nullptr;
    engine::scene::Handle<engine::scene::Transform> _moveFigureCounterCenterPoint;
    engine::scene::Handle<Common::Tweens::ScaleUpObject> _scaleUpObject;
    engine::scene::Handle<engine::scene::Transform> _quadrelFigureCounterPoint;
    glm::vec3 _screenAutoBattlePosition{0};
    glm::vec3 _startPosition{0};
    glm::vec3 _endPosition{0};
    float _currentTime = 0;
    float _maxTime = 0;
    bool _toQuadrel = false;
};

} // namespace Core::UI::Services
