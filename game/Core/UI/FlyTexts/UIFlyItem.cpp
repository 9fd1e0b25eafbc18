/*
 * Moves a text along a path in world space, projects it to the screen each frame, fades it and
 * finally destroys its object. Setup comes first, then Construct, which can give the pop its
 * services only if Setup has stored it, and then SetContent, which picks the end point and starts
 * Move. Move counts the time and drives UpdatePosition and GetAlpha.
 */
#include "Core/UI/FlyTexts/UIFlyItem.h"

#include "Common/Tweens/ScaleUpObject.h"
#include "Common/Utils/Helper.h"
#include "Common/Utils/PositionUtils.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/RoutineHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>

void UIFlyItem::Setup(const UIFlyItemSettings& settings, engine::ui::Text* text, engine::ui::CanvasGroup* canvasGroup,
                      Common::Tweens::ScaleUpObject* scaleUpObject) {
    _settings = settings;
    _text = engine::scene::Handle(text);
    _canvasGroup = engine::scene::Handle(canvasGroup);
    _scaleUpObject = engine::scene::Handle(scaleUpObject);
}

void UIFlyItem::Construct(engine::di::Container& container) {
    _cameraProvider = &container.Resolve<Infrastructure::CameraProvider>();
    // A host already on the object is reused, so a second Construct adds no other.
    _routines = GetObject().GetComponent<engine::scene::RoutineHost>();
    if (_routines == nullptr) {
        _routines = &GetObject().AddComponent<engine::scene::RoutineHost>(container.Resolve<engine::core::RoutineRunner>());
    }
    if (auto* scaleUp = _scaleUpObject.Get()) {
        scaleUp->Construct(container.Resolve<Infrastructure::AssetProvider>(),
                           container.Resolve<engine::tween::TweenManager>());
    }
}

void UIFlyItem::SetContent(const glm::vec3& start, const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
    SetContent(start);
}

void UIFlyItem::SetContent(const glm::vec3& start) {
    // Only Construct sets _routines, so null means that it has not run.
    if (_routines == nullptr) throw std::logic_error("UIFlyItem: SetContent before Construct");
    _startWorldPosition = start;
    glm::vec3 offset = _settings.DeltaPosition;
    // Without Randomize the offset is DeltaPosition itself; with it, the end point falls within
    // the box spanned by the two offsets.
    if (_settings.Randomize) {
        const glm::vec3& a = _settings.DeltaPosition;
        const glm::vec3& b = _settings.DeltaPositionAlt;
        // One draw an axis, x first, so a seed replays the same paths.
        offset.x = engine::core::Random::Range(a.x, b.x);
        offset.y = engine::core::Random::Range(a.y, b.y);
        offset.z = engine::core::Random::Range(a.z, b.z);
    }
    _endWorldPosition = start + offset;
    if (auto* scaleUp = _scaleUpObject.Get()) scaleUp->ScaleUp();
    _routines->Start(Move());
}

engine::core::Routine UIFlyItem::Move() {
    float currentTime = 0;
    // The item shows at its start for one frame.
    co_await engine::core::NextFrame{};
    // With a life time of zero or less the loop is skipped, and the item goes after its first
    // frame.
    while (_settings.LifeTime > currentTime) {
        currentTime += engine::core::Time::DeltaTime();
        // The last step can pass the end: 0.98 s plus a 0.05 s frame gives 1.03 of a 1 s life,
        // which is clamped to 1.
        UpdatePosition(std::clamp(currentTime / _settings.LifeTime, 0.0F, 1.0F));
        // Until then the group's alpha stays as the template left it.
        if (currentTime >= _settings.StartChangeAlphaTime) {
            if (auto* group = _canvasGroup.Get()) group->Alpha = GetAlpha(currentTime);
        }
        co_await engine::core::NextFrame{};
    }
    // The wait above has already shown the final position for one frame.
    GetObject().Destroy();
}

void UIFlyItem::UpdatePosition(float t) {
    const glm::vec3 delta = _endWorldPosition - _startWorldPosition;
    // Separate curves let the path bend: if x has reached 0.5 and y 0.8, a delta of (2, 1, 0)
    // gives the start plus (1, 0.8, 0).
    const glm::vec3 world{_startWorldPosition.x + _settings.MoveXCurve.Evaluate(t) * delta.x,
                          _startWorldPosition.y + _settings.MoveYCurve.Evaluate(t) * delta.y,
                          _startWorldPosition.z + _settings.MoveZCurve.Evaluate(t) * delta.z};
    // Recomputed every frame, so the text keeps to its world path while the camera moves.
    const engine::scene::Camera* camera = _cameraProvider != nullptr ? _cameraProvider->MainCamera() : nullptr;
    auto* rect = GetObject().GetComponent<engine::ui::RectTransform>();
    // The item keeps its last place when there is no camera, while Move goes on counting its life.
    if (camera == nullptr || rect == nullptr) return;
    const glm::vec3 screen = Common::Utils::CameraUtils::WorldToScreenPosition(*camera, world);
    rect->SetPosition({screen.x, screen.y});
}

float UIFlyItem::GetAlpha(float currentTime) const {
    // Takes seconds, not normalised time: with a fade from 0.6 to 1, a time of 0.8 gives 0.5.
    return 1 - Common::Utils::Helper::GetLerpDelta(currentTime, _settings.StartChangeAlphaTime, _settings.LifeTime);
}
