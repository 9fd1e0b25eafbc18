/*
 * Registers two builders that differ only in the colour of the health fill. Each builds the same
 * stack of full-size layers under one root, then adds the follower and the UIHealthBar that drives
 * them.
 */
#include "Core/UI/HealthBars/HealthBarTemplates.h"

#include "Core/UI/HealthBars/FollowToPointTransform.h"
#include "Core/UI/HealthBars/UIHealthBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

namespace Core::UI::HealthBars {
namespace {

using engine::scene::SceneObject;

// The time the band would take to cross the whole bar. UIHealthBar turns it into a speed of 1 /
// 0.3, about 3.33 bars per second, so a loss of 30% trails for about 0.09 s.
constexpr float DamageEffectFullFillTime = 0.3F;
constexpr glm::vec4 CharacterFillColor{0.30F, 0.80F, 0.30F, 1};
constexpr glm::vec4 EnemyFillColor{0.85F, 0.20F, 0.20F, 1};
constexpr glm::vec4 ShieldFillColor{0.75F, 0.85F, 1.00F, 1};
constexpr glm::vec4 DamageEffectColor{1.00F, 0.90F, 0.45F, 1};
constexpr glm::vec4 BackColor{0.10F, 0.10F, 0.10F, 0.8F};

// Stretches the layer over the whole bar, so equal fill amounts line up between layers, and keeps
// it from catching taps.
engine::ui::Image& Fill(SceneObject& root, const char* name, const glm::vec4& color) {
    auto& object = root.CreateChild(name);
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& image = object.AddComponent<engine::ui::Image>();
    image.Color = color;
    image.RaycastTarget = false;
    return image;
}

// The order of the children matters, since later ones cover earlier ones. After a drop from 100 to
// 50 of 100 with a shield of 20, the fills are 0.5 health, 0.7 shield and a band starting at 1.0,
// so each shows only where it reaches past the layer above.
void BuildBar(SceneObject& root, const glm::vec4& fillColor) {
    root.AddComponent<engine::ui::RectTransform>().SizeDelta = {120, 18};
    Fill(root, "Back", BackColor);
    auto& damageEffect = Fill(root, "DamageEffect", DamageEffectColor);
    auto& shieldFill = Fill(root, "ShieldFill", ShieldFillColor);
    auto& healthFill = Fill(root, "HealthFill", fillColor);
    auto& textObject = root.CreateChild("HealthText");
    textObject.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& text = textObject.AddComponent<engine::ui::Text>();
    text.FontSize = 16;
    auto& follow = root.AddComponent<FollowToPointTransform>();
    // Comes last because it takes pointers to the finished parts. It sits on the root, where
    // HealthBarFactory looks for it.
    root.AddComponent<UIHealthBar>().Setup(DamageEffectFullFillTime, &healthFill, &shieldFill, &damageEffect, &text,
                                           &follow);
}

} // namespace

void RegisterHealthBarTemplates(engine::scene::TemplateRegistry& templates) {
    templates.Register(CharacterHealthBarTemplate, [](SceneObject& root) { BuildBar(root, CharacterFillColor); });
    templates.Register(EnemyHealthBarTemplate, [](SceneObject& root) { BuildBar(root, EnemyFillColor); });
}

} // namespace Core::UI::HealthBars
