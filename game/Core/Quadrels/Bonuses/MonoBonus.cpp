/*
 * Builds the bonus template in code: a root with MonoBonus and two children, View and Icon, whose
 * handles the component keeps. RegisterBonusTemplates files the builder under BonusTemplateName,
 * so it must run before a bonus is instantiated by that name.
 */
#include "Core/Quadrels/Bonuses/MonoBonus.h"

#include "Core/Quadrels/Bonuses/BonusConfig.h"
#include "Core/Quadrels/QuadrelTemplates.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

namespace Core::Quadrels::Bonuses {

namespace {

// Over the cell's filled view, under the figures.
constexpr int IconOrder = 3;

void BuildBonus(engine::scene::SceneObject& root) {
    auto& bonus = root.AddComponent<MonoBonus>();
    auto& view = root.CreateChild("View");
    bonus.ViewGO = engine::scene::ObjectHandle(view);
    auto& icon = root.CreateChild("Icon");
    // The lift of 0.03 along y keeps the flat icon out of the root's own plane.
    icon.GetTransform().SetLocalPosition({0, 0.03F, 0});
    icon.GetTransform().SetLocalRotation(FaceUpRotation());
    auto& renderer = icon.AddComponent<engine::scene::Renderer>();
    renderer.SortingOrder = IconOrder;
    renderer.DrawnSize = {0.6F, 0.6F};
    bonus.Icon = engine::scene::Handle(renderer);
}

} // namespace

void RegisterBonusTemplates(engine::scene::TemplateRegistry& templates) { templates.Register(BonusTemplateName, BuildBonus); }

} // namespace Core::Quadrels::Bonuses
