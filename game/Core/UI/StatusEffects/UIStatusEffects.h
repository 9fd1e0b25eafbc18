#pragma once
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/UI/HealthBars/FollowToPointTransform.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::scene {
class TemplateRegistry;
}

namespace Core::UI {

// One icon of a unit's status row: the status's icon and its stack count.
class UIStatusEffectCell final : public engine::scene::Component {
public:
    // Either may be absent.
    void Setup(engine::ui::Image* icon, engine::ui::Text* text);
    // A status without an icon keeps its place in the row but shows neither icon nor number.
    void SetContent(const AutoBattles::BattleStatusEffects::BattleStatusEffectConfig* config, int value);

    [[nodiscard]] engine::ui::Image* Icon() const { return _icon.Get(); }
    [[nodiscard]] engine::ui::Text* Text() const { return _text.Get(); }

private:
    engine::scene::Handle<engine::ui::Image> _icon;
    engine::scene::Handle<engine::ui::Text> _text;
};

} // namespace Core::UI

namespace Core::UI::StatusEffects {

// The row of status icons over a unit. Cells are made as the row needs more and are reused,
// never destroyed: the row only grows to the most statuses the unit has had at once.
class UIStatusEffects final : public engine::scene::Component {
public:
    // Cells are made from the named template of templates under cellParent; the row drops any
    // children the parent was built with.
    void Setup(engine::scene::TemplateRegistry& templates, std::string cellPrefab, engine::scene::Transform* cellParent,
               HealthBars::FollowToPointTransform* followToPointTransform);

    // One active cell a status whose entity lives, in the map's order; the other cells go off.
    void UpdateView(const AutoBattles::BattleStatusEffects::StatusEffects& statusEffects);
    UIStatusEffectCell* CreateCell();

    [[nodiscard]] HealthBars::FollowToPointTransform* GetFollowToPointTransform() const {
        return _followToPointTransform.Get();
    }
    [[nodiscard]] const std::vector<engine::scene::Handle<UIStatusEffectCell>>& Cells() const { return _cells; }

private:
    engine::scene::TemplateRegistry* _templates = nullptr;
    std::string _cellPrefab;
    engine::scene::Handle<engine::scene::Transform> _cellParent;
    engine::scene::Handle<HealthBars::FollowToPointTransform> _followToPointTransform;
    std::vector<engine::scene::Handle<UIStatusEffectCell>> _cells;
    // Kept between passes so a refresh allocates nothing once warm.
    std::vector<const Common::Ecs::PackedEntity*> _living;
};

} // namespace Core::UI::StatusEffects
