/*
 * Checks how the next action of a battle round is chosen, which waiting entries are thrown out,
 * and which holders answer the end of an action. The three services share the queues of
 * BattleRoundActionsProvider: walks, forced entries and the units' prepared sequences, the last
 * read in the turn order kept by BattleRoundProvider. The tests clear the queues, fill them by
 * hand or through a trigger, and look at what a service returned or left behind.
 */
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"

#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::AutoBattles;
using BattleActions::BattleActionHolderData;
using BattleActions::BattleActionSetup;
using BattleActions::BattleActionSetupPtr;
using BattleEffects::BattleTriggerType;

struct BattleActionServicesTest : battle_testing::BattleScene {
    BattleRounds::BattleRoundActionsProvider& Queues() { return Resolve<BattleRounds::BattleRoundActionsProvider>(); }
    BattleRounds::SelectBattleActionService& Select() { return Resolve<BattleRounds::SelectBattleActionService>(); }

    // The holder takes its priority and one-off mark from fresh data, so no two entries share
    // them; the context stays null, as these entries carry no forced targets.
    BattleActionSetupPtr Entry(const Common::Ecs::PackedEntityPtr& unit, int priority, bool oneOff = false) {
        auto data = std::make_shared<BattleActionHolderData>();
        data->Priority = priority;
        data->OneOff = oneOff;
        return std::make_shared<BattleActionSetup>(
            BattleActionSetup{BattleActions::CreateHolder(data, unit, Resolve<BattleActions::BattleActionFactory>()), nullptr});
    }
    BattleActionSetupPtr Selected() {
        BattleActionSetupPtr setup;
        return Select().TrySelectBattleActionSetup(setup) ? setup : nullptr;
    }
    // A unit's prepared sequence, in the round's turn order.
    std::shared_ptr<BattleRounds::BattleActionsSequenceHolder> Prepare(const Common::Ecs::PackedEntityPtr& unit,
                                                                       std::initializer_list<BattleActionSetupPtr> entries) {
        auto holder = std::make_shared<BattleRounds::BattleActionsSequenceHolder>(unit);
        holder->Sequence.Actions.assign(entries);
        // The sequence and the turn order are two lists that have to name the same unit; calling
        // this twice for a unit adds it twice to both.
        Queues().PrepareRoundActions.push_back(holder);
        Resolve<BattleRounds::BattleRoundProvider>().UnitsSequence.Units.push_back(unit);
        return holder;
    }
};

// The forced queue by priority, the later pushed first among equals; prepared entries by priority,
// the frontmost among equals, from the first unit in turn order that has one.
TEST_F(BattleActionServicesTest, PriorityWinsAndTiesGoToTheFrontmostEntry) {
    const auto unit = MakeUnit(false, {});
    const auto enemy = MakeUnit(true, {});
    Queues().Clear();
    const auto empty = Prepare(unit, {});
    const auto low = Entry(enemy, 1);
    const auto firstThree = Entry(enemy, 3);
    // Priorities 1, 3, 3: the first 3 wins over the lower entry in front of it and over its equal
    // behind.
    Prepare(enemy, {low, firstThree, Entry(enemy, 3)});
    EXPECT_EQ(Selected(), firstThree) << "an empty sequence is passed over";

    const auto five = Entry(unit, 5);
    const auto seven = Entry(unit, 7);
    Queues().ForceActions.Actions.push_front(five);
    Queues().ForceActions.Actions.push_front(seven);
    EXPECT_EQ(Selected(), seven);
    Queues().ForceActions.Actions.clear();
    const auto laterFive = Entry(unit, 5);
    Queues().ForceActions.Actions.push_front(five);
    // Pushed to the front last, laterFive stands before five, and with priority 5 on both the
    // place in the list decides.
    Queues().ForceActions.Actions.push_front(laterFive);
    EXPECT_EQ(Selected(), laterFive);

    // A priority far below the forced fives shows that the movement queue is asked first and that
    // priorities are not compared across the two.
    const auto walk = Entry(unit, -100);
    Queues().MovementActions.Actions.push_back(walk);
    EXPECT_EQ(Selected(), walk) << "walks come before everything";
}

// Before each selection: entries of the dead go, the dead leave the turn order, started one-offs go,
// and once a side is down the forced queue is emptied.
TEST_F(BattleActionServicesTest, PruningDropsTheDeadAndStartedOneOffs) {
    const auto character = Resolve<Units::CharacterService>().Entity();
    const auto a = MakeUnit(true, {{battle_testing::StatType::BaseHP, 10}});
    const auto b = MakeUnit(true, {{battle_testing::StatType::BaseHP, 10}});
    Frame();
    Queues().Clear();
    auto& units = Resolve<BattleRounds::BattleRoundProvider>().UnitsSequence.Units;
    // The turn order is a list apart from the queues cleared above, and any unit already in it
    // would spoil the exact comparison below.
    units.clear();
    const auto oneOff = Entry(character, 1, true);
    // Set by hand in place of a real first start; together with OneOff it marks the entry as used
    // up, while kept has neither mark.
    oneOff->Holder->WasFirstStart = true;
    const auto kept = Entry(character, 1);
    Prepare(character, {oneOff, kept});
    Prepare(a, {Entry(a, 1)});
    Prepare(b, {Entry(b, 1)});
    Queues().ForceActions.Actions.push_back(Entry(a, 1));
    const auto forced = Entry(b, 1);
    Queues().ForceActions.Actions.push_back(forced);
    // Adding the mark alone, without dealing damage, is enough for the service to treat a as dead.
    World().GetPool<Damages::IsDie>().Add(a->Entity.Id);
    Resolve<BattleRounds::NotSuitableActionsService>().RemoveActions();
    EXPECT_EQ(units, (std::list<Common::Ecs::PackedEntityPtr>{character, b}));
    EXPECT_EQ(Queues().PrepareRoundActions.size(), 2U);
    EXPECT_EQ(Queues().PrepareRoundActions.front()->Sequence.Actions, (std::list<BattleActionSetupPtr>{kept}));
    EXPECT_EQ(Queues().ForceActions.Actions, (std::list<BattleActionSetupPtr>{forced}));

    World().GetPool<Damages::IsDie>().Add(b->Entity.Id);
    // The whole enemy side must be down, so any other enemy in the world is marked too; the filter
    // leaves out those already marked, which keeps Add from meeting one twice.
    for (const auto entity : World().Filter<Units::Enemy>().Exc<Damages::IsDie>().End()) {
        World().GetPool<Damages::IsDie>().Add(entity);
    }
    // The character is alive, so this entry can go only because the enemy side is down.
    Queues().ForceActions.Actions.push_back(Entry(character, 1));
    Resolve<BattleRounds::NotSuitableActionsService>().RemoveActions();
    EXPECT_TRUE(Queues().ForceActions.Actions.empty()) << "no opponent left to answer";
}

// An enemy's action ends: the character's EndEnemyAction holders are pushed, the other enemies'
// are not; a holder forced onto targets that all died is not pushed.
TEST_F(BattleActionServicesTest, EndOfActionTriggersPushOnlyTheActorsOpponents) {
    const auto character = Resolve<Units::CharacterService>().Entity();
    const auto actor = MakeUnit(true, {});
    const auto other = MakeUnit(true, {});
    const auto dead = MakeUnit(true, {});
    Frame();
    World().GetPool<Damages::IsDie>().Add(dead->Entity.Id);
    const auto answer = std::make_shared<BattleActionHolderData>();
    answer->Triggers = {BattleTriggerType::EndEnemyAction};
    const auto onTargets = std::make_shared<BattleActionHolderData>();
    onTargets->Triggers = {BattleTriggerType::EndEnemyAction};
    onTargets->ForceTarget = BattleActions::ForceTargetType::EndActionTarget;
    auto& factory = Resolve<BattleActions::BattleActionFactory>();
    // The other enemy gets the same two holders as the character, so a push for the wrong side
    // would show in the count.
    for (const auto& unit : {character, other}) {
        auto& roster = Common::Ecs::EcsFactory::Get<BattleActions::BattleActions>(unit->Entity).Value;
        roster.push_back(BattleActions::CreateHolder(answer, unit, factory));
        roster.push_back(BattleActions::CreateHolder(onTargets, unit, factory));
    }
    Queues().Clear();
    // With dead as the sole target, onTargets has nobody left to aim at and only answer is pushed.
    Resolve<BattleRounds::EndActionTriggerService>().EndActionTrigger(actor, {dead}, {});
    ASSERT_EQ(Queues().ForceActions.Actions.size(), 1U);
    EXPECT_EQ(Queues().ForceActions.Actions.front()->Holder->Entity(), character);
    EXPECT_EQ(Queues().ForceActions.Actions.front()->Holder->Data(), answer);

    Queues().Clear();
    // One living target is enough for onTargets to be pushed, and the list it is given still
    // contains the dead one.
    Resolve<BattleRounds::EndActionTriggerService>().EndActionTrigger(actor, {dead, actor}, {});
    ASSERT_EQ(Queues().ForceActions.Actions.size(), 2U);
    EXPECT_EQ(Queues().ForceActions.Actions.front()->Holder->Data(), onTargets) << "pushed last, served first";
    EXPECT_EQ(*Queues().ForceActions.Actions.front()->Context->ForceTargets,
              (std::vector<Common::Ecs::PackedEntityPtr>{dead, actor}));
}

} // namespace
