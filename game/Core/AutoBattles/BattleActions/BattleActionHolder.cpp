/*
 * Chooses the action a roster entry runs and builds it. A holder creates its selector logic once,
 * at construction, and asks it for a config at each request; the factory turns that config into an
 * action, and the context, if there is one, then adjusts targets, multiplier and movement. The
 * logic classes in the unnamed namespace are reached through CreateLogic of the tuning classes:
 * selectors decide which config runs, execute logics report when the moment to execute has come.
 */
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleActions/BattleAction.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

namespace Core::AutoBattles::BattleActions {

// The selector is read from the member _data, not from the moved-out parameter, which works
// because _data is declared before _selectorLogic. Missing data or a missing selector leaves the
// logic null.
BattleActionHolder::BattleActionHolder(BattleActionHolderDataPtr data, Common::Ecs::PackedEntityPtr entity,
                                       BattleActionFactory& factory)
    : _data(std::move(data)), _entity(std::move(entity)), _battleActionFactory(factory),
      _selectorLogic(_data && _data->Selector ? _data->Selector->CreateLogic() : nullptr) {}

BattleActionConfigPtr BattleActionHolder::SelectActionConfig(Conditions::IConditionService& conditions) const {
    if (!_selectorLogic) return nullptr;
    Conditions::CheckConditionData data;
    if (_entity) data.Entity = _entity->Entity;
    return _selectorLogic->SelectBattleActionConfig(data, conditions);
}

std::unique_ptr<BattleAction> BattleActionHolder::SelectAndCreateAction(Conditions::IConditionService& conditions,
                                                                        const std::shared_ptr<BattleActionContext>& context) {
    auto config = SelectActionConfig(conditions);
    if (!config) return nullptr;
    // A config exists only if there was selector logic, which in turn needs _data, so _data can be
    // dereferenced here. _entity is copied, not moved, because the holder may build further
    // actions.
    auto action = _battleActionFactory.CreateAction(std::move(config), _entity, _data->RemoveTags);
    ApplyContext(*action, context);
    return action;
}

void BattleActionHolder::ApplyContext(BattleAction& action, const std::shared_ptr<BattleActionContext>& context) {
    if (!context) return;
    // A new context starts with an empty list, so empty means "nothing forced" and the action is
    // left to its own targets.
    if (context->ForceTargets && !context->ForceTargets->empty()) action.SetForceTargets(context->ForceTargets);
    // Tests whether a value is present, not its size: a multiplier of 0 is still applied.
    if (context->Multiplier) action.SetMultiplier(*context->Multiplier);
    if (context->MoveToTarget) action.SetMovingLogic(std::nullopt, context->MoveToTarget);
    if (context->MoveToStart) action.SetMovingLogic(context->MoveToStart, std::nullopt);
}

std::shared_ptr<BattleActionHolder> CreateHolder(const BattleActionHolderDataPtr& data, Common::Ecs::PackedEntityPtr entity,
                                                 BattleActionFactory& factory) {
    return std::make_shared<BattleActionHolder>(data, std::move(entity), factory);
}

namespace {

class AnimationExecuteLogic final : public BattleActionExecuteLogic {
public:
    using BattleActionExecuteLogic::BattleActionExecuteLogic;

protected:
    // Ignores elapsed time and polls for the event on the entity; without an entity a default
    // handle is asked instead.
    bool TryExecute(float) override { return Common::Ecs::EcsFactory::Has<Units::PlayActionAnimationEvent>(
                                             _entity ? _entity->Entity : engine::ecs::PackedEntityWithWorld{}); }
};

class TimeExecuteLogic final : public BattleActionExecuteLogic {
public:
    TimeExecuteLogic(Common::Ecs::PackedEntityPtr entity, float seconds)
        : BattleActionExecuteLogic(std::move(entity)), _seconds(seconds) {}

protected:
    bool TryExecute(float deltaTime) override {
        // Time is added before the question is asked, so the current tick counts towards the wait.
        _timer.TryUpdateWait(deltaTime);
        return !_timer.IsWait();
    }
    void OnStart() override {
        _timer.SetMaxWaitTime(_seconds);
        _timer.Start();
    }
    void OnClear() override { _timer.Clear(); }

private:
    float _seconds;
    Common::Times::WaitTimeLogic _timer;
};

class SimpleSelectorLogic final : public BattleActionSelectorLogic {
public:
    explicit SimpleSelectorLogic(BattleActionConfigPtr config) : _config(std::move(config)) {}
    [[nodiscard]] BattleActionConfigPtr SelectBattleActionConfig(const Conditions::CheckConditionData&,
                                                                 Conditions::IConditionService&) const override {
        return _config;
    }

private:
    BattleActionConfigPtr _config;
};

// Order is priority: if the second and third entries both pass, the second one's config is
// returned. A passing entry ends the search even when its config is null; the default serves only
// when no entry passes.
class FirstReadyConditionSelectorLogic final : public BattleActionSelectorLogic {
public:
    explicit FirstReadyConditionSelectorLogic(const FirstReadyCondition& data) : _data(data) {}
    [[nodiscard]] BattleActionConfigPtr SelectBattleActionConfig(const Conditions::CheckConditionData& check,
                                                                 Conditions::IConditionService& conditions) const override {
        for (const auto& entry : _data.Datas) {
            if (conditions.CheckCondition(entry.Condition.get(), &check)) return entry.ActionConfig.Get();
        }
        return _data.DefaultActionConfig.Get();
    }

private:
    // Tuning outlives every holder made from it.
    const FirstReadyCondition& _data;
};

} // namespace

std::unique_ptr<BattleActionExecuteLogic> AnimationExecute::CreateLogic(Common::Ecs::PackedEntityPtr entity) const {
    return std::make_unique<AnimationExecuteLogic>(std::move(entity));
}

std::unique_ptr<BattleActionExecuteLogic> TimeExecute::CreateLogic(Common::Ecs::PackedEntityPtr entity) const {
    return std::make_unique<TimeExecuteLogic>(std::move(entity), Seconds);
}

std::unique_ptr<BattleActionSelectorLogic> SimpleSelectorLogicData::CreateLogic() const {
    // The reference is resolved here, once per logic, while FirstReadyCondition resolves its
    // references at each selection.
    return std::make_unique<SimpleSelectorLogic>(ActionConfig.Get());
}

std::unique_ptr<BattleActionSelectorLogic> FirstReadyCondition::CreateLogic() const {
    return std::make_unique<FirstReadyConditionSelectorLogic>(*this);
}

std::unique_ptr<BattleActionSelectorLogic> ReferencedSelector::CreateLogic() const {
    // Null here leaves the holder without logic, so it never yields an action.
    return Config ? Config->CreateLogic() : nullptr;
}

} // namespace Core::AutoBattles::BattleActions
