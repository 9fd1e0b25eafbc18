/*
 * Checks how landed hits raise a dealer's counter and put answers into the forced action queue.
 * Holders in a unit's roster listen for a trigger; when a hit counts, the dealer's hit-dealt
 * holders are tried first and the target's hit-received holders after them, and those whose
 * condition and aim allow it are pushed to the front of the queue. Four tests send damage requests
 * and run a frame, while the last calls the counter service directly with action tags. The queue
 * belongs to a provider resolved from the scene, so entries stay in it until a test clears them.
 */
#include "Core/AutoBattles/HitCounters/HitCounterServices.h"

#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/Conditions/ActionConditions.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/Perks/PerkService.h"
#include "Infrastructure/AssetProvider.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Core::AutoBattles;
using BattleActions::BattleActionTag;
using BattleActions::ForceTargetType;
using BattleEffects::BattleTriggerType;
using battle_testing::StatType;
using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using Damages::DamageRequests;

// Adds shorthands for sending a hit, for hanging a listening holder on a unit and for reading the
// forced queue, so that an expectation can name a whole queue at once.
struct HitCounterTest : battle_testing::BattleScene {
    int Hits(const PackedEntityPtr& unit) const { return EcsFactory::Get<HitCounters::HitCounter>(unit->Entity).Value; }

    // A basic attack's hit: it counts, may be dodged, never critical.
    void Hit(const PackedEntityPtr& dealer, const PackedEntityPtr& target, float damage, bool counts = true) {
        (void)DamageRequests::DealDamage(damage, dealer, target, 1, 0, counts, false, true, false, false,
                                         Damages::DamageTextFormatType::Unknown, World());
    }

    // A holder of unit's roster listening to trigger; returns its data to recognise its entries.
    BattleActions::BattleActionHolderDataPtr Listen(const PackedEntityPtr& unit, BattleTriggerType trigger,
                                                    ForceTargetType aimed = ForceTargetType::None,
                                                    std::shared_ptr<Core::Conditions::Condition> condition = nullptr) {
        // Each call makes its own data object. The tests compare these pointers, not their
        // contents, so two holders with equal settings can still be told apart in the queue.
        auto data = std::make_shared<BattleActions::BattleActionHolderData>();
        data->Triggers = {trigger};
        data->ForceTarget = aimed;
        data->Condition = std::move(condition);
        // The holder joins the end of the roster, so the order of the Listen calls is the order in
        // which a hit tries them, and the later one ends up nearer the front of the queue.
        EcsFactory::Get<BattleActions::BattleActions>(unit->Entity)
            .Value.push_back(BattleActions::CreateHolder(data, unit, Resolve<BattleActions::BattleActionFactory>()));
        return data;
    }

    // The forced queue, front to back, as the holders' data.
    std::vector<BattleActions::BattleActionHolderDataPtr> Forced() {
        // A holder that answers two hits has two entries, so the same data may appear more than
        // once in the result.
        std::vector<BattleActions::BattleActionHolderDataPtr> queue;
        for (const auto& setup : Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions) {
            queue.push_back(setup->Holder->Data());
        }
        return queue;
    }
    // Needs a queue that is not empty, since front() on an empty one is undefined. The list is
    // returned as a copy and stays valid after the queue is cleared.
    std::vector<PackedEntityPtr> TargetsOfFront() {
        return *Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions.front()->Context->ForceTargets;
    }
};

// Applied hits only: a dodged one no, a hit of 0 yes, damage over time never; the round's end clears.
TEST_F(HitCounterTest, OnlyAppliedCountingHitsCountAndTheRoundsEndClearsThem) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}});
    // A dodge chance of -1 keeps this target from dodging and 1 makes the dodger dodge, so the
    // counts below do not hang on luck.
    const auto target = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, -1}});
    const auto dodger = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, 1}});
    Frame();
    Hit(dealer, target, 0);
    Hit(dealer, target, 10);
    Hit(dealer, dodger, 10);
    Hit(dealer, target, 10, false);
    Frame();
    // Of the four hits, the one for 0 and the first for 10 count; the dodged one and the one sent
    // with counts off do not, which gives 2.
    EXPECT_EQ(Hits(dealer), 2);
    Hit(dealer, target, 10);
    Frame();
    EXPECT_EQ(Hits(dealer), 3) << "counters add up over the passes of a round";
    EXPECT_EQ(Hits(target), 0) << "a target counts nothing";
    (void)HitCounters::HitCounterRequests::ClearAllHitCountersRequest(World());
    Frame();
    EXPECT_EQ(Hits(dealer), 0);
    // The request itself must be gone as well; one left over could wipe the counter again in a
    // later pass.
    EXPECT_EQ(World().Filter<HitCounters::ClearAllHitCountersRequest>().End().GetEntitiesCount(), 0);
    Hit(dealer, target, 10);
    Frame();
    EXPECT_EQ(Hits(dealer), 1) << "the first hit after the clear is 1 again";
}

// Every entry goes to the front: a hit's received entry before its dealt one, a later hit's first.
TEST_F(HitCounterTest, ReceivedEntriesComeBeforeDealtOnesAndLaterHitsFirst) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}});
    const auto first = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, -1}});
    const auto second = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, -1}});
    Frame();
    const auto dealt = Listen(dealer, BattleTriggerType::HitDealt, ForceTargetType::HitDealtTarget);
    const auto receivedFirst = Listen(first, BattleTriggerType::HitReceived, ForceTargetType::HitReceivedDealer);
    const auto receivedSecond = Listen(second, BattleTriggerType::HitReceived);
    Hit(dealer, first, 10);
    Hit(dealer, second, 10);
    Frame();
    // Follows from pushing to the front: the first hit leaves receivedFirst, dealt; the second
    // pushes dealt and then receivedSecond before them. The dealer's one holder appears twice,
    // once for each hit.
    EXPECT_EQ(Forced(), (std::vector{receivedSecond, dealt, receivedFirst, dealt}));
    EXPECT_EQ(TargetsOfFront(), std::vector<PackedEntityPtr>{}) << "a holder not aimed at the other unit forces nothing";
    auto& queue = Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions;
    // The two entries of dealt carry different targets, each the unit struck by its own hit: the
    // second entry aims at second and the last at first. The third, receivedFirst, aims back at
    // the dealer.
    EXPECT_EQ(*(*std::next(queue.begin()))->Context->ForceTargets, std::vector{second});
    EXPECT_EQ(*queue.back()->Context->ForceTargets, std::vector{first});
    EXPECT_EQ(*(*std::next(queue.begin(), 2))->Context->ForceTargets, std::vector{dealer});
    queue.clear();
}

// The target this very hit kills still counts as alive; one dead since an earlier pass does not.
TEST_F(HitCounterTest, AnAimedAnswerSkipsATargetDeadBeforeButNotOneThisHitKills) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}});
    const auto target = MakeUnit(true, {{StatType::BaseHP, 10}, {StatType::DodgeChance, -1}});
    Frame();
    // The two holders differ in their aim alone, so a difference in what gets queued comes from
    // the state of the target.
    const auto aimed = Listen(dealer, BattleTriggerType::HitDealt, ForceTargetType::HitDealtTarget);
    const auto free = Listen(dealer, BattleTriggerType::HitDealt);
    // 50 damage on 10 hit points kills the target in the same pass that queues the answers.
    Hit(dealer, target, 50);
    Frame();
    ASSERT_TRUE(Has<Damages::IsDie>(target));
    EXPECT_EQ(Forced(), (std::vector{free, aimed}));
    // Emptied so that the next expectation sees the second hit's entries alone.
    Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions.clear();
    // Hitting the dead target still sets off the dealer's trigger; it is the aimed holder that
    // drops out.
    Hit(dealer, target, 50);
    Frame();
    EXPECT_EQ(Forced(), (std::vector{free})) << "an unaimed holder is queued whatever the other's state";
    Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions.clear();
}

// The hit count reaches hit-dealt holders only; a critical hit of the acting unit shows in both.
TEST_F(HitCounterTest, HitCountHoldsForDealtHoldersOnlyAndCriticalTagsReachBothTriggers) {
    const auto dealer = MakeUnit(false, {{StatType::ATK, 1}, {StatType::CritChance, 1}});
    const auto target = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::DodgeChance, -1}});
    Frame();
    // One condition object is shared by a dealt and a received holder, so the same demand for a
    // count of 2 is put to both.
    auto second = std::make_shared<Core::Conditions::HitCount>();
    second->Value = 2;
    auto critical = std::make_shared<Core::Conditions::EndActionTags>();
    critical->Tags = {BattleActionTag::Critical};
    const auto dealtOnSecond = Listen(dealer, BattleTriggerType::HitDealt, ForceTargetType::None, second);
    const auto receivedOnSecond = Listen(target, BattleTriggerType::HitReceived, ForceTargetType::None, second);
    const auto dealtCritical = Listen(dealer, BattleTriggerType::HitDealt, ForceTargetType::None, critical);
    const auto receivedCritical = Listen(target, BattleTriggerType::HitReceived, ForceTargetType::None, critical);
    auto& current = Resolve<BattleRounds::CurrentBattleActionProvider>();
    // The dealer's action starts with the BasicAttack tag alone, so the Critical tag has to come
    // from the hit itself.
    current.SetCurrentBattleAction(Resolve<BattleActions::BattleActionFactory>().CreateAction(
                                       std::make_shared<BattleActions::BattleActionConfig>(), dealer, {}),
                                   {BattleActionTag::BasicAttack});
    // The dealer's critical chance is 1, yet Hit sends its request with criticals switched off, so
    // this is hit one and adds no Critical tag.
    Hit(dealer, target, 10);
    Frame();
    EXPECT_EQ(Forced(), (std::vector<BattleActions::BattleActionHolderDataPtr>{}))
        << "not critical yet, and the first hit";
    (void)DamageRequests::DealDamage(10, dealer, target, 1, 0, true, false, false, true, false,
                                     Damages::DamageTextFormatType::Unknown, World());
    Frame();
    // On the second hit the dealer's holders are pushed first, dealtOnSecond and then
    // dealtCritical, and receivedCritical lands before both. receivedOnSecond stays out although
    // the dealer's count is now 2.
    EXPECT_EQ(Forced(), (std::vector{receivedCritical, dealtCritical, dealtOnSecond}));
    current.ClearCurrentBattleAction();
    Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions.clear();
}

// The shipped counter-attacks answer a regular hit and never a counter's, so two units that both
// counter stop after one answer; the follow-up comes once, on the round's third hit of any kind, and
// is itself a counter nobody answers.
TEST_F(HitCounterTest, TheShippedCountersAnswerRegularHitsButNeverACounter) {
    // Counter chances of 1 take luck out of the answers, so a counter that does not come was held
    // back by its conditions.
    const auto hero = MakeUnit(false, {{StatType::ATK, 1}, {StatType::CounterChance, 1}});
    const auto archer = MakeUnit(true, {{StatType::BaseHP, 1000}, {StatType::CounterChance, 1}});
    auto& assets = Resolve<Infrastructure::AssetProvider>();
    auto& perks = Resolve<Core::Perks::PerkService>();
    perks.AddPerks({assets.Load<Core::Perks::PerkConfig>("Perks/CounterAttack"), assets.Load<Core::Perks::PerkConfig>("Perks/FollowUp")},
                   hero->Entity, false);
    perks.AddPerks({assets.Load<Core::Perks::PerkConfig>("Perks/Start/ArcherCounter")}, archer->Entity, false);
    Frame();
    Frame();
    // Holders are found by position, in the order the perks were added: CounterAttack at 0,
    // FollowUp at 1. at() throws if the roster has not been filled by now.
    const auto rosterData = [](const PackedEntityPtr& unit, std::size_t index) {
        return EcsFactory::Get<BattleActions::BattleActions>(unit->Entity).Value.at(index)->Data();
    };
    const auto heroCounter = rosterData(hero, 0);
    const auto followUp = rosterData(hero, 1);
    const auto archerCounter = rosterData(archer, 0);
    // Calling the service directly skips damage and frames, so each call below is one landed hit
    // with tags picked by hand, and its dealer's counter moves one step.
    auto& hits = Resolve<HitCounters::AddHitCounterService>();
    auto& queue = Resolve<BattleRounds::BattleRoundActionsProvider>().ForceActions.Actions;
    const std::vector<BattleActionTag> regular{BattleActionTag::BasicAttack};
    const std::vector<BattleActionTag> counter{BattleActionTag::BasicAttack, BattleActionTag::CounterAttack};

    hits.AddHitCounter(hero, archer, regular);
    EXPECT_EQ(Forced(), (std::vector{archerCounter})) << "the archer returns fire at the hero";
    EXPECT_EQ(TargetsOfFront(), std::vector{hero});
    // This is the archer's first hit and the next line the hero's second; both carry the
    // CounterAttack tag, so the queue stays as it was.
    hits.AddHitCounter(archer, hero, counter);
    hits.AddHitCounter(hero, archer, counter);
    EXPECT_EQ(Forced(), (std::vector{archerCounter})) << "nobody answers a counter";
    // The hero's third hit. The follow-up goes by the count and not by the tags, so a counter sets
    // it off too.
    hits.AddHitCounter(hero, archer, counter);
    EXPECT_EQ(Forced(), (std::vector{followUp, archerCounter})) << "any third hit of the round brings the follow-up";
    // The hero's count is now 4, past the third hit, so no second follow-up is queued.
    hits.AddHitCounter(hero, archer, counter);
    EXPECT_EQ(Forced(), (std::vector{followUp, archerCounter})) << "the follow-up's own hit is answered by nobody";
    queue.clear();
    // Takes the hero from 4 back to 2, so that the next hit is a third one again, this time a
    // regular one that the archer answers as well.
    EcsFactory::Get<HitCounters::HitCounter>(hero->Entity).Value = 2;
    hits.AddHitCounter(hero, archer, regular);
    // The follow-up is a dealt entry and is pushed first; the archer's received entry then goes
    // before it.
    EXPECT_EQ(Forced(), (std::vector{archerCounter, followUp})) << "a regular third hit brings the follow-up";
    EXPECT_EQ(*queue.back()->Context->ForceTargets, std::vector{archer});
    queue.clear();
    // The other direction: a regular hit by the archer brings out the hero's own counter, while
    // the hero's count does not move.
    hits.AddHitCounter(archer, hero, regular);
    EXPECT_EQ(Forced(), (std::vector{heroCounter}));
    queue.clear();
}

} // namespace
