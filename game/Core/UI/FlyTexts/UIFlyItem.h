#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine::di {
class Container;
}
namespace engine::scene {
class RoutineHost;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}
namespace Common::Tweens {
class ScaleUpObject;
}
namespace Infrastructure {
class CameraProvider;
}

// How a flying text moves and fades, as its template sets it.
struct UIFlyItemSettings {
    float LifeTime = 1;
    // Progress along each world axis over the normalised life time; not clamped, so they may overshoot.
    engine::animation::AnimationCurve MoveXCurve = engine::animation::AnimationCurve::Linear(0, 0, 1, 1);
    engine::animation::AnimationCurve MoveYCurve = engine::animation::AnimationCurve::Linear(0, 0, 1, 1);
    engine::animation::AnimationCurve MoveZCurve = engine::animation::AnimationCurve::Linear(0, 0, 1, 1);
    glm::vec3 DeltaPosition{1, 1, 1};
    // Each axis of the offset drawn between DeltaPosition and DeltaPositionAlt.
    bool Randomize = false;
    glm::vec3 DeltaPositionAlt{1, 1, 1};
    float StartChangeAlphaTime = 0;
};

// A short text over a world point that drifts to a point offset from it, fades and goes after its
// life time. It lives on the game's scaled time: it stops in a pause and speeds up with the battle.
class UIFlyItem final : public engine::scene::Component {
public:
    // The template's parts; any may be absent.
    void Setup(const UIFlyItemSettings& settings, engine::ui::Text* text, engine::ui::CanvasGroup* canvasGroup,
               Common::Tweens::ScaleUpObject* scaleUpObject = nullptr);
    // Takes the camera and the routine runner (and the pop's services) from the scene's container.
    void Construct(engine::di::Container& container);

    // Sets the text, then starts from the world point.
    void SetContent(const glm::vec3& start, const std::string& text);
    // Draws the end point, pops and starts moving; Construct must have run.
    void SetContent(const glm::vec3& start);
    // Places the item at its world path's point for the normalised time t, through the main camera.
    void UpdatePosition(float t);
    // 1 until the fade starts, then linearly down to 0 at the end of the life time.
    [[nodiscard]] float GetAlpha(float currentTime) const;

    [[nodiscard]] const glm::vec3& StartWorldPosition() const { return _startWorldPosition; }
    [[nodiscard]] const glm::vec3& EndWorldPosition() const { return _endWorldPosition; }
    [[nodiscard]] const UIFlyItemSettings& Settings() const { return _settings; }
    [[nodiscard]] engine::ui::Text* GetText() const { return _text.Get(); }

private:
    engine::core::Routine Move();

    UIFlyItemSettings _settings;
    engine::scene::Handle<engine::ui::Text> _text;
    engine::scene::Handle<Common::Tweens::ScaleUpObject> _scaleUpObject;
    engine::scene::Handle<engine::ui::CanvasGroup> _canvasGroup;
    glm::vec3 _startWorldPosition{0};
    glm::vec3 _endWorldPosition{0};
    Infrastructure::CameraProvider* _cameraProvider = nullptr;
    engine::scene::RoutineHost* _routines = nullptr;
};
