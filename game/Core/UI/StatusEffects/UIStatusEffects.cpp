/*
 * Keeps a row of cells in step with a unit's statuses. UpdateView gathers the living statuses,
 * makes cells until there are enough, switches the surplus off and then fills the rest by index.
 * Setup must come first, since it supplies the registry and the template name that CreateCell
 * works with.
 */
#include "Core/UI/StatusEffects/UIStatusEffects.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <stdexcept>

namespace Core::UI {

void UIStatusEffectCell::Setup(engine::ui::Image* icon, engine::ui::Text* text) {
    _icon = engine::scene::Handle<engine::ui::Image>(icon);
    _text = engine::scene::Handle<engine::ui::Text>(text);
}

void UIStatusEffectCell::SetContent(const AutoBattles::BattleStatusEffects::BattleStatusEffectConfig* config,
                                    int value) {
    // Decides for the icon and the number together, so a number does not stand in the row without
    // its icon. With an icon, a value of 0 is still shown as "0".
    const bool hasIcon = config != nullptr && !config->Icon.empty();
    if (auto* icon = _icon.Get()) {
        icon->SpriteName = config != nullptr ? config->Icon : std::string();
        Common::Utils::Helper::SafeSetActive(&icon->GetObject(), hasIcon);
    }
    if (auto* text = _text.Get()) {
        text->SetText(std::to_string(value));
        Common::Utils::Helper::SafeSetActive(&text->GetObject(), hasIcon);
    }
}

} // namespace Core::UI

namespace Core::UI::StatusEffects {

using AutoBattles::BattleStatusEffects::BattleStatusEffect;
using AutoBattles::BattleStatusEffects::StackDurations;
using Common::Ecs::EcsFactory;

void UIStatusEffects::Setup(engine::scene::TemplateRegistry& templates, std::string cellPrefab,
                            engine::scene::Transform* cellParent,
                            HealthBars::FollowToPointTransform* followToPointTransform) {
    _templates = &templates;
    _cellPrefab = std::move(cellPrefab);
    _cellParent = engine::scene::Handle<engine::scene::Transform>(cellParent);
    _followToPointTransform = engine::scene::Handle<HealthBars::FollowToPointTransform>(followToPointTransform);
    // Sample cells a template shows while being laid out never reach the player.
    if (cellParent != nullptr) Common::Utils::Helper::Clear(*cellParent);
}

UIStatusEffectCell* UIStatusEffects::CreateCell() {
    if (_templates == nullptr) throw std::logic_error("A status row made a cell before its Setup");
    auto& object = _templates->Instantiate(_cellPrefab, _cellParent.Get());
    auto* cell = object.GetComponent<UIStatusEffectCell>();
    if (cell == nullptr) {
        // The object already hangs under the row's parent, so it is destroyed before the throw and
        // leaves no stray child behind.
        object.Destroy();
        throw std::logic_error("The status cell template \"" + _cellPrefab + "\" has no UIStatusEffectCell");
    }
    _cells.emplace_back(cell);
    return cell;
}

// The pointers gathered in _living belong to the entries of statusEffects and are used only within
// this call; the next one clears them first.
void UIStatusEffects::UpdateView(const AutoBattles::BattleStatusEffects::StatusEffects& statusEffects) {
    // A status whose entity is gone has no stacks to show and takes no cell.
    _living.clear();
    for (const auto& entry : statusEffects.Value) {
        // Validity is tested first, because the second test reads through the entity.
        if (EcsFactory::IsValid(entry.Entity) && EcsFactory::Has<BattleStatusEffect>(entry.Entity->Entity)) {
            _living.push_back(entry.Entity.get());
        }
    }
    // Each CreateCell adds one handle or throws, so the loop below ends.
    const size_t count = _living.size();
    while (_cells.size() < count) CreateCell();
    // Goes over all cells, not just the first count: with five cells and two statuses, cells 0 and
    // 1 go on and 2 to 4 go off.
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (auto* cell = _cells[i].Get()) Common::Utils::Helper::SafeSetActive(&cell->GetObject(), i < count);
    }
    for (size_t i = 0; i < count; ++i) {
        auto* cell = _cells[i].Get();
        // A cell destroyed from outside leaves an empty handle; it is skipped and the others keep
        // their index.
        if (cell == nullptr) continue;
        const auto& status = _living[i]->Entity;
        const auto& config = EcsFactory::Get<BattleStatusEffect>(status).Value;
        // The stack count is the number of durations held, so three running durations show 3; a
        // status without that component shows 0.
        const int stacks = EcsFactory::Has<StackDurations>(status)
                               ? static_cast<int>(EcsFactory::Get<StackDurations>(status).Value.size())
                               : 0;
        cell->SetContent(config.get(), stacks);
    }
}

} // namespace Core::UI::StatusEffects
