/*
 * Describes moves as data and the ways to choose between them. A BattleActionConfig names the
 * effects, timings, animation and sounds of a move, and BattleAction reads it while playing. Two
 * parts, the firing moment and the selection, come in pairs: a data class that is configured, and
 * a logic object made from it by CreateLogic. The Fields templates hand the members to a visitor
 * under fixed names.
 */
#pragma once
#include "Common/Audio/AudioConfig.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/PackedEntity.h"
#include "Common/Times/WaitTimeLogic.h"
#include "Core/AutoBattles/BattleActions/BattleActionTag.h"
#include "Core/Conditions/Condition.h"

#include "engine/storage/AssetRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::AutoBattles::BattleEffects {
class BattleEffectData;
}

namespace Core::AutoBattles::BattleActions {

enum class DistanceType : int { Unknown = 0, Melee = 1, Ranged = 2 };
// The two FromCreator values also give the effect an end point when the target has a view.
// BattleAction throws on Unknown if there is a valid effect to place.
enum class EffectPositionType : int {
    Unknown = 0,
    UnderCreator = 1,
    UnderTarget = 2,
    FromCreatorToTarget = 3,
    FromCreatorOverheadToTarget = 4,
    AboveCreator = 5,
};
// Success is 0, so a value-initialised state reads as finished, and the value must not be used as
// a plain truth test.
enum class BattleActionState : int { Success = 0, Running = 1, Failed = 2 };
enum class ForceTargetType : int { None = 0, HitDealtTarget = 1, EndActionTarget = 2, HitReceivedDealer = 3, EndActionActor = 4 };

// Decides when an action's effects fire.
class BattleActionExecuteLogic {
public:
    explicit BattleActionExecuteLogic(Common::Ecs::PackedEntityPtr entity) : _entity(std::move(entity)) {}
    virtual ~BattleActionExecuteLogic() = default;

    [[nodiscard]] bool Processing() const { return _processing; }
    void Start() {
        // Set before OnStart, so a subclass already sees Processing() as true there.
        _processing = true;
        OnStart();
    }
    // Calls onEnd once, on the update whose test passes.
    template <class F>
    void TryUpdate(float deltaTime, F&& onEnd) {
        if (_processing && TryExecute(deltaTime)) {
            // Lowered before the callback, so a Start made from inside onEnd is not undone on
            // return.
            _processing = false;
            onEnd();
        }
    }
    // Cancels without calling onEnd; a move cleared early does not fire its effects.
    void Clear() {
        _processing = false;
        OnClear();
    }

protected:
    // Asked on each update while processing; returning true fires the effects and ends the asking.
    virtual bool TryExecute(float deltaTime) = 0;
    virtual void OnStart() {}
    virtual void OnClear() {}

    Common::Ecs::PackedEntityPtr _entity;

private:
    bool _processing = false;
};

// The configured half of the pair. It is shared through the config and stays const, while
// CreateLogic gives a move its own logic object, so two units playing the same move do not share
// progress.
class BattleActionExecuteLogicData {
public:
    virtual ~BattleActionExecuteLogicData() = default;
    [[nodiscard]] virtual std::unique_ptr<BattleActionExecuteLogic> CreateLogic(Common::Ecs::PackedEntityPtr entity) const = 0;
};

// Fires at the unit's animation's action event.
class AnimationExecute final : public BattleActionExecuteLogicData {
public:
    [[nodiscard]] std::unique_ptr<BattleActionExecuteLogic> CreateLogic(Common::Ecs::PackedEntityPtr entity) const override;
    // Nothing to configure, but the type still offers Fields as the others do.
    template <class V>
    void Fields(V&) {}
};

// Fires Seconds after the start.
class TimeExecute final : public BattleActionExecuteLogicData {
public:
    float Seconds = 0;
    [[nodiscard]] std::unique_ptr<BattleActionExecuteLogic> CreateLogic(Common::Ecs::PackedEntityPtr entity) const override;
    template <class V>
    void Fields(V& v) {
        v("Seconds", Seconds);
    }
};

// What one move does: its effects, when they fire, and what is seen and heard.
class BattleActionConfig {
public:
    std::string Name;
    std::vector<BattleActionTag> Tags;
    // All are applied when the move fires. The first has a second role: without forced targets,
    // its choice decides where the visuals go and what is recorded as the end targets.
    std::vector<std::shared_ptr<BattleEffects::BattleEffectData>> Effects;
    DistanceType Distance = DistanceType::Unknown;
    float MoveToTargetTime = 0;
    std::string AnimationName;
    std::shared_ptr<BattleActionExecuteLogicData> ExecuteLogicData;
    // Its LifeTime doubles as the flight time that delays the effects. Null or invalid means no
    // delay.
    std::shared_ptr<Common::Ecs::Effects::SpawnEffectData> ProjectileEffectData;
    EffectPositionType ProjectileEffectPositionType = EffectPositionType::FromCreatorToTarget;
    // How long the move stays Running after its effects were applied.
    float EndActionTime = 0;
    std::shared_ptr<Common::Ecs::Effects::SpawnEffectData> HitEffectData;
    Common::Audio::CustomSoundData HitSoundData;
    std::shared_ptr<Common::Ecs::Effects::SpawnEffectData> SpawnEffectData;
    // Must be set whenever SpawnEffectData is valid, because the default makes BattleAction throw.
    EffectPositionType SpawnEffectPositionType = EffectPositionType::Unknown;
    // Counted from the start of the move, separately from the firing moment, like SpawnSoundTime.
    // A move that fires at 0.5 without a projectile and has an EndActionTime of 0.3 is done at
    // about 0.8, so an effect set to 2 is never seen.
    float StartEffectTime = 0;
    Common::Audio::CustomSoundData SpawnSoundData;
    float SpawnSoundTime = 0;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Tags", Tags);
        v("Effects", Effects);
        // The name given to the visitor differs from the member's, so renaming one must not be
        // carried over to the other.
        v("DistanceType", Distance);
        v("MoveToTargetTime", MoveToTargetTime);
        v("AnimationName", AnimationName);
        v("ExecuteLogicData", ExecuteLogicData);
        v("ProjectileEffectData", ProjectileEffectData);
        v("ProjectileEffectPositionType", ProjectileEffectPositionType);
        v("EndActionTime", EndActionTime);
        v("HitEffectData", HitEffectData);
        v("HitSoundData", HitSoundData);
        v("SpawnEffectData", SpawnEffectData);
        // Here too the names differ: EffectPositionType stands for the spawn effect's position,
        // while the projectile's has a name of its own.
        v("EffectPositionType", SpawnEffectPositionType);
        v("StartEffectTime", StartEffectTime);
        v("SpawnSoundData", SpawnSoundData);
        v("SpawnSoundTime", SpawnSoundTime);
    }
};

using BattleActionConfigPtr = std::shared_ptr<const BattleActionConfig>;

// Picks the config a holder runs.
class BattleActionSelectorLogic {
public:
    virtual ~BattleActionSelectorLogic() = default;
    // Null when nothing fits.
    [[nodiscard]] virtual BattleActionConfigPtr SelectBattleActionConfig(const Conditions::CheckConditionData& data,
                                                                         Conditions::IConditionService& conditions) const = 0;
};

class BattleActionSelectorLogicData {
public:
    virtual ~BattleActionSelectorLogicData() = default;
    [[nodiscard]] virtual std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const = 0;
};

// Names a single config and has no condition of its own to set.
class SimpleSelectorLogicData final : public BattleActionSelectorLogicData {
public:
    engine::storage::AssetRef<BattleActionConfig> ActionConfig;
    [[nodiscard]] std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const override;
    template <class V>
    void Fields(V& v) {
        v("ActionConfig", ActionConfig);
    }
};

struct BattleActionConditionData {
    std::shared_ptr<Conditions::Condition> Condition;
    engine::storage::AssetRef<BattleActionConfig> ActionConfig;
    template <class V>
    void Fields(V& v) {
        v("Condition", Condition);
        v("ActionConfig", ActionConfig);
    }
};

// The first entry whose condition holds, else the default.
class FirstReadyCondition final : public BattleActionSelectorLogicData {
public:
    // The order is the priority. With three entries of which the second and third hold, the second
    // is taken, so narrow conditions belong before broad ones.
    std::vector<BattleActionConditionData> Datas;
    engine::storage::AssetRef<BattleActionConfig> DefaultActionConfig;
    [[nodiscard]] std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const override;
    template <class V>
    void Fields(V& v) {
        v("Datas", Datas);
        v("DefaultActionConfig", DefaultActionConfig);
    }
};

// Hides where the logic data comes from: CustomSelector holds its own, ReferencedSelector points
// to a config that others can use too.
class BattleActionSelector {
public:
    virtual ~BattleActionSelector() = default;
    // Null when the selector yields no logic data.
    [[nodiscard]] virtual std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const = 0;
};

class CustomSelector final : public BattleActionSelector {
public:
    std::shared_ptr<BattleActionSelectorLogicData> LogicData;
    [[nodiscard]] std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const override {
        // Missing data gives null instead of failing, so the caller has to test the result.
        return LogicData ? LogicData->CreateLogic() : nullptr;
    }
    template <class V>
    void Fields(V& v) {
        v("LogicData", LogicData);
    }
};

// Logic data shared between selectors.
struct BattleActionSelectorConfig {
    std::shared_ptr<BattleActionSelectorLogicData> LogicData;
    [[nodiscard]] std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const {
        return LogicData ? LogicData->CreateLogic() : nullptr;
    }
    template <class V>
    void Fields(V& v) {
        v("LogicData", LogicData);
    }
};

// Refers to the logic data through an asset, so a change to that asset reaches all selectors that
// point to it.
class ReferencedSelector final : public BattleActionSelector {
public:
    engine::storage::AssetRef<BattleActionSelectorConfig> Config;
    [[nodiscard]] std::unique_ptr<BattleActionSelectorLogic> CreateLogic() const override;
    template <class V>
    void Fields(V& v) {
        v("Config", Config);
    }
};

} // namespace Core::AutoBattles::BattleActions
