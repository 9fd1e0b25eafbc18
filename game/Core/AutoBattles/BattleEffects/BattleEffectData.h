/*
 * Declares the kinds of effect that tuning can list and the interface they share. Each kind holds
 * authored values, exposes them by key through Fields, checks them in CheckValues and creates an
 * entity that points back to the element. The base offers two ways to create: with targets
 * supplied by the caller, or with targets the kind picks through GetTargetEntities. Elements are
 * held by shared_ptr, because the created entities share ownership of them.
 */
#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"
#include "Core/AutoBattles/Stats/StatType.h"
#include "Core/Shakes/ShakeEffectSystem.h"

#include "engine/ecs/Entity.h"
#include "engine/storage/AssetRef.h"
#include "engine/storage/ReadContext.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core::AutoBattles::Damages {
// Kinds with a TargetType field start at Unknown, so tuning has to name a side. BasicAttack,
// AddShield and BasicHeal have no such field, as their side is fixed in code.
enum class TargetType : int { Unknown = 0, Creator = 1, Enemy = 2 };
enum class DamageTextFormatType : int { Unknown = 0, Lightning = 1, Critical = 2, Fire = 3, Poison = 4, Ice = 5 };
} // namespace Core::AutoBattles::Damages

namespace Core::AutoBattles::BattleStatusEffects {
// A declaration is enough for the AssetRef below; the .cpp includes the full definition.
class BattleStatusEffectConfig;
}

namespace Core::AutoBattles::BattleEffects {

class BattleEffectFactory;

using TargetList = std::vector<Common::Ecs::PackedEntityPtr>;
using TargetListPtr = std::shared_ptr<TargetList>;

// One authored change to units: actions, perks and rewards list them.
class BattleEffectData : public std::enable_shared_from_this<BattleEffectData> {
public:
    // The base is polymorphic, which the checks rely on when they tell kinds apart with
    // dynamic_cast.
    virtual ~BattleEffectData() = default;
    // Whether cancelling this element means anything.
    [[nodiscard]] virtual bool CanCancel() const { return false; }
    // The element picks its own targets; empty when the kind has no rule of its own (logged).
    std::optional<engine::ecs::Entity> CreateBattleEffect(BattleEffectFactory& factory,
                                                          const Common::Ecs::PackedEntityPtr& creator, float multiplier);
    // Uses the given targets as they are and does not consult GetTargetEntities. The list is
    // passed as a shared_ptr, so several effects can refer to the same list object, and a change
    // made through one is seen by the others.
    virtual engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                                   TargetListPtr targets, float multiplier) = 0;
    // Empty when the kind has no rule of its own.
    [[nodiscard]] virtual std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                                      const Common::Ecs::PackedEntityPtr& creator) = 0;
    // Tuning that no battle can play fails the read here; ctx names the element.
    virtual void CheckValues(engine::storage::ReadContext& /*ctx*/) const {}
};

using BattleEffectDataPtr = std::shared_ptr<BattleEffectData>;
using BattleEffectList = std::vector<BattleEffectDataPtr>;

// An attack on the creator's opponents. There is no TargetType field, since GetTargetEntities
// always asks for Enemy; a caller can still aim it elsewhere by supplying the list.
class BasicAttack final : public BattleEffectData {
public:
    // The four lists name stats, they hold no numbers. CheckValues goes through all four and
    // reports an unknown entry by list name and index.
    std::vector<Stats::StatType> ATKMultipliers;
    std::vector<Stats::StatType> DEFMultipliers;
    std::vector<Stats::StatType> DMGMultipliers;
    std::vector<Stats::StatType> DMGReductMultipliers;
    // Handed to the factory's target search; it has no effect on targeting when the caller
    // supplies the list.
    bool AOE = false;
    // This flag and the fields after it are not used by the class itself. They reach the effect
    // entity through BasicAttackBattleEffect, which points to this object.
    bool Critable = false;
    bool IgnoreDodge = false;
    bool CanInstantKill = false;
    bool CanLifesteal = false;
    Shakes::ShakeIntensityType ShakeIntensityType = Shakes::ShakeIntensityType::Unknown;
    Shakes::ShakeIntensityType CritShakeIntensityType = Shakes::ShakeIntensityType::Unknown;
    Damages::DamageTextFormatType DamageTextFormatType = Damages::DamageTextFormatType::Unknown;

    // Declaring this overload hides the base's three-argument one, so the using line after it is
    // what lets callers holding a BasicAttack use both. The other kinds repeat the pattern.
    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;
    void CheckValues(engine::storage::ReadContext& ctx) const override;

    // The list keys are repeated as literals in CheckValues. Rename them in both places, or a
    // failure will point to a key that tuning does not have.
    template <class V>
    void Fields(V& v) {
        v("ATKMultipliers", ATKMultipliers);
        v("DEFMultipliers", DEFMultipliers);
        v("DMGMultipliers", DMGMultipliers);
        v("DMGReductMultipliers", DMGReductMultipliers);
        v("AOE", AOE);
        v("Critable", Critable);
        v("IgnoreDodge", IgnoreDodge);
        v("CanInstantKill", CanInstantKill);
        v("CanLifesteal", CanLifesteal);
        v("ShakeIntensityType", ShakeIntensityType);
        v("CritShakeIntensityType", CritShakeIntensityType);
        v("DamageTextFormatType", DamageTextFormatType);
    }
};

// Damage over time: its targets are always given (a status tick's unit).
class DotAttack final : public BattleEffectData {
public:
    // The same four lists, checked the same way, as in BasicAttack, but without AOE or the hit
    // flags.
    std::vector<Stats::StatType> ATKMultipliers;
    std::vector<Stats::StatType> DEFMultipliers;
    std::vector<Stats::StatType> DMGMultipliers;
    std::vector<Stats::StatType> DMGReductMultipliers;
    Damages::DamageTextFormatType DamageTextFormatType = Damages::DamageTextFormatType::Unknown;

    // The only overload that yields an entity for this kind; the three-argument one logs an error
    // and returns nullopt.
    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;
    void CheckValues(engine::storage::ReadContext& ctx) const override;

    template <class V>
    void Fields(V& v) {
        v("ATKMultipliers", ATKMultipliers);
        v("DEFMultipliers", DEFMultipliers);
        v("DMGMultipliers", DMGMultipliers);
        v("DMGReductMultipliers", DMGReductMultipliers);
        v("DamageTextFormatType", DamageTextFormatType);
    }
};

// Adds to one stat of the units chosen by TargetType and AOE.
class ChangeStat final : public BattleEffectData {
public:
    // A value that is no known stat fails the read in CheckValues.
    Stats::StatType StatType = Stats::StatType::Unknown;
    float AddValue = 0;
    Stats::StatsCategory StatsCategory = Stats::StatsCategory::Unknown;
    Damages::TargetType TargetType = Damages::TargetType::Unknown;
    bool AOE = false;

    // The base answers false, so a kind has to opt in. Here ChangeStat and AddActionsToRoster do;
    // the other kinds keep the default.
    [[nodiscard]] bool CanCancel() const override { return true; }
    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;
    void CheckValues(engine::storage::ReadContext& ctx) const override;

    template <class V>
    void Fields(V& v) {
        v("StatType", StatType);
        v("AddValue", AddValue);
        v("StatsCategory", StatsCategory);
        v("TargetType", TargetType);
        v("AOE", AOE);
    }
};

// Carries roster entries, with the creator as its own target.
class AddActionsToRoster final : public BattleEffectData {
public:
    // Each entry is tuning for one holder. CheckValues skips null entries and those with a
    // ForceTarget other than None, and looks through the selectors of the rest.
    std::vector<std::shared_ptr<BattleActions::BattleActionHolderData>> Actions;

    [[nodiscard]] bool CanCancel() const override { return true; }
    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;
    // Looks two levels down, through each entry's selector to the effects of the actions it can
    // choose, because a DotAttack there would have no targets.
    void CheckValues(engine::storage::ReadContext& ctx) const override;

    template <class V>
    void Fields(V& v) {
        v("Actions", Actions);
    }
};

// Stacks of a status on each target; the stat lists add the creator's current values, each truncated.
class AddStackToStatusEffect final : public BattleEffectData {
public:
    // Required: an empty reference fails the read.
    engine::storage::AssetRef<BattleStatusEffects::BattleStatusEffectConfig> Config;
    int AddStackCount = 0;
    // Like StackDurationStats, a list of stat types that CheckValues verifies entry by entry. The
    // plain numbers beside them are not stat types and are not part of that check.
    std::vector<Stats::StatType> AddStackStats;
    int StackDuration = 0;
    std::vector<Stats::StatType> StackDurationStats;
    // Together with AOE, decides the targets only when the caller supplies none.
    Damages::TargetType TargetType = Damages::TargetType::Unknown;
    bool AOE = false;
    // Shown over each target as the stacks are added; none when empty.
    std::string FlyText;

    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;
    void CheckValues(engine::storage::ReadContext& ctx) const override;

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("AddStackCount", AddStackCount);
        v("AddStackStats", AddStackStats);
        v("StackDuration", StackDuration);
        v("StackDurationStats", StackDurationStats);
        v("TargetType", TargetType);
        v("AOE", AOE);
        v("FlyText", FlyText);
    }
};

// Acts on the creator unless the caller supplies targets. It has no stat list or reference to
// verify, so it keeps the base's empty CheckValues.
class AddShield final : public BattleEffectData {
public:
    float FromMaxHpPercent = 0.1F;

    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;

    template <class V>
    void Fields(V& v) {
        v("FromMaxHpPercent", FromMaxHpPercent);
    }
};

// Heals its targets (the creator by default) from the creator's maximum hit points.
class BasicHeal final : public BattleEffectData {
public:
    float FromMaxHpPercent = 0.1F;
    // Stat types, checked like the lists of the attacks; an empty list passes.
    std::vector<Stats::StatType> HealMultipliers;

    engine::ecs::Entity CreateBattleEffect(BattleEffectFactory& factory, const Common::Ecs::PackedEntityPtr& creator,
                                           TargetListPtr targets, float multiplier) override;
    using BattleEffectData::CreateBattleEffect;
    [[nodiscard]] std::optional<TargetList> GetTargetEntities(BattleEffectFactory& factory,
                                                              const Common::Ecs::PackedEntityPtr& creator) override;
    void CheckValues(engine::storage::ReadContext& ctx) const override;

    // HealMultipliers is also spelled out in CheckValues, so the two names have to stay equal.
    template <class V>
    void Fields(V& v) {
        v("FromMaxHpPercent", FromMaxHpPercent);
        v("HealMultipliers", HealMultipliers);
    }
};

// Makes every effect kind, execute logic and selector readable as "$type". Harmless to call again.
bool RegisterBattleTypes();

// Fails the read on elements no battle can play; ctx's key path is where the list sits.
void CheckEffectList(const BattleEffectList& effects, engine::storage::ReadContext& ctx);

} // namespace Core::AutoBattles::BattleEffects
