#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionConfig.h"
#include "Core/AutoBattles/BattleEffects/BattleTriggerType.h"

#include <glm/vec3.hpp>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core::AutoBattles::BattleActions {

class BattleAction;
class BattleActionFactory;

// Who may act, when and how often: one entry of a unit's roster as tuning writes it.
class BattleActionHolderData {
public:
    int Priority = 0;
    // Once an action of the holder has started, its queued entries are dropped.
    bool OneOff = false;
    ForceTargetType ForceTarget = ForceTargetType::None;
    std::vector<BattleActionTag> RemoveTags;
    std::vector<BattleEffects::BattleTriggerType> Triggers;
    std::shared_ptr<Conditions::Condition> Condition;
    std::shared_ptr<Conditions::Condition> StartCondition;
    std::shared_ptr<BattleActionSelector> Selector;
    std::string FlyText;

    template <class V>
    void Fields(V& v) {
        v("Priority", Priority);
        v("OneOff", OneOff);
        v("ForceTargetType", ForceTarget);
        v("RemoveTags", RemoveTags);
        v("Triggers", Triggers);
        v("Condition", Condition);
        v("StartCondition", StartCondition);
        v("Selector", Selector);
        v("FlyText", FlyText);
    }
};

using BattleActionHolderDataPtr = std::shared_ptr<const BattleActionHolderData>;

struct MoveToStartData {
    Common::Ecs::PackedEntityPtr Entity;
    float MoveTime = 0;
};

struct MoveToTargetData {
    Common::Ecs::PackedEntityPtr Entity;
    glm::vec3 TargetPosition{0.0F};
    float MoveTime = 0;
};

// What a trigger or the walk planning adds to one run of a holder.
struct BattleActionContext {
    // Unset: the action keeps its own multiplier.
    std::optional<float> Multiplier;
    std::shared_ptr<std::vector<Common::Ecs::PackedEntityPtr>> ForceTargets =
        std::make_shared<std::vector<Common::Ecs::PackedEntityPtr>>();
    std::optional<MoveToStartData> MoveToStart;
    std::optional<MoveToTargetData> MoveToTarget;
};

// A roster entry at run time.
class BattleActionHolder {
public:
    BattleActionHolder(BattleActionHolderDataPtr data, Common::Ecs::PackedEntityPtr entity, BattleActionFactory& factory);

    [[nodiscard]] const BattleActionHolderDataPtr& Data() const { return _data; }
    [[nodiscard]] const Common::Ecs::PackedEntityPtr& Entity() const { return _entity; }
    bool WasFirstStart = false;

    // Evaluated anew at each call; null when the selector yields nothing.
    [[nodiscard]] BattleActionConfigPtr SelectActionConfig(Conditions::IConditionService& conditions) const;
    // Null when no config is chosen.
    [[nodiscard]] std::unique_ptr<BattleAction> SelectAndCreateAction(Conditions::IConditionService& conditions,
                                                                      const std::shared_ptr<BattleActionContext>& context);
    static void ApplyContext(BattleAction& action, const std::shared_ptr<BattleActionContext>& context);

private:
    BattleActionHolderDataPtr _data;
    Common::Ecs::PackedEntityPtr _entity;
    BattleActionFactory& _battleActionFactory;
    std::unique_ptr<BattleActionSelectorLogic> _selectorLogic;
};

[[nodiscard]] std::shared_ptr<BattleActionHolder> CreateHolder(const BattleActionHolderDataPtr& data,
                                                               Common::Ecs::PackedEntityPtr entity,
                                                               BattleActionFactory& factory);

// A unit's roster in insertion order.
struct BattleActions {
    std::vector<std::shared_ptr<BattleActionHolder>> Value;
};

// A queued entry: one run of its holder. Queues tell entries apart by identity.
struct BattleActionSetup {
    std::shared_ptr<BattleActionHolder> Holder;
    // Null for a round's prepared entries.
    std::shared_ptr<BattleActionContext> Context;
};

using BattleActionSetupPtr = std::shared_ptr<BattleActionSetup>;

} // namespace Core::AutoBattles::BattleActions

namespace Core::AutoBattles::BattleRounds {

struct BattleActionsSequence {
    std::list<BattleActions::BattleActionSetupPtr> Actions;
};

struct BattleActionsSequenceHolder {
    explicit BattleActionsSequenceHolder(Common::Ecs::PackedEntityPtr entity) : Entity(std::move(entity)) {}
    Common::Ecs::PackedEntityPtr Entity;
    BattleActionsSequence Sequence;
};

} // namespace Core::AutoBattles::BattleRounds
