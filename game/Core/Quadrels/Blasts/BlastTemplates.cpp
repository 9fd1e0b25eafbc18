#include "Core/Quadrels/Blasts/BlastTemplates.h"

#include "Core/Quadrels/QuadrelTemplates.h"
#include "Core/Quadrels/Blasts/MonoBlastFigure.h"

#include "engine/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>

namespace Core::Quadrels::SpecialFigures {
namespace {

using engine::scene::SceneObject;

// Over the figures, so a dragged bomb is never hidden by the board.
constexpr int SpecialFigureOrder = 12;
constexpr int FlashOrder = 6;

engine::scene::Renderer& FlatSprite(SceneObject& root, const char* sprite, glm::vec2 size, int order) {
    auto& object = root.CreateChild("Sprite");
    object.GetTransform().SetLocalRotation(FaceUpRotation());
    auto& renderer = object.AddComponent<engine::scene::Renderer>();
    renderer.SpriteName = sprite;
    renderer.DrawnSize = size;
    renderer.SortingOrder = order;
    return renderer;
}

// A pale flash, flat on the board just over the cells.
void Flash(SceneObject& root, glm::vec2 size) {
    auto& object = root.CreateChild("Flash");
    object.GetTransform().SetLocalPosition({0, 0.06F, 0});
    object.GetTransform().SetLocalRotation(FaceUpRotation());
    auto& renderer = object.AddComponent<engine::scene::Renderer>();
    renderer.DrawnSize = size;
    renderer.Color = {1, 0.9F, 0.55F, 0.7F};
    renderer.SortingOrder = FlashOrder;
}

} // namespace

void RegisterSpecialFigureTemplates(engine::scene::TemplateRegistry& templates) {
    const auto bomb = std::make_shared<const BombData>();
    templates.Register(BombTemplateName, [bomb](SceneObject& root) {
        FlatSprite(root, "bomb", {0.95F, 0.95F}, SpecialFigureOrder);
        root.AddComponent<MonoSpecialFigure>(bomb);
    });
    const auto rocket = std::make_shared<const RocketData>(true, true);
    templates.Register(RocketTemplateName, [rocket](SceneObject& root) {
        FlatSprite(root, "rocket", {0.95F, 0.95F}, SpecialFigureOrder);
        root.AddComponent<MonoSpecialFigure>(rocket);
    });
    templates.Register(BombEffectTemplateName, [](SceneObject& root) { Flash(root, {3, 3}); });
    // Along world z, a column of the default board; turned about y it lies along a row.
    templates.Register(RocketEffectTemplateName, [](SceneObject& root) { Flash(root, {0.9F, 8}); });
}

} // namespace Core::Quadrels::SpecialFigures
