/*
 * Runs a battle round by round and settles it when a side has no living units left. Starting a
 * battle fixes the order of the units; after that, the loop prepares actions for the living ones,
 * starts the round, waits for it to end and asks whether the battle is over. If it is not, the
 * loop prepares the next round. Settling removes the status effects first, then either sends the
 * game to the lose state or pays out blocks and a possible special drop and moves the run on.
 * Analytics stands outside the loop and hears of starts and ends through the battle service's
 * signals.
 */
#include "Core/AutoBattles/AutoBattleStates/IsDuringAutoBattleService.h"

#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectServices.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatsService.h"
#include "Core/AutoBattles/UI/EndBattleShowRewardService.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Levels/LevelService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Core::AutoBattles::AutoBattleStates {

using Common::Ecs::EcsFactory;
using namespace Core::CoreStateMachines;

// Registers one state object for each type and enters none of them; Initialize makes the first
// change, to Idle. A new value of the enum needs its own AddState here before a state may name it
// as next.
IsDuringAutoBattleService::IsDuringAutoBattleService(Common::StateMachines::StateFactory& stateFactory) {
    using Type = IsDuringAutoBattleType;
    _stateMachine.AddState(Type::Idle, stateFactory.Create<States::IdleState>());
    _stateMachine.AddState(Type::StartBattle, stateFactory.Create<States::StartBattleState>());
    _stateMachine.AddState(Type::StartRound, stateFactory.Create<States::StartRoundState>());
    _stateMachine.AddState(Type::IsDuringRound, stateFactory.Create<States::IsDuringRoundState>());
    _stateMachine.AddState(Type::TryEndBattle, stateFactory.Create<States::TryEndBattleState>());
}

// Builds the order anew, so nothing from the previous battle stays in it. The filters do not
// exclude IsDie, unlike the one in PrepareActions, so a listed unit is not necessarily alive. With
// characters A and B and enemy X the result is A, B, X. Packed entities are stored rather than
// bare ids, so a reader can test with IsValid whether a unit still exists.
void PrepareUnitsSequenceForBattleService::PrepareUnitsSequenceForBattleRound() {
    auto& world = _sharedDataProvider.World();
    auto& units = _battleRoundProvider.UnitsSequence.Units;
    units.clear();
    for (const auto entity : world.Filter<Units::Character>().End()) units.push_back(EcsFactory::GetPackedEntity(entity, world));
    for (const auto entity : world.Filter<Units::Enemy>().End()) units.push_back(EcsFactory::GetPackedEntity(entity, world));
}

// Throws away last round's sequences and builds new ones, so deaths and changed conditions count
// from the next round on.
void PrepareBattleActionsSequenceService::PrepareActions() {
    _battleRoundActionsProvider.Clear();
    auto& world = _sharedDataProvider.World();
    auto& rosters = world.GetPool<BattleActions::BattleActions>();
    for (const auto entity : EcsFactory::ToEntityList(
             world.Filter<Units::Unit, BattleActions::BattleActions>().Exc<Damages::IsDie>().End())) {
        const auto packed = EcsFactory::GetPackedEntity(entity, world);
        auto holder = std::make_shared<BattleRounds::BattleActionsSequenceHolder>(packed);
        // The holder is shared and is filled after it has been added. A unit with no fitting
        // action therefore still has an entry, with an empty sequence.
        _battleRoundActionsProvider.PrepareRoundActions.push_back(holder);
        PrepareBattleRoundSequence(holder->Sequence, rosters.Get(entity), packed);
    }
}

// Keeps the actions that have the PrepareMove trigger and whose condition holds, in roster order.
// The sequence is cleared first, so a reused one does not gather old actions.
void PrepareBattleActionsSequenceService::PrepareBattleRoundSequence(BattleRounds::BattleActionsSequence& sequence,
                                                                     const BattleActions::BattleActions& battleActions,
                                                                     const Common::Ecs::PackedEntityPtr& entity) {
    sequence.Actions.clear();
    Conditions::CheckConditionData data;
    // One data object serves the whole roster, since the conditions are all asked about the same
    // unit. The entity must not be null here.
    data.Entity = entity->Entity;
    for (const auto& holder : battleActions.Value) {
        const auto& triggers = holder->Data()->Triggers;
        // Actions for other triggers are dropped before their condition is evaluated.
        if (std::find(triggers.begin(), triggers.end(), BattleEffects::BattleTriggerType::PrepareMove) == triggers.end()) continue;
        if (!_conditionService.CheckCondition(holder->Data()->Condition.get(), &data)) continue;
        sequence.Actions.push_back(std::make_shared<BattleActions::BattleActionSetup>(BattleActions::BattleActionSetup{holder, nullptr}));
    }
}

// On false nothing has been touched, and TryEndBattleState sends the loop on to another round.
bool TryEndBattleService::TryEndBattle() {
    if (!_autoBattleService.IsDieAnyUnitSide()) return false;
    EndBattle();
    return true;
}

// The character side is tested first, so a battle in which both sides fall counts as a loss. If
// the last character and the last enemy die in the same round, the lose branch runs and nothing is
// paid. A loss leaves CompletedBattleCount and IsDefaultBattle as they were.
void TryEndBattleService::EndBattle() {
    _statusEffectService.RemoveAllStatusEffects();
    if (_autoBattleService.IsDieCharacterSide()) {
        _autoBattleService.EndBattle(false);
        _coreStateMachineService.ChangeState<AutoBattleState, LoseGameState>();
        return;
    }
    // Has to come before TryEndDefaultBattle, which raises CompletedBattleCount. The analytics
    // handler adds 1 to that count when the end event reaches it: with 2 battles completed, this
    // one must be reported as 3, and after the raise it would be 4.
    _autoBattleService.EndBattle(true);
    auto& world = _sharedDataProvider.World();
    auto& rosters = world.GetPool<BattleActions::BattleActions>();
    // Goes over the survivors, so units marked IsDie keep their flag. The pool is asked with Has
    // before Get because a living unit need not have a roster.
    for (const auto entity : _autoBattleService.GetAliveCharacterFilter()) {
        if (!rosters.Has(entity)) continue;
        for (const auto& holder : rosters.Get(entity).Value) holder->WasFirstStart = false;
    }
    const auto& block = _assetProvider.Settings().BlockConfig;
    const int blocks = _autoBattleProvider.CurrentBattleData.Blocks;
    // The inventory is left alone when no block item is set or no blocks were earned.
    if (block && blocks != 0) _inventoryService.AddToItem(block->Id, blocks);
    // A battle of no blocks still hands its 0 to the show, which then shows nothing.
    _endBattleShowRewardService.ShowGiveItems(block, static_cast<float>(blocks));
    // The drop is rolled and shown before TryEndDefaultBattle raises the completed count and asks
    // for the next core state.
    TryGiveSpecialFigures();
    TryEndDefaultBattle();
    Stats::StatRequests::ClearBattleStatsRequest(world);
}

// Gives at most one kind of special item for a win. Bomb and rocket are rolled separately, and if
// both succeed one of them is picked at random and the other is lost.
void TryEndBattleService::TryGiveSpecialFigures() {
    const auto battle = _levelService.GetCurrentDefaultBattleData();
    struct Drop {
        engine::storage::AssetRef<Inventories::ItemConfig> Config;
        int Count;
    };
    std::vector<Drop> candidates;
    // Without a quadrel config there are no items to name, so the rolls get null and add no
    // candidate. The config is not read in that case.
    const bool board = _levelService.HasQuadrelConfig();
    const auto roll = [&](float chance, int maxDrop, const engine::storage::AssetRef<Inventories::ItemConfig>* item) {
        // Both rolls are always drawn, so a missing item never shifts the later draws.
        const bool drops = engine::core::Random::Range(0.0F, 1.0F) <= chance;
        if (!drops) return;
        // The upper bound is exclusive, hence the + 1. A maxDrop of 3 draws from Range(1, 4) and
        // gives 1, 2 or 3; a maxDrop of 0 is lifted to 1 and gives exactly 1.
        const int count = engine::core::Random::Range(1, std::max(1, maxDrop) + 1);
        if (item != nullptr && *item) candidates.push_back({*item, count});
    };
    roll(battle.BombChance, battle.MaxBombDrop, board ? &_levelService.GetQuadrelConfig().BombConfig : nullptr);
    roll(battle.RocketChance, battle.MaxRocketDrop, board ? &_levelService.GetQuadrelConfig().RocketConfig : nullptr);
    if (candidates.empty()) return;
    // The return above guarantees at least one candidate. With two, Range(0, 2) gives index 0 or
    // 1.
    const auto& drop = candidates[static_cast<std::size_t>(engine::core::Random::Range(0, static_cast<int>(candidates.size())))];
    _inventoryService.AddToItem(drop.Config->Id, drop.Count);
    _endBattleShowRewardService.ShowGiveItems(drop.Config, static_cast<float>(drop.Count));
}

// Moves the run on after a won default battle; for other battles it changes neither the count nor
// the core state. With a BattleCount of 5, a win that brings the count from 3 to 4 leads to
// EndAutoBattleState, and the one from 4 to 5 leads to WinGameState.
void TryEndBattleService::TryEndDefaultBattle() {
    if (!_autoBattleProvider.IsDefaultBattle) return;
    _autoBattleProvider.CompletedBattleCount += 1;
    auto& state = _levelService.GetLevelState();
    // The record can only rise. If it stands at 4 and this run has reached 2, it stays 4.
    state.MaxCompletedBattles = std::max(state.MaxCompletedBattles, _autoBattleProvider.CompletedBattleCount);
    // Lowered so that a second call does not count the same battle again.
    _autoBattleProvider.IsDefaultBattle = false;
    if (_autoBattleProvider.CompletedBattleCount < _levelService.GetLevelConfig().BattleCount()) {
        _coreStateMachineService.ChangeState<AutoBattleState, EndAutoBattleState>();
    } else {
        _coreStateMachineService.ChangeState<AutoBattleState, WinGameState>();
    }
}

// The lambdas hold references, so the provider and the analytics must live as long as the
// connections. The count is read when an event arrives, not when the handler is connected.
AutoBattleAnalyticsService::AutoBattleAnalyticsService(AutoBattleService& battles, AutoBattleProvider& provider,
                                                       Common::Analytics::ProxyAnalyticsService& analytics) {
    _started = battles.SendStartBattleAnalytics.Connect(
        [&provider, &analytics] { analytics.StartAutoBattle(provider.CompletedBattleCount + 1); });
    _ended = battles.SendEndBattleAnalytics.Connect([&provider, &analytics](bool win) {
        analytics.EndAutoBattle(provider.CompletedBattleCount + 1, win ? "Win" : "Lose");
    });
}

void AutoBattleAnalyticsService::Dispose() {
    _started.Disconnect();
    _ended.Disconnect();
}

namespace States {

// The order matters: the sequences have to be ready before the round starts, or it would begin
// with those of the round before.
void StartRoundState::Enter() {
    _prepare.PrepareActions();
    _start.StartBattleRound();
}

// Puts the round service back to idle on the way out; the next round is begun by StartRoundState.
void IsDuringRoundState::Exit() { _rounds.StartIdle(); }

// Writes next only when it returns true, so the caller must not use it after a false.
bool IsDuringRoundState::ShouldExit(IsDuringAutoBattleType& next) {
    if (!_rounds.IsEndRound()) return false;
    next = IsDuringAutoBattleType::TryEndBattle;
    return true;
}

} // namespace States

} // namespace Core::AutoBattles::AutoBattleStates
