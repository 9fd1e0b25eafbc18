/*
 * Builds the scene objects for a status row and for one of its cells, and registers both builders
 * by name. The row's builder passes the registry and the cell's template name on to
 * UIStatusEffects, which makes cells from them when it needs more.
 */
#include "Core/UI/StatusEffects/StatusEffectTemplates.h"

#include "Core/UI/HealthBars/FollowToPointTransform.h"
#include "Core/UI/StatusEffects/UIStatusEffects.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core::UI::StatusEffects {
namespace {

using engine::scene::SceneObject;

constexpr float CellSize = 28;

void BuildCell(SceneObject& root) {
    root.AddComponent<engine::ui::RectTransform>().SizeDelta = {CellSize, CellSize};
    auto& iconObject = root.CreateChild("Icon");
    iconObject.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& icon = iconObject.AddComponent<engine::ui::Image>();
    // Keeps the icon from catching pointer input meant for what lies behind it.
    icon.RaycastTarget = false;
    auto& textObject = root.CreateChild("Count");
    auto& textRect = textObject.AddComponent<engine::ui::RectTransform>();
    textRect.SetAnchor({1, 0});
    textRect.SizeDelta = {16, 14};
    auto& text = textObject.AddComponent<engine::ui::Text>();
    text.FontSize = 12;
    // Comes last because Setup takes the icon and text made above.
    root.AddComponent<::Core::UI::UIStatusEffectCell>().Setup(&icon, &text);
}

void BuildRow(SceneObject& root, engine::scene::TemplateRegistry& templates) {
    // Four cells fit the width: 4 * 28 plus three gaps of 2 is 118 of 120. A fifth would need 148.
    root.AddComponent<engine::ui::RectTransform>().SizeDelta = {120, CellSize};
    auto& cells = root.CreateChild("Cells");
    cells.AddComponent<engine::ui::RectTransform>().Stretch();
    cells.AddComponent<engine::ui::LayoutGroup>(engine::ui::LayoutKind::Horizontal).Spacing = {2, 0};
    auto& follow = root.AddComponent<HealthBars::FollowToPointTransform>();
    // Setup clears the children of Cells, so a cell added to it before this call would be lost.
    root.AddComponent<UIStatusEffects>().Setup(templates, UIStatusEffectCellTemplate, &cells.GetTransform(), &follow);
}

} // namespace

void RegisterStatusEffectTemplates(engine::scene::TemplateRegistry& templates) {
    templates.Register(UIStatusEffectCellTemplate, BuildCell);
    templates.Register(UIStatusEffectsTemplate, [&templates](SceneObject& root) { BuildRow(root, templates); });
}

} // namespace Core::UI::StatusEffects
