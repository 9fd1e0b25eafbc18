/*
 * Plays one move of one unit from its first frame to its end. Start records the targets, starts
 * the logic that decides when the effects fire, and sets the timers and the animation going.
 * Update feeds time to them: when the logic fires, a projectile is sent and waited for, or the
 * effects are applied at once, and a closing wait follows before Success. A movement move skips
 * all this and hands Start and Update to its moving logic. The unit or its target can vanish
 * between two updates, so entities are checked again wherever they are used.
 */
#include "Core/AutoBattles/BattleActions/BattleAction.h"

#include "Common/Audio/SoundsFactory.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleConfigAccess.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include <algorithm>
#include <stdexcept>

namespace Core::AutoBattles::BattleActions {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

namespace {

// Null when the entity is gone, has no view component, or its view handle is empty, so callers
// must test the result.
Units::MonoUnit* ViewOf(const PackedEntityPtr& entity) {
    if (!EcsFactory::IsValid(entity) || !EcsFactory::Has<Units::MonoUnitHolder>(entity->Entity)) return nullptr;
    return EcsFactory::Get<Units::MonoUnitHolder>(entity->Entity).Value.Get();
}

// A target that is gone (or was never found) shows nothing.
Units::MonoUnit* TargetView(const PackedEntityPtr& target) { return ViewOf(target); }

} // namespace

// The data must not be null. The tags are read from the _data member and not from the parameter,
// which has been moved from by then; this works because _data is declared before _tags.
BattleAction::BattleAction(BattleActionConfigPtr data, PackedEntityPtr entity, BattleActionFactory& factory,
                           const std::vector<BattleActionTag>& removeTags)
    : _data(std::move(data)), _entity(std::move(entity)), _factory(factory), _tags(_data->Tags) {
    // A listed tag takes out one occurrence, the first; a tag the move does not have is ignored.
    for (const BattleActionTag tag : removeTags) {
        if (const auto it = std::find(_tags.begin(), _tags.end(), tag); it != _tags.end()) _tags.erase(it);
    }
}

// Turns this object into a movement move, with no way back. It has to be called before Start,
// since Start, Update and Clear all branch on the flag set here.
void BattleAction::SetMovingLogic(const std::optional<MoveToStartData>& moveToStart,
                                  const std::optional<MoveToTargetData>& moveToTarget) {
    _moveBattleActionLogic.Init(moveToStart, moveToTarget, GetAutoBattleConfig(_factory.Assets()));
    _isMovingLogic = true;
}

void BattleAction::Start() {
    if (_isMovingLogic) {
        _moveBattleActionLogic.Start();
        return;
    }
    // A unit gone before its action starts has nothing to act with.
    if (!EcsFactory::IsValid(_entity)) return;
    // Forced targets win over the first effect's own choice. What is recorded here is a snapshot
    // from the start of the move; ViewTarget asks again later and may get another answer.
    if (!_forceTargets->empty()) {
        _endActionTargets = *_forceTargets;
    } else if (!_data->Effects.empty() && _data->Effects.front()) {
        if (auto targets = _data->Effects.front()->GetTargetEntities(_factory.Effects(), _entity)) {
            _endActionTargets = std::move(*targets);
        }
    }
    if (_data->ExecuteLogicData) {
        _executeLogic = _data->ExecuteLogicData->CreateLogic(_entity);
        // Started before the animation below, so an action event early in the animation finds the
        // logic already running.
        _executeLogic->Start();
    }
    _startEffectTimer.SetMaxWaitTime(_data->StartEffectTime);
    _startEffectTimer.Start();
    _spawnSoundTimer.SetMaxWaitTime(_data->SpawnSoundTime);
    _spawnSoundTimer.Start();
    if (auto* view = ViewOf(_entity); view != nullptr && view->AnimatorProvider && !_data->AnimationName.empty()) {
        view->AnimatorProvider->PlayAnimation(_data->AnimationName);
    }
    // Raises the unit's drawing order for the length of the move; Clear puts it back.
    SetOrderInLayer(true);
}

// The order of the steps lets one update go through several stages. A wait started by an earlier
// step is updated further down in the same call, so it already receives the deltaTime of the
// update that started it.
BattleActionState BattleAction::Update(float deltaTime) {
    if (_isMovingLogic) return _moveBattleActionLogic.Update(deltaTime);
    // A unit whose entity is gone ends its action at once, touching nothing.
    if (!EcsFactory::IsValid(_entity)) return BattleActionState::Success;
    _startEffectTimer.TryUpdateWait(deltaTime, [this] { SpawnEffect(_data->SpawnEffectData, _data->SpawnEffectPositionType); });
    _spawnSoundTimer.TryUpdateWait(deltaTime, [this] {
        if (_data->SpawnSoundData.IsValid()) _factory.Sounds().CreateSound(&_data->SpawnSoundData);
    });
    if (_executeLogic) {
        _executeLogic->TryUpdate(deltaTime, [this] {
            // With a valid projectile the effects wait for its LifeTime: at 0.4, they land 0.4
            // seconds after the logic fired. Without one they are applied in this same update.
            if (_data->ProjectileEffectData && _data->ProjectileEffectData->IsValid()) {
                SpawnEffect(_data->ProjectileEffectData, _data->ProjectileEffectPositionType);
                _projectileWaitTime.SetMaxWaitTime(_data->ProjectileEffectData->LifeTime);
                _projectileWaitTime.Start();
            } else {
                Execute();
            }
        });
    }
    _projectileWaitTime.TryUpdateWait(deltaTime, [this] { Execute(); });
    _endActionTime.TryUpdateWait(deltaTime);
    // Both tests are needed. Before Execute the closing wait has not been started and so is not
    // waiting, and without the flag the move would count as done on its first update.
    if (!_wasActionExecuted || _endActionTime.IsWait()) return BattleActionState::Running;
    return BattleActionState::Success;
}

void BattleAction::Execute() {
    auto& effects = _factory.Effects();
    // An empty list means that nothing is forced, and the effects find their own targets.
    if (_forceTargets->empty()) {
        effects.ApplyEffects(_data->Effects, _entity, _multiplier);
    } else {
        effects.ApplyEffects(_data->Effects, _entity, _forceTargets, _multiplier);
    }
    if (_data->HitEffectData && _data->HitEffectData->IsValid()) {
        // Asked after the effects were applied, so a target whose entity went away with them shows
        // no hit. One hit effect is spawned however many targets there are.
        if (auto* target = TargetView(ViewTarget()); target != nullptr && target->CenterPointDummy) {
            const auto& dummy = *target->CenterPointDummy.Get();
            Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(effects.World(), _data->HitEffectData,
                                                                     dummy.GetPosition(), dummy.GetRotation());
        }
    }
    if (_data->HitSoundData.IsValid()) _factory.Sounds().CreateSound(&_data->HitSoundData);
    _wasActionExecuted = true;
    _endActionTime.SetMaxWaitTime(_data->EndActionTime);
    _endActionTime.Start();
}

// Nothing is remembered between calls, so the spawn effect, the projectile and the hit effect may
// point at different units if the first effect's choice changes.
PackedEntityPtr BattleAction::ViewTarget() {
    if (!_forceTargets->empty()) return _forceTargets->front();
    if (_data->Effects.empty() || !_data->Effects.front()) return nullptr;
    auto targets = _data->Effects.front()->GetTargetEntities(_factory.Effects(), _entity);
    if (!targets || targets->empty()) return nullptr;
    return targets->front();
}

namespace {

// A missing dummy falls back to the unit's own position.
glm::vec3 PointOf(const engine::scene::Handle<engine::scene::Transform>& dummy, const Units::MonoUnit& fallback) {
    if (auto* transform = dummy.Get()) return transform->GetPosition();
    return fallback.GetTransform().GetPosition();
}

} // namespace

void BattleAction::SpawnEffect(const std::shared_ptr<Common::Ecs::Effects::SpawnEffectData>& data,
                               EffectPositionType positionType) {
    if (!data || !data->IsValid()) return;
    auto* creator = ViewOf(_entity);
    if (creator == nullptr) return;
    // A target no longer there leaves the effect without an end point (or under the creator).
    auto* target = TargetView(ViewTarget());
    glm::vec3 spawn{0.0F};
    std::optional<glm::vec3> end;
    // Unknown ends in the throw, but data that is null or invalid has returned above. A move
    // without a spawn effect may therefore keep the default Unknown, while one with a valid effect
    // must set its position.
    switch (positionType) {
    case EffectPositionType::UnderCreator: spawn = PointOf(creator->UnderUnitEffectDummy, *creator); break;
    case EffectPositionType::UnderTarget:
        spawn = target != nullptr ? PointOf(target->UnderUnitEffectDummy, *target) : PointOf(creator->UnderUnitEffectDummy, *creator);
        break;
    case EffectPositionType::FromCreatorToTarget:
        spawn = creator->SpawnProjectileDummy().GetPosition();
        if (target != nullptr) end = PointOf(target->CenterPointDummy, *target);
        break;
    case EffectPositionType::FromCreatorOverheadToTarget:
        spawn = PointOf(creator->AboveUnitEffectDummy, *creator);
        if (target != nullptr) end = PointOf(target->CenterPointDummy, *target);
        break;
    case EffectPositionType::AboveCreator: spawn = PointOf(creator->AboveUnitEffectDummy, *creator); break;
    default: throw std::out_of_range("positionType");
    }
    Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(_factory.Effects().World(), data, spawn,
                                                             glm::quat(1, 0, 0, 0), end);
}

// Writes the wanted order into a component, created if missing. When the move ends, a unit without
// DefaultOrderInLayer keeps the value it has.
void BattleAction::SetOrderInLayer(bool acting) {
    if (!EcsFactory::IsValid(_entity)) return;
    auto& order = EcsFactory::GetOrCreate<Units::UpdateOrderInLayer>(_entity->Entity);
    if (acting) {
        order.Value = GetAutoBattleConfig(_factory.Assets())->CurrentActionOrderInLayer;
    } else if (EcsFactory::Has<Units::DefaultOrderInLayer>(_entity->Entity)) {
        order.Value = EcsFactory::Get<Units::DefaultOrderInLayer>(_entity->Entity).Value;
    }
}

// Stops the logic and the timers, so effects or sounds still pending are dropped. EndActionTargets
// stays filled and can be read afterwards.
void BattleAction::Clear() {
    if (_isMovingLogic) return;
    _wasActionExecuted = false;
    if (_executeLogic) _executeLogic->Clear();
    _projectileWaitTime.Clear();
    _endActionTime.Clear();
    _startEffectTimer.Clear();
    _spawnSoundTimer.Clear();
    SetOrderInLayer(false);
}

} // namespace Core::AutoBattles::BattleActions
