/*
 * Looks each tick for an open window with a perks panel and fills the panel if it has not been
 * initialised. A character's own list comes before one kept in the world, and either is cut down
 * to its battle perks. The window service just shows the window; the panel is filled by a tick.
 */
#include "Core/Perks/CurrentPerksPanelService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Perks/CurrentPerksPanel.h"
#include "Core/Perks/CurrentPerksWindow.h"
#include "Core/Perks/ICharacterEntityHolder.h"
#include "UI/UIMainService.h"

#include "engine/di/Container.h"

#include <memory>
#include <vector>

namespace Core::Perks {

namespace {

std::vector<PerkConfigPtr> BattlePerks(const PerkList& list) {
    std::vector<PerkConfigPtr> configs;
    for (const auto& perk : list) {
        if (perk.IsBattle) configs.push_back(perk.Config);
    }
    return configs;
}

} // namespace

void CurrentPerksPanelService::Tick() {
    ICurrentPerksPanelHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    CurrentPerksPanel* panel = holder->GetCurrentPerksPanel();
    if (panel == nullptr || panel->WasInit()) return;
    // Marks the panel as done before any perks are found, so a run without perks leaves it empty
    // and later ticks do not search again.
    panel->Init();

    const auto* characterHolder = _container.TryResolve<ICharacterEntityHolder>();
    const auto character = characterHolder != nullptr ? characterHolder->GetCharacterEntity() : std::nullopt;
    if (character && ::Common::Ecs::EcsFactory::Has<Perks>(*character)) {
        if (const auto& list = ::Common::Ecs::EcsFactory::Get<Perks>(*character).Value) {
            const auto configs = BattlePerks(*list);
            panel->SetContent(&configs);
        }
        // Ends here even when the list is null: kept perks do not stand in for a character that
        // has the component.
        return;
    }
    const auto* shared = _sharedDataProvider.GetSharedData();
    if (shared == nullptr || !shared->World) return;
    auto& world = *shared->World;
    auto& kept = world.GetPool<LastCharacterPerks>();
    // Takes the first entity with kept perks and stops there, even if its list is null.
    for (engine::ecs::Entity entity = 0; entity < world.GetEntitiesCount(); ++entity) {
        if (!kept.Has(entity)) continue;
        if (const auto& list = kept.Get(entity).Value) {
            const auto configs = BattlePerks(*list);
            panel->SetContent(&configs);
        }
        return;
    }
}

void CurrentPerksWindowService::ShowWindow() {
    if (_uiMainService.IsOpen<CurrentPerksWindow>()) return;
    _uiMainService.Get<CurrentPerksWindow>().Show();
}

} // namespace Core::Perks
