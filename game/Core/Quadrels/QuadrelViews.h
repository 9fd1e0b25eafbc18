#pragma once
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Core/Quadrels/FigureSize.h"
#include "Core/Quadrels/QuadrelConfig.h"

#include "engine/animation/Animator.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure {
class ICoroutineRunner;
}

namespace Core::Quadrels {

// The field's frame round the grid; its drawn size follows the grid.
class QuadrelBorder final : public engine::scene::Component {
public:
    engine::scene::Handle<engine::scene::Renderer> BorderSpriteRenderer;
    float BorderOffset = 0.2F;

    void UpdateBorder(const QuadrelConfig& config);
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<QuadrelBorder>(*this);
    }
};

// The field's view: where its cells go, the grid's centre and the border.
class MonoQuadrelField final : public engine::scene::Component {
public:
    engine::scene::Handle<engine::scene::Transform> CellsParent;
    engine::scene::Handle<engine::scene::Transform> CenterPoint;
    engine::scene::Handle<QuadrelBorder> Border;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoQuadrelField>(*this);
    }
};

// A cell's stacked views: background, filled view, fillable preview, their animators and markers.
class MonoQuadrelCell final : public engine::scene::Component {
public:
    engine::scene::Handle<engine::scene::Renderer> Renderer;
    engine::scene::ObjectHandle CompletedView;
    engine::scene::Handle<engine::scene::Renderer> CompletedViewRenderer;
    engine::scene::Handle<engine::animation::Animator> CompletedAnimator;
    engine::scene::ObjectHandle CanCompleteView;
    engine::scene::Handle<engine::scene::Renderer> CanCompletedViewRenderer;
    engine::scene::Handle<engine::animation::Animator> CanCompleteAnimator;
    std::string IdleTriggerName = "Idle";
    std::string CanCompleteLineTriggerName = "CanCompleteLine";
    std::string CompleteCellTriggerName = "CompleteCell";
    std::string CompleteLineTriggerName = "CompleteLine";
    std::shared_ptr<const Common::Ecs::Effects::SpawnEffectData> NoMovesEffect;
    engine::scene::ObjectHandle HasBonusView;
    engine::scene::ObjectHandle WasCompleteBonusView;
    engine::scene::ObjectHandle HintGO;
    engine::scene::ObjectHandle SpecialFigureGO;

    // Each sets its trigger and resets the animator's others; a missing animator is skipped.
    void PlayCanCompleteLines();
    void PlayIdle();
    void PlayCompleteCell();
    void PlayCompleteLineAnimation();

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoQuadrelCell>(*this);
    }
};

// The outline lit over a line that would complete.
class MonoLineOutline final : public engine::scene::Component {
public:
    engine::scene::Handle<engine::scene::Renderer> SpriteRenderer;
    float Padding = 0.1F;

    // The drawn size: the line's size plus the padding.
    void Init(const glm::vec2& size);
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoLineOutline>(*this);
    }
};

// One square of a figure.
class MonoQuadrelFigurePart final : public engine::scene::Component {
public:
    engine::scene::Handle<engine::scene::Renderer> SpriteRenderer;
    engine::scene::ObjectHandle HintGO;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoQuadrelFigurePart>(*this);
    }
};

// A figure's view: its parts, its shape and the sprite its parts show.
class MonoQuadrelFigure final : public engine::scene::Component {
public:
    [[nodiscard]] const FigureSize& GetFigureSize() const { return _figureSize; }
    [[nodiscard]] const std::vector<engine::scene::Handle<MonoQuadrelFigurePart>>& Parts() const { return _parts; }
    [[nodiscard]] const std::string& FigurePartSprite() const { return _figurePartSprite; }
    void SetFigurePartSprite(std::string sprite) { _figurePartSprite = std::move(sprite); }

    // Authoring: takes the parts of the active objects below, in hierarchy order, and derives the
    // shape from their places; without parts the shape stays as it is.
    void SetPartsAndFigureSize();
    // A template's parts with the shape it derived once for all its copies.
    void SetParts(std::vector<engine::scene::Handle<MonoQuadrelFigurePart>> parts, FigureSize figureSize) {
        _parts = std::move(parts);
        _figureSize = std::move(figureSize);
    }
    // (smallest world x, largest world z) of the parts.
    [[nodiscard]] glm::vec2 GetStartPosition() const;
    [[nodiscard]] bool ValidateParts() const { return !_parts.empty(); }
    [[nodiscard]] bool ValidateFigureSize() const;
    // Grows from nothing and flies from `from` to `to` over `time` seconds; the entity carries
    // IsAnimating<Figure> meanwhile. The flight stops moving a figure that is gone.
    void StartSpawnAnimation(Infrastructure::ICoroutineRunner& routines, engine::ecs::World& world,
                             engine::ecs::Entity entity, const glm::vec3& from, const glm::vec3& to, float time);
    void UpdateHints(bool isActive);

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoQuadrelFigure>(*this);
    }

private:
    FigureSize _figureSize;
    std::vector<engine::scene::Handle<MonoQuadrelFigurePart>> _parts;
    std::string _figurePartSprite;
};

} // namespace Core::Quadrels
