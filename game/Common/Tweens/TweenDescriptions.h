#pragma once
#include "Common/Tweens/TweenData.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}

namespace Common::Tweens {

// Moves an interface element's anchored position to (To.x, To.y); z is not used.
class AnchorMove final : public TweenData {
public:
    AnchorMove(engine::ui::RectTransform* transform, const glm::vec3& to, float duration);

    // The move starts here (x and y), applied to the element when the tween is made.
    void SetFrom(const glm::vec3& from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::ui::RectTransform> _transform;
    bool _hasFrom = false;
    glm::vec3 _from{0.0F};
    glm::vec3 _to;
    float _duration;
};

// Fades a canvas group's alpha to To.
class Fade final : public TweenData {
public:
    Fade(engine::ui::CanvasGroup* canvasGroup, float to, float duration);

    // The fade starts at this alpha, applied to the group when the tween is made.
    void SetFrom(float from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::ui::CanvasGroup> _canvasGroup;
    bool _hasFrom = false;
    float _from = 0;
    float _to;
    float _duration;
};

// Moves a scene object's local position to To.
class MoveLocal final : public TweenData {
public:
    MoveLocal(engine::scene::Transform* transform, const glm::vec3& to, float duration);

    // The move starts here, applied to the object when the tween is made.
    void SetFrom(const glm::vec3& from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::scene::Transform> _transform;
    bool _hasFrom = false;
    glm::vec3 _from{0.0F};
    glm::vec3 _to;
    float _duration;
};

// Turns a scene object's local rotation to Euler angles To (degrees) the shortest way.
class RotateLocal final : public TweenData {
public:
    RotateLocal(engine::scene::Transform* transform, const glm::vec3& toDegrees, float duration);

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::scene::Transform> _transform;
    glm::vec3 _to;
    float _duration;
};

// Scales a scene object's local scale to To.
class Scale final : public TweenData {
public:
    Scale(engine::scene::Transform* transform, const glm::vec3& to, float duration);

    // The scaling starts at this scale, applied to the object when the tween is made.
    void SetFrom(const glm::vec3& from) {
        _hasFrom = true;
        _from = from;
    }

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::scene::Transform> _transform;
    bool _hasFrom = false;
    glm::vec3 _from{0.0F};
    glm::vec3 _to;
    float _duration;
};

enum class GroupType {
    Parallel = 0, // every part starts together
    Sequence = 1, // each part starts when the one before has finished
};

// Several descriptions played as one sequence; each part keeps its own delay and parameters.
class Group final : public TweenData {
public:
    explicit Group(GroupType type, std::vector<std::shared_ptr<const TweenData>> tweenDatas = {})
        : _type(type), _tweenDatas(std::move(tweenDatas)) {}

    Group& Add(std::shared_ptr<const TweenData> tweenData) {
        _tweenDatas.push_back(std::move(tweenData));
        return *this;
    }
    [[nodiscard]] GroupType GetType() const { return _type; }

    // Parts whose target is gone are left out.
    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    GroupType _type;
    std::vector<std::shared_ptr<const TweenData>> _tweenDatas;
};

} // namespace Common::Tweens
