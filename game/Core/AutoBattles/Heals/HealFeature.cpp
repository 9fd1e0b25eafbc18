/*
 * Heal requests are entities of their own: one function creates them, and a pass over the battle
 * world applies them to the target's hit points and then shows them as fly texts. The two steps
 * are joined through the WasHealAdded flag on the target and through the request entities, which
 * must still exist when the view step runs.
 */
#include "Core/AutoBattles/Heals/HealFeature.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Heals/HealComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"


#include <algorithm>
#include <memory>

namespace Core::AutoBattles::Heals {

using Common::Ecs::EcsFactory;
using engine::ecs::Entity;
using engine::ecs::World;

Entity HealRequests::AddHeal(World& world, float value, const Common::Ecs::PackedEntityPtr& targetEntity) {
    Entity entity = 0;
    // The qualified name is needed: inside this member function plain AddHeal means the function
    // itself, not the component.
    EcsFactory::AddNew<Heals::AddHeal>(world, entity).Value = value;
    world.GetPool<Damages::Target>().Add(entity).Value = targetEntity;
    return entity;
}

namespace Systems {

void HealSystem(World& world, BattleServices&) {
    auto& heals = world.GetPool<AddHeal>();
    auto& targets = world.GetPool<Damages::Target>();
    for (const Entity entity : EcsFactory::ToEntityList(world.Filter<AddHeal, Damages::Target>().End())) {
        const auto& target = targets.Get(entity).Value;
        if (!EcsFactory::IsValid(target) || !EcsFactory::Has<Stats::CurrentHp>(target->Entity)) continue;
        auto& hp = EcsFactory::Get<Stats::CurrentHp>(target->Entity).Value;
        // Without FinalHp the current value is its own cap, so the heal adds nothing, yet the unit
        // is still flagged below. With 80 of 100 and a heal of 30, min(110, 100) leaves 100.
        const float max = EcsFactory::Has<Stats::FinalHp>(target->Entity) ? EcsFactory::Get<Stats::FinalHp>(target->Entity).Value : hp;
        hp = std::min(hp + heals.Get(entity).Value, max);
        EcsFactory::GetOrCreate<WasHealAdded>(target->Entity);
    }
}

void HealViewSystem::Run(engine::ecs::Systems&) {
    // A unit with several requests is visited once, and the inner loop finds its requests by
    // target id.
    for (const Entity unit : _healed.Value()) {
        const auto* view = _views.Value().Get(unit).Value.Get();
        const auto* dummy = view != nullptr ? view->FlyTextDummy.Get() : nullptr;
        if (dummy == nullptr) continue;
        for (const Entity request : _requests.Value()) {
            const auto& target = _targets.Value().Get(request).Value;
            if (target && target->Entity.Id == unit && EcsFactory::IsValid(target)) {
                _flyViewService.ShowHeal(dummy->GetPosition(), _heals.Value().Get(request).Value);
            }
        }
    }
}

} // namespace Systems

void AddHealFeature(Common::Ecs::Features::Feature& feature, BattleServices& services,
                    ::Core::UI::FlyTexts::UIFlyViewService& flyViewService) {
    using Common::Ecs::Features::ProxyFeature;
    ProxyFeature::DelHere<WasHealAdded>(feature, services.Shared.World());
    AddStep(feature, services, &Systems::HealSystem);
    ProxyFeature::Add(feature, std::make_shared<Systems::HealViewSystem>(flyViewService));
    // Requests go only after the view has read them; the flag stays on for the health bar step
    // that follows.
    ProxyFeature::MakeDestroy<AddHeal>(feature);
    ProxyFeature::Add(feature, std::make_shared<::Core::UI::HealthBars::Systems::UpdateHealthBarByWasHealSystem>());
}

} // namespace Core::AutoBattles::Heals
