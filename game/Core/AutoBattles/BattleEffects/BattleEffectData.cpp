/*
 * Turns authored effect elements into ECS entities and checks those elements while tuning is read.
 * The three-argument CreateBattleEffect asks an element for its targets and passes them to the
 * virtual overload, where one shared template creates the entity through the factory and attaches
 * the component of that kind. Checking is a separate path: CheckEffectList walks a list and calls
 * CheckValues on its entries, with key scopes recording where a failure sits. RegisterBattleTypes
 * ties type names to classes and has to run before tuning that uses those names is read.
 */
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"

#include "Core/AutoBattles/BattleEffects/BattleEffectComponents.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

#include <fmt/format.h>

namespace Core::AutoBattles::BattleEffects {

using Common::Ecs::PackedEntityPtr;
using engine::ecs::Entity;

namespace {

// Common body of the per-kind overloads. TComponent decides which pool the entity lands in, and so
// which kind of effect it is to code that looks at components.
template <class TComponent, class TKind>
Entity Create(BattleEffectFactory& factory, const PackedEntityPtr& creator, TargetListPtr targets, float multiplier,
              TKind& kind) {
    const Entity entity = factory.CreateBattleEffect(creator, std::move(targets), multiplier);
    // The component shares ownership of the tuning element, so the element lives at least as long
    // as the component. This needs an element already held by a shared_ptr; for any other object
    // shared_from_this throws std::bad_weak_ptr.
    factory.World().GetPool<TComponent>().Add(entity).Value =
        std::static_pointer_cast<const TKind>(kind.shared_from_this());
    return entity;
}

// A kind's own targets: the creator alone or its opponents by the rule.
std::optional<TargetList> TargetsBy(BattleEffectFactory& factory, Damages::TargetType targetType, bool aoe,
                                    const PackedEntityPtr& creator) {
    TargetList targets;
    (void)factory.TryGetTargets(targetType, aoe, creator, targets);
    // The search result is dropped and the optional is always filled: finding nobody gives an
    // empty list, not nullopt.
    return targets;
}

// Fails with the position of the bad entry. If the second value of ATKMultipliers is unknown, the
// path ends in ATKMultipliers, 1. The scopes are opened only for a bad entry and close at the end
// of that loop pass.
void CheckStats(const std::vector<Stats::StatType>& types, const char* key, engine::storage::ReadContext& ctx) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (Stats::IsKnownStatType(types[i])) continue;
        const engine::storage::KeyScope list(ctx, key);
        const engine::storage::KeyScope index(ctx, i);
        ctx.Fail(fmt::format("names no stat type, got {}", static_cast<int>(types[i])));
    }
}

} // namespace

std::optional<Entity> BattleEffectData::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator,
                                                           float multiplier) {
    auto targets = GetTargetEntities(factory, creator);
    // Only a kind without a targeting rule stops here. An empty list goes on and still produces an
    // effect entity, one with no targets.
    if (!targets) return std::nullopt;
    return CreateBattleEffect(factory, creator, std::make_shared<TargetList>(std::move(*targets)), multiplier);
}

Entity BasicAttack::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator, TargetListPtr targets,
                                       float multiplier) {
    return Create<BasicAttackBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

std::optional<TargetList> BasicAttack::GetTargetEntities(BattleEffectFactory& factory, const PackedEntityPtr& creator) {
    // The side is fixed to Enemy; tuning chooses only the AOE flag.
    return TargetsBy(factory, Damages::TargetType::Enemy, AOE, creator);
}

void BasicAttack::CheckValues(engine::storage::ReadContext& ctx) const {
    CheckStats(ATKMultipliers, "ATKMultipliers", ctx);
    CheckStats(DEFMultipliers, "DEFMultipliers", ctx);
    CheckStats(DMGMultipliers, "DMGMultipliers", ctx);
    CheckStats(DMGReductMultipliers, "DMGReductMultipliers", ctx);
}

Entity DotAttack::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator, TargetListPtr targets,
                                     float multiplier) {
    return Create<DotAttackBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

// Reached through the three-argument CreateBattleEffect, which then creates no entity. Callers
// that have a target list use the four-argument overload and never come here.
std::optional<TargetList> DotAttack::GetTargetEntities(BattleEffectFactory&, const PackedEntityPtr&) {
    engine::core::Log::Error("DotAttack has no targets of its own: it is not implemented");
    return std::nullopt;
}

void DotAttack::CheckValues(engine::storage::ReadContext& ctx) const {
    CheckStats(ATKMultipliers, "ATKMultipliers", ctx);
    CheckStats(DEFMultipliers, "DEFMultipliers", ctx);
    CheckStats(DMGMultipliers, "DMGMultipliers", ctx);
    CheckStats(DMGReductMultipliers, "DMGReductMultipliers", ctx);
}

Entity ChangeStat::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator, TargetListPtr targets,
                                      float multiplier) {
    return Create<ChangeStatBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

std::optional<TargetList> ChangeStat::GetTargetEntities(BattleEffectFactory& factory, const PackedEntityPtr& creator) {
    return TargetsBy(factory, TargetType, AOE, creator);
}

void ChangeStat::CheckValues(engine::storage::ReadContext& ctx) const {
    if (Stats::IsKnownStatType(StatType)) return;
    // A single value, not a list, so the path ends at the key without an index.
    const engine::storage::KeyScope key(ctx, "StatType");
    ctx.Fail(fmt::format("names no stat type, got {}", static_cast<int>(StatType)));
}

Entity AddActionsToRoster::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator,
                                              TargetListPtr targets, float multiplier) {
    return Create<AddActionsToRosterBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

std::optional<TargetList> AddActionsToRoster::GetTargetEntities(BattleEffectFactory&, const PackedEntityPtr& creator) {
    // One target, the creator itself, without asking the factory.
    return TargetList{creator};
}

namespace {

// Looks for a DotAttack among the effects of an action that would have to find its own targets,
// which that kind cannot do. The message carries the config's name because no key scope is opened
// for the config or its effects.
void CheckActionConfig(const BattleActions::BattleActionConfig* config, engine::storage::ReadContext& ctx) {
    // A reference that resolves to nothing is passed over here. Null effects in the list are
    // harmless too, since dynamic_cast of null gives null.
    if (config == nullptr) return;
    for (const auto& effect : config->Effects) {
        if (dynamic_cast<const DotAttack*>(effect.get()) != nullptr) {
            ctx.Fail("the action \"" + config->Name + "\" holds a DotAttack, which only a status tick may hold");
        }
    }
}

// Collects every config the selector could return: the single one, or each conditional entry plus
// the default. Null logic or another logic class matches neither cast and is not checked, so a new
// selector kind needs its own branch.
void CheckLogicData(const BattleActions::BattleActionSelectorLogicData* logic, engine::storage::ReadContext& ctx) {
    if (const auto* simple = dynamic_cast<const BattleActions::SimpleSelectorLogicData*>(logic)) {
        CheckActionConfig(simple->ActionConfig.Get().get(), ctx);
    } else if (const auto* first = dynamic_cast<const BattleActions::FirstReadyCondition*>(logic)) {
        for (const auto& data : first->Datas) CheckActionConfig(data.ActionConfig.Get().get(), ctx);
        CheckActionConfig(first->DefaultActionConfig.Get().get(), ctx);
    }
}

} // namespace

void AddActionsToRoster::CheckValues(engine::storage::ReadContext& ctx) const {
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        const auto& holder = Actions[i];
        // A forced entry is given its targets; a roster entry without them picks its own.
        if (!holder || holder->ForceTarget != BattleActions::ForceTargetType::None) continue;
        // Three scopes place the failure at the entry's selector: for the second entry the path
        // ends in Actions, 1, Selector.
        const engine::storage::KeyScope list(ctx, "Actions");
        const engine::storage::KeyScope index(ctx, i);
        const engine::storage::KeyScope selector(ctx, "Selector");
        // Logic data sits either inside the entry or in a shared selector config; both lead to the
        // same check.
        if (const auto* custom = dynamic_cast<const BattleActions::CustomSelector*>(holder->Selector.get())) {
            CheckLogicData(custom->LogicData.get(), ctx);
        } else if (const auto* referenced = dynamic_cast<const BattleActions::ReferencedSelector*>(holder->Selector.get())) {
            if (referenced->Config) CheckLogicData(referenced->Config->LogicData.get(), ctx);
        }
    }
}

Entity AddStackToStatusEffect::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator,
                                                  TargetListPtr targets, float multiplier) {
    return Create<AddStackToStatusEffectBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

std::optional<TargetList> AddStackToStatusEffect::GetTargetEntities(BattleEffectFactory& factory,
                                                                    const PackedEntityPtr& creator) {
    // Side and AOE both come from tuning, as for ChangeStat.
    return TargetsBy(factory, TargetType, AOE, creator);
}

void AddStackToStatusEffect::CheckValues(engine::storage::ReadContext& ctx) const {
    // The scope lives only inside this block, so the stat lists checked below are not reported
    // under Config.
    if (!Config) {
        const engine::storage::KeyScope key(ctx, "Config");
        ctx.Fail("names no status effect");
    }
    CheckStats(AddStackStats, "AddStackStats", ctx);
    CheckStats(StackDurationStats, "StackDurationStats", ctx);
}

Entity AddShield::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator, TargetListPtr targets,
                                     float multiplier) {
    return Create<AddShieldBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

std::optional<TargetList> AddShield::GetTargetEntities(BattleEffectFactory&, const PackedEntityPtr& creator) {
    // The creator is the default target; a caller with its own list uses the four-argument
    // overload and bypasses this.
    return TargetList{creator};
}

Entity BasicHeal::CreateBattleEffect(BattleEffectFactory& factory, const PackedEntityPtr& creator, TargetListPtr targets,
                                     float multiplier) {
    return Create<BasicHealBattleEffect>(factory, creator, std::move(targets), multiplier, *this);
}

std::optional<TargetList> BasicHeal::GetTargetEntities(BattleEffectFactory&, const PackedEntityPtr& creator) {
    return TargetList{creator};
}

void BasicHeal::CheckValues(engine::storage::ReadContext& ctx) const { CheckStats(HealMultipliers, "HealMultipliers", ctx); }

void CheckEffectList(const BattleEffectList& effects, engine::storage::ReadContext& ctx) {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Stays open during CheckValues, so nested failures carry the effect's position too: a bad
        // second DEFMultipliers value in the third effect gives a path ending in 2,
        // DEFMultipliers, 1.
        const engine::storage::KeyScope index(ctx, i);
        if (!effects[i]) ctx.Fail("an effect entry is empty");
        // Lists checked here use the elements' own targeting, so a DotAttack is refused while
        // reading instead of only logging an error in battle.
        if (dynamic_cast<const DotAttack*>(effects[i].get()) != nullptr) {
            ctx.Fail("a DotAttack picks no targets of its own: only a status tick may hold one");
        }
        effects[i]->CheckValues(ctx);
    }
}

// Each call pairs the base class a field is declared with and the concrete class to build. The
// strings are the names tuning writes, so renaming one makes existing tuning that uses it
// unreadable. A new kind needs a line here.
bool RegisterBattleTypes() {
    using engine::storage::TypeRegistry;
    TypeRegistry::Register<BattleEffectData, BasicAttack>("BasicAttack");
    TypeRegistry::Register<BattleEffectData, DotAttack>("DotAttack");
    TypeRegistry::Register<BattleEffectData, ChangeStat>("ChangeStat");
    TypeRegistry::Register<BattleEffectData, AddActionsToRoster>("AddActionsToRoster");
    TypeRegistry::Register<BattleEffectData, AddStackToStatusEffect>("AddStackToStatusEffect");
    TypeRegistry::Register<BattleEffectData, AddShield>("AddShield");
    TypeRegistry::Register<BattleEffectData, BasicHeal>("BasicHeal");
    using namespace BattleActions;
    TypeRegistry::Register<BattleActionExecuteLogicData, AnimationExecute>("AnimationExecute");
    TypeRegistry::Register<BattleActionExecuteLogicData, TimeExecute>("TimeExecute");
    TypeRegistry::Register<BattleActionSelector, CustomSelector>("CustomSelector");
    TypeRegistry::Register<BattleActionSelector, ReferencedSelector>("ReferencedSelector");
    TypeRegistry::Register<BattleActionSelectorLogicData, SimpleSelectorLogicData>("SimpleSelectorLogicData");
    TypeRegistry::Register<BattleActionSelectorLogicData, FirstReadyCondition>("FirstReadyCondition");
    return true;
}

} // namespace Core::AutoBattles::BattleEffects
