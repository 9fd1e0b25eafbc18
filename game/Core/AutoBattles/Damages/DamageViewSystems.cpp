/*
 * Shows what the damage steps did: camera shakes, damage numbers, hit animations, colour flashes
 * and deaths. These systems read the marks left on requests and units, so they have to run after
 * the steps that set them and before the one-pass marks are gone. Shakes take two steps, as
 * DamageShakeIntensitySystem picks a strength and DamageShakeEffectSystem sends it for hits that
 * landed. The flash is the one view here that lasts over several passes, with its clock kept in a
 * component on the unit.
 */
#include "Core/AutoBattles/Damages/DamageViewSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Formats/CompositeFormat.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdint>

namespace Core::AutoBattles::Damages {

using Common::Ecs::EcsFactory;
using engine::ecs::Entity;
using engine::ecs::World;

std::string GetDamageText(float damage, const DamageTextFormat* format,
                          const std::vector<DamageTextFormatData>& formats) {
    // The whole number goes into the format, so 12.9 shows as "-12" with the fallback text, and a
    // hit of 0.4 as "-0".
    const auto value = static_cast<std::int64_t>(damage);
    if (format != nullptr) {
        const auto it = std::find_if(formats.begin(), formats.end(),
                                     [format](const DamageTextFormatData& data) { return data.Type == format->Value; });
        // A type without an entry in the list falls through to the fallback, the same as a missing
        // format.
        if (it != formats.end()) return Common::Formats::CompositeFormat::Of(it->TextFormat, value);
    }
    return Common::Formats::CompositeFormat::Of("-{0}", value);
}

namespace Systems {

namespace {

// The unit must have a MonoUnitHolder, which the callers' filters see to. The view itself can
// still be null, so callers check it.
Units::MonoUnit* ViewOf(World& world, Entity unit) { return world.GetPool<Units::MonoUnitHolder>().Get(unit).Value.Get(); }

// The unit's effect at its centre point; nothing without the point.
void SpawnAtCentre(World& world, const Units::MonoUnit& view,
                   const std::shared_ptr<const Common::Ecs::Effects::SpawnEffectData>& data) {
    const auto* centre = view.CenterPointDummy.Get();
    if (centre == nullptr) return;
    (void)Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(world, data, centre->GetPosition(), centre->GetRotation());
}

void PlayAnimation(const Units::MonoUnit& view, const std::string& name) {
    if (auto* animator = view.AnimatorProvider.Get()) animator->PlayAnimation(name);
}

} // namespace

// Critable splits the requests into two groups without overlap, so each gets one of its two
// strengths. CritableSystem has to run first, or a critical hit would get the normal strength.
void DamageShakeIntensitySystem(World& world, BattleServices&) {
    auto& strengths = world.GetPool<DamageShakeIntensity>();
    auto& intensities = world.GetPool<Shakes::ShakeIntensity>();
    for (const Entity entity :
         EcsFactory::ToEntityList(world.Filter<DealDamage, DamageShakeIntensity>().Exc<Critable>().End())) {
        // The strength goes on the request itself, where DamageShakeEffectSystem looks for it.
        EcsFactory::GetOrCreate<Shakes::ShakeIntensity>(entity, world);
        intensities.Get(entity).Value = strengths.Get(entity).Value;
    }
    for (const Entity entity :
         EcsFactory::ToEntityList(world.Filter<DealDamage, DamageShakeIntensity, Critable>().End())) {
        EcsFactory::GetOrCreate<Shakes::ShakeIntensity>(entity, world);
        intensities.Get(entity).Value = strengths.Get(entity).CritValue;
    }
}

void DamageShakeEffectSystem(World& world, BattleServices&) {
    auto& intensities = world.GetPool<Shakes::ShakeIntensity>();
    for (const Entity entity :
         EcsFactory::ToEntityList(world.Filter<DealDamage, WasDamage, Shakes::ShakeIntensity>().End())) {
        Shakes::ShakeEffectRequests::ShakeRequest(intensities.Get(entity).Value, world);
    }
}

void DamageViewSystem::Run(engine::ecs::Systems&) {
    auto& world = _services.Shared.World();
    const auto config = _services.Config();
    auto& targets = world.GetPool<Target>();
    auto& damages = world.GetPool<Stats::Damage>();
    auto& formats = world.GetPool<DamageTextFormat>();
    // Dodged requests are left out here because their target can still have WasDamage from another
    // hit and would then show their numbers too.
    auto& requests = world.Filter<DealDamage, Target, Stats::Damage>().Exc<WasDodge>().End();
    for (const Entity unit : world.Filter<Units::Unit, WasDamage, Units::MonoUnitHolder>().End()) {
        const auto* view = ViewOf(world, unit);
        const auto* dummy = view != nullptr ? view->FlyTextDummy.Get() : nullptr;
        if (dummy == nullptr) continue;
        const auto packed = EcsFactory::GetPackedEntity(unit, world);
        // Goes through all requests for each hit unit and keeps those aimed at it, so a unit hit
        // three times gets three numbers. The amount is the one left after the damage steps, not
        // cut to the hit points the target had.
        for (const Entity request : requests) {
            if (targets.Get(request).Value != packed) continue;
            const auto* format = formats.Has(request) ? &formats.Get(request) : nullptr;
            _flyViewService.ShowDamage(dummy->GetPosition(),
                                       GetDamageText(damages.Get(request).Value, format, config->DamageTextFormats));
        }
    }
}

void HitUnitViewSystem(World& world, BattleServices& services) {
    const auto config = services.Config();
    for (const Entity unit : world.Filter<Units::Unit, WasDamage, Units::MonoUnitHolder>().End()) {
        const auto* view = ViewOf(world, unit);
        if (view == nullptr) continue;
        // Animation and effect don't depend on each other: a view without an animator still gets
        // its effect.
        PlayAnimation(*view, config->HitAnimationName);
        SpawnAtCentre(world, *view, view->HitEffectData);
    }
}

// Two loops: the first starts or restarts the flash for units hit in this pass, the second moves
// every running flash on by the frame time. A new flash goes through both, so it is already one
// frame in when this returns.
void ChangeMaterialColorOnHitSystem(World& world, BattleServices& services) {
    const auto config = services.Config();
    auto& flashes = world.GetPool<IsDuringChangeMaterialColorOnHit>();
    for (const Entity unit : world.Filter<Units::Unit, WasDamage, Units::MonoUnitHolder>().End()) {
        if (auto* view = ViewOf(world, unit)) view->UpdateMaterialColors(config->StartTintColor, config->StartDarkColor);
        EcsFactory::GetOrCreate<IsDuringChangeMaterialColorOnHit>(unit, world);
        flashes.Get(unit).CurrentTime = 0;
    }
    const float next = config->NextHitColorTime;
    // A length counted from the end of the first part, not from the start of the flash. With 0.1
    // for the first part and 0.3 for this one, the flash ends at 0.4 seconds.
    const float end = config->EndHitColorTime;
    for (const Entity unit : EcsFactory::ToEntityList(
             world.Filter<Units::Unit, Units::MonoUnitHolder, IsDuringChangeMaterialColorOnHit>().End())) {
        auto* view = ViewOf(world, unit);
        float& time = flashes.Get(unit).CurrentTime;
        // The clock runs on without a view too, so the component is still removed in time.
        time += engine::core::Time::DeltaTime();
        const float t = time;
        // First part, from the start colours to the next ones: with a length of 0.1, a time of
        // 0.05 gives the halfway mix.
        if (t < next) {
            const float k = next > 0 ? std::clamp(t / next, 0.0F, 1.0F) : 1.0F;
            if (view != nullptr) {
                view->UpdateMaterialColors(config->StartTintColor + (config->NextTintColor - config->StartTintColor) * k,
                                           config->StartDarkColor + (config->NextDarkColor - config->StartDarkColor) * k);
            }
        } else if (t - next >= end) {
            // Sets the unit's own colours exactly, as the last blended frame may have stopped
            // short of them. A second part of length 0 also ends here, which keeps the division
            // below from dividing by 0.
            if (view != nullptr) view->UpdateMaterialColors(view->DefaultTintColor(), view->DefaultDarkColor());
            flashes.Del(unit);
        } else if (view != nullptr) {
            // On the way back from the next colours to the unit's own.
            const float k = std::clamp((t - next) / end, 0.0F, 1.0F);
            // With lengths of 0.1 and 0.3, a time of 0.25 is 0.15 into this part and gives the
            // halfway mix.
            view->UpdateMaterialColors(config->NextTintColor + (view->DefaultTintColor() - config->NextTintColor) * k,
                                       config->NextDarkColor + (view->DefaultDarkColor() - config->NextDarkColor) * k);
        }
    }
}

void DieUnitViewSystem(World& world, BattleServices& services) {
    const auto config = services.Config();
    // WasDied is set by DieSystem and by InstantKillSystem, so both kinds of death are shown here.
    // Filtering on it and not on the lasting IsDie keeps the animation from starting again in each
    // pass.
    for (const Entity unit : world.Filter<Units::MonoUnitHolder, WasDied>().End()) {
        auto* view = ViewOf(world, unit);
        if (view == nullptr) continue;
        PlayAnimation(*view, config->DieAnimationName);
        view->DieWithAlpha(config->DieAlphaDelay, config->DieAlphaTime);
        SpawnAtCentre(world, *view, view->DieEffectData);
    }
}

} // namespace Systems

} // namespace Core::AutoBattles::Damages
