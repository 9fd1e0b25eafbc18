#pragma once
#include <glm/gtc/quaternion.hpp>

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace engine::scene {
class SceneObject;
class TemplateRegistry;
} // namespace engine::scene
namespace Infrastructure {
class AssetProvider;
}

namespace Core::Quadrels {

inline constexpr const char* NoMovesEffectTemplateName = "Quadrels/NoMovesEffect";

// Turns an object's drawing plane (local x-y) onto the board's plane (world x-z), +y to +z.
[[nodiscard]] glm::quat FaceUpRotation();

// The field, cell, outline and no-moves effect templates, and one figure template per drawing of
// the figures folder, named after the drawing's asset.
void RegisterQuadrelTemplates(engine::scene::TemplateRegistry& templates, Infrastructure::AssetProvider& assets);

struct FigureShape;
struct FigureSize;
// Where a figure template puts its parts: one unit apart round its root, the first row toward +z.
[[nodiscard]] std::vector<glm::vec3> FigurePartPositions(const FigureShape& shape);
// The shape a figure template derives from those places, without building one.
[[nodiscard]] FigureSize TemplateFigureSize(const FigureShape& shape);

// A figure slot's frame and the collider a touch on the slot hits.
void BuildFigureSlotTouchArea(engine::scene::SceneObject& slotObject);

} // namespace Core::Quadrels
