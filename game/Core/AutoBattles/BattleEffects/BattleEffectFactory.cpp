/*
 * Turns lists of effect data into ECS entities that carry a creator, targets and a multiplier, and
 * tags them with ApplyEffect or CancelEffect so that systems can resolve them later. Nothing is
 * dealt, healed or changed here. Each effect builds its own entity by calling back into this
 * factory, which supplies the common components and the target rules. Applying also raises a
 * shared wait flag on the battle provider, which ClearWaitApplyEffectSystem lowers.
 */
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include <limits>
#include <stdexcept>

namespace Core::AutoBattles::BattleEffects {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using engine::ecs::Entity;

engine::ecs::World& BattleEffectFactory::World() const { return _sharedDataProvider.World(); }

// The flag goes up ahead of the empty check, so a call with an empty list raises it too. The tag
// is added last, once an effect has finished building its entity.
void BattleEffectFactory::ApplyEffects(const BattleEffectList& effects, const PackedEntityPtr& creator, float multiplier) {
    _autoBattleProvider.IsWaitApplyEffect = true;
    if (effects.empty()) return;
    auto& applies = World().GetPool<ApplyEffect>();
    for (const Entity entity : CreateBattleEffects(effects, creator, multiplier)) applies.Add(entity);
    _autoBattleProvider.IsWaitApplyEffect = true;
}

void BattleEffectFactory::ApplyEffects(const BattleEffectList& effects, const PackedEntityPtr& creator,
                                       const TargetListPtr& targets, float multiplier) {
    _autoBattleProvider.IsWaitApplyEffect = true;
    if (effects.empty()) return;
    auto& applies = World().GetPool<ApplyEffect>();
    for (const Entity entity : CreateBattleEffects(effects, creator, targets, multiplier)) applies.Add(entity);
    _autoBattleProvider.IsWaitApplyEffect = true;
}

void BattleEffectFactory::ApplyEffects(const BattleEffectList& effects, const PackedEntityPtr& creator,
                                       const PackedEntityPtr& target, float multiplier) {
    // Wraps the one target in a fresh list, which all entities made by this call then share.
    ApplyEffects(effects, creator, std::make_shared<TargetList>(TargetList{target}), multiplier);
}

namespace {

// Drops null entries as well as effects that refuse cancelling, so callers can take an empty
// result as nothing to undo.
BattleEffectList Cancellable(const BattleEffectList& effects) {
    BattleEffectList kept;
    for (const auto& effect : effects) {
        if (effect && effect->CanCancel()) kept.push_back(effect);
    }
    return kept;
}

} // namespace

// The multiplier has to equal the one used when applying, because cancelling a stat change
// subtracts multiplier times value. Applied with 2 and a value of 5, the stat rose by 10, and only
// a cancel with 2 takes off the same 10.
void BattleEffectFactory::CancelEffects(const BattleEffectList& effects, const PackedEntityPtr& creator, float multiplier) {
    if (Cancellable(effects).empty()) return;
    auto& cancels = World().GetPool<CancelEffect>();
    for (const Entity entity : CreateBattleEffects(Cancellable(effects), creator, multiplier)) cancels.Add(entity);
}

void BattleEffectFactory::CancelEffects(const BattleEffectList& effects, const PackedEntityPtr& creator,
                                        const PackedEntityPtr& target, float multiplier) {
    if (Cancellable(effects).empty()) return;
    auto& cancels = World().GetPool<CancelEffect>();
    const auto targets = std::make_shared<TargetList>(TargetList{target});
    for (const Entity entity : CreateBattleEffects(Cancellable(effects), creator, targets, multiplier)) cancels.Add(entity);
}

// Null effects are skipped, so the result can be shorter than the input and its indexes need not
// line up with it.
std::vector<Entity> BattleEffectFactory::CreateBattleEffects(const BattleEffectList& effects, const PackedEntityPtr& creator,
                                                             const TargetListPtr& targets, float multiplier) {
    std::vector<Entity> entities;
    for (const auto& effect : effects) {
        if (effect) entities.push_back(effect->CreateBattleEffect(*this, creator, targets, multiplier));
    }
    return entities;
}

// Here an effect may decline by returning no entity, for which nothing is tagged.
std::vector<Entity> BattleEffectFactory::CreateBattleEffects(const BattleEffectList& effects, const PackedEntityPtr& creator,
                                                             float multiplier) {
    std::vector<Entity> entities;
    for (const auto& effect : effects) {
        if (!effect) continue;
        if (const auto entity = effect->CreateBattleEffect(*this, creator, multiplier)) entities.push_back(*entity);
    }
    return entities;
}

// Adds only what all effects share. ForEachEffect also filters on a kind component and a mode tag,
// so the entity stays unresolved until both have been added.
Entity BattleEffectFactory::CreateBattleEffect(const PackedEntityPtr& creator, TargetListPtr targets, float multiplier) {
    auto& world = World();
    Entity entity = 0;
    EcsFactory::AddNew<BattleEffect>(world, entity);
    world.GetPool<Creator>().Add(entity).Value = creator;
    // The list is held by pointer, so entities made from one call refer to the same targets rather
    // than to copies.
    world.GetPool<Damages::Targets>().Add(entity).Value = std::move(targets);
    world.GetPool<EffectMultiplier>().Add(entity).Value = multiplier;
    return entity;
}

// The side is judged by the creator's Character component: a Character faces units with Enemy,
// while a creator without it faces the Characters. Both filters demand CurrentHp, which the
// minimum search reads without checking, and leave out units marked IsDie.
engine::ecs::Filter& BattleEffectFactory::OpponentFilter(const PackedEntityPtr& creator) {
    auto& world = World();
    if (EcsFactory::Has<Units::Character>(creator ? creator->Entity : engine::ecs::PackedEntityWithWorld{})) {
        return world.Filter<Units::Enemy, Stats::CurrentHp>().Exc<Damages::IsDie>().End();
    }
    return world.Filter<Units::Character, Stats::CurrentHp>().Exc<Damages::IsDie>().End();
}

bool BattleEffectFactory::TryGetTargets(Damages::TargetType targetType, bool aoe, const PackedEntityPtr& creator,
                                        TargetList& targets) {
    // Clearing first matters because TryGetEnemyTargets appends and reports success by the list
    // not being empty, so leftovers would count as a hit.
    targets.clear();
    switch (targetType) {
    // The creator is taken as it is, with no check that it is alive or valid.
    case Damages::TargetType::Creator: targets.push_back(creator); return true;
    case Damages::TargetType::Enemy: {
        if (aoe) return TryGetEnemyTargets(creator, targets);
        PackedEntityPtr target;
        const bool found = TryGetEnemyTarget(creator, target);
        // No opponent leaves one empty entry, which the effect systems skip.
        targets.push_back(target);
        return found;
    }
    default: break;
    }
    throw std::out_of_range("targetType");
}

bool BattleEffectFactory::TryGetEnemyTargets(const PackedEntityPtr& creator, TargetList& targets) {
    auto& world = World();
    for (const Entity entity : OpponentFilter(creator)) targets.push_back(EcsFactory::GetPackedEntity(entity, world));
    return !targets.empty();
}

bool BattleEffectFactory::TryGetEnemyTarget(const PackedEntityPtr& creator, PackedEntityPtr& target) {
    return TryGetEntityWithMinCurrentHp(OpponentFilter(creator), target);
}

// The filter must include CurrentHp. The first entity is taken whatever its value, and later ones
// only replace it when strictly lower: with 30, 12 and 12 the second wins. An empty filter gives
// false and a null target.
bool BattleEffectFactory::TryGetEntityWithMinCurrentHp(engine::ecs::Filter& filter, PackedEntityPtr& target) {
    auto& world = filter.GetWorld();
    auto& hps = world.GetPool<Stats::CurrentHp>();
    float best = std::numeric_limits<float>::max();
    target = nullptr;
    bool found = false;
    for (const Entity entity : filter) {
        const float hp = hps.Get(entity).Value;
        if (found && !(hp < best)) continue;
        if (!found || hp < best) {
            best = hp;
            target = EcsFactory::GetPackedEntity(entity, world);
            found = true;
        }
    }
    return found;
}

} // namespace Core::AutoBattles::BattleEffects
