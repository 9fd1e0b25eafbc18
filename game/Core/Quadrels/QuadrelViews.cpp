/*
 * Drives the visible side of the board: it sizes the border and line outlines, fires a cell's
 * animation triggers, derives a figure's shape from its parts and flies a figure between two
 * points. Figures are measured in the world x-z plane, so z becomes the second coordinate of a 2D
 * point. A figure's parts come from SetPartsAndFigureSize or SetParts, and its start position,
 * validation and hints all depend on them.
 */
#include "Core/Quadrels/QuadrelViews.h"

#include "Common/Animators/ProxyAnimator.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/core/Log.h"
#include "Infrastructure/ICoroutineRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Core::Quadrels {

void QuadrelBorder::UpdateBorder(const QuadrelConfig& config) {
    if (auto* renderer = BorderSpriteRenderer.Get()) {
        renderer->DrawnSize = {BorderOffset + config.CellSize.y * static_cast<float>(config.FieldSize.y),
                               BorderOffset + config.CellSize.x * static_cast<float>(config.FieldSize.x)};
    }
}

namespace {

void Play(const engine::scene::Handle<engine::animation::Animator>& animator, const std::string& trigger) {
    if (auto* target = animator.Get()) Common::Animators::ProxyAnimator::SetTriggerAndResetOtherTriggers(*target, trigger);
}

} // namespace

void MonoQuadrelCell::PlayCanCompleteLines() {
    Play(CompletedAnimator, CanCompleteLineTriggerName);
    Play(CanCompleteAnimator, CanCompleteLineTriggerName);
}

void MonoQuadrelCell::PlayIdle() {
    Play(CompletedAnimator, IdleTriggerName);
    Play(CanCompleteAnimator, IdleTriggerName);
}

// Only the completed view's animator reacts; CanCompleteAnimator keeps its state until another
// call, such as PlayIdle, triggers it.
void MonoQuadrelCell::PlayCompleteCell() { Play(CompletedAnimator, CompleteCellTriggerName); }

void MonoQuadrelCell::PlayCompleteLineAnimation() { Play(CompletedAnimator, CompleteLineTriggerName); }

// The padding is added once per axis, not per side: a 5 by 1 line with padding 0.1 is drawn 5.1 by
// 1.1.
void MonoLineOutline::Init(const glm::vec2& size) {
    if (auto* renderer = SpriteRenderer.Get()) renderer->DrawnSize = {size.x + Padding, size.y + Padding};
}

void MonoQuadrelFigure::SetPartsAndFigureSize() {
    const auto parts = GetObject().GetComponentsInChildren<MonoQuadrelFigurePart>(false);
    if (parts.empty()) return;
    _parts.clear();
    // _parts has to be filled before GetStartPosition runs, because that method reads the handles
    // and not the local list.
    for (auto* part : parts) _parts.emplace_back(part);
    _figureSize.Clear();
    // The first part's scale serves as the grid step of the whole figure, so the parts are
    // expected to share one scale.
    const glm::vec3 unit = parts.front()->GetTransform().GetLocalScale();
    const glm::vec2 start = GetStartPosition();
    engine::core::Log::Message(fmt::format("startPosition = ({}, {})", start.x, start.y));
    std::vector<glm::vec2> points;
    points.reserve(parts.size());
    for (auto* part : parts) {
        const glm::vec3 p = part->GetTransform().GetPosition();
        points.emplace_back(p.x, p.z);
    }
    _figureSize = FigureSize::FromPartPoints(points, unit.x, unit.z);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 p = points[i];
        // Reads Coords[i] as the cell of points[i], which relies on FromPartPoints giving one
        // coordinate per point in the same order.
        const glm::ivec2 cell = _figureSize.Coords[i];
        engine::core::Log::Message(fmt::format("cellPositionXZ = ({}, {}); convertToStartCellPositionXZ = ({}, {}); "
                                               "cellCoord = ({}, {})",
                                               p.x, p.y, p.x - start.x, p.y - start.y, cell.x, cell.y));
    }
}

// The two extremes are found independently, so the result is a corner of the parts' bounds and
// need not be a part's own place: parts at (0, 1) and (1, 2) give (0, 2).
glm::vec2 MonoQuadrelFigure::GetStartPosition() const {
    // These limits lose to any ordinary position. lowest() is the most negative float, whereas
    // min() is a tiny positive one and would beat negative z values.
    glm::vec2 start{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const auto& part : _parts) {
        if (const auto* view = part.Get()) {
            const glm::vec3 p = view->GetTransform().GetPosition();
            start.x = std::min(start.x, p.x);
            start.y = std::max(start.y, p.z);
        }
    }
    return start;
}

// Requires exactly one coordinate per part; a single square passes with both maximum coordinates
// at 0.
bool MonoQuadrelFigure::ValidateFigureSize() const {
    return ValidateParts() && !_figureSize.Coords.empty() && _figureSize.MaxRowCoord >= 0 &&
           _figureSize.MaxColumnCoord >= 0 && _figureSize.Coords.size() == _parts.size();
}

void MonoQuadrelFigure::StartSpawnAnimation(Infrastructure::ICoroutineRunner& routines, engine::ecs::World& world,
                                            engine::ecs::Entity entity, const glm::vec3& from, const glm::vec3& to,
                                            float time) {
    auto& transform = GetTransform();
    // Read before the scale is zeroed, or the figure would grow toward zero and stay invisible.
    const glm::vec3 endScale = transform.GetLocalScale();
    transform.SetLocalScale(glm::vec3(0.0F));
    const auto packed = Common::Ecs::EcsFactory::GetPackedEntity(entity, world);
    Common::Ecs::EcsFactory::GetOrCreate<IsAnimating<Figure>>(entity, world);
    // The flight holds the figure weakly: a figure taken away mid-flight ends it.
    const engine::scene::Handle<engine::scene::Transform> target(transform);
    routines.StartCoroutine(Common::Utils::Helper::TimeCoroutine(time, [target, endScale, from, to, packed](float t) {
        auto* moved = target.Get();
        if (moved == nullptr) return;
        t = std::clamp(t, 0.0F, 1.0F);
        // Scale and position share one progress value: at t = 0.25 the figure has a quarter of its
        // end scale and has covered a quarter of the way.
        moved->SetLocalScale(endScale * t);
        moved->SetPosition(from + (to - from) * t);
        // The marker is removed on the step that reaches the end, after the final scale and
        // position are set.
        if (t >= 1.0F) Common::Ecs::EcsFactory::Del<IsAnimating<Figure>>(packed->Entity);
    }));
}

void MonoQuadrelFigure::UpdateHints(bool isActive) {
    for (const auto& part : _parts) {
        if (const auto* view = part.Get()) {
            if (auto* hint = view->HintGO.Get()) hint->SetActive(isActive);
        }
    }
}

} // namespace Core::Quadrels
