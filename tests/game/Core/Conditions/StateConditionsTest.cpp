/*
 * Checks the conditions that read the player's saved state: battles, sessions, equipment,
 * inventory, tutorials and purchases. Tests change a fresh save record in a ConditionContainer and
 * ask the condition again, since a condition finds its data through the container on each call.
 * Edge cases cover missing configs, values outside the known enumerators and containers that lack
 * the needed services.
 */
#include "Core/Conditions/StateConditions.h"

#include "Common/Purchases/PurchaseConfig.h"
#include "Core/Conditions/ConditionTypes.h"

#include "game/Core/Conditions/ConditionTesting.h"

#include "engine/di/Container.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Core::Conditions;
using Common::Tutorials::TutorialSequenceType;
using ConditionTesting::ConditionContainer;

// The id is separate from the asset name in the reference: the tests pair "Levels/A" with "a", and
// the saved state is found under "a".
std::shared_ptr<const Core::Levels::LevelConfig> Level(const std::string& id) {
    auto level = std::make_shared<Core::Levels::LevelConfig>();
    level->Id = id;
    return level;
}

TEST(StateConditions, CompletedBattlesInLevelReadsTheLevelsBestRun) {
    ConditionContainer world;
    auto& states = world.State->LevelsState.LevelStates;
    CompletedBattlesInLevel condition;
    condition.Config = engine::storage::AssetRef<Core::Levels::LevelConfig>("Levels/A", Level("a"));
    condition.Count = 3;
    // A level never played gets its empty state on the first look.
    EXPECT_FALSE(condition.IsDone(nullptr, world.Container));
    // Evaluating is not free of side effects: the failed check above added an entry to the save
    // record.
    ASSERT_NE(states.FindState("a"), nullptr);
    // The stored best of 3 meets a Count of 3 and falls short of 4, so the limit itself passes.
    states.GetOrCreateState("a").MaxCompletedBattles = 3;
    EXPECT_TRUE(condition.IsDone(nullptr, world.Container));
    condition.Count = 4;
    EXPECT_FALSE(condition.IsDone(nullptr, world.Container));
}

TEST(StateConditions, CompletedBattlesInLevelWithoutItsLevelGivesFalse) {
    ConditionContainer world;
    CompletedBattlesInLevel condition;
    // A Count of 0 would be met by an empty level state, so the false can only come from the
    // missing level.
    condition.Count = 0;
    EXPECT_FALSE(condition.IsDone(nullptr, world.Container));
    // Without a level there is no id to look up, and no stray state may be created in the record.
    EXPECT_TRUE(world.State->LevelsState.LevelStates.IsEmpty());
}

TEST(StateConditions, EndCoreSessionCountIsAtLeast) {
    ConditionContainer world;
    world.State->StatisticState.EndCoreSessionCount = 2;
    // With 2 sessions saved, the counts 0 and 2 are reached and 3 is not.
    for (const auto& [count, expected] : std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {3, false}}) {
        EndCoreSessionCount condition;
        condition.Count = count;
        EXPECT_EQ(condition.IsDone(nullptr, world.Container), expected) << count;
    }
}

TEST(StateConditions, HasAnyEquipItemLooksWhereItsPlaceSays) {
    using Place = HasAnyEquipItem::PlaceType;
    using Lobbies::Equipments::EquipItemState;
    ConditionContainer world;
    auto& equipments = world.State->EquipmentsState;
    // The lambda holds the world by reference, so each call sees the changes made to the record
    // since the last one.
    const auto check = [&world](Place place) { return HasAnyEquipItem(place).IsDone(nullptr, world.Container); };
    // An empty slot holds nothing.
    (void)equipments.EquipSlotStates.GetOrCreateState("weapon");
    EXPECT_FALSE(check(Place::Inventory));
    EXPECT_FALSE(check(Place::Equipment));
    equipments.InventoryEquipItemStates.push_back(std::make_shared<EquipItemState>());
    EXPECT_TRUE(check(Place::Inventory));
    EXPECT_FALSE(check(Place::Equipment));
    // The inventory is emptied again so that the next pass can come only from a slot.
    equipments.InventoryEquipItemStates.clear();
    // The weapon slot is still empty, so one filled slot among several is enough.
    equipments.EquipSlotStates.GetOrCreateState("armor").EquipItemState = std::make_shared<EquipItemState>();
    EXPECT_FALSE(check(Place::Inventory));
    EXPECT_TRUE(check(Place::Equipment));
    // An unknown place gives false even though the armor slot still holds an item.
    EXPECT_FALSE(check(static_cast<Place>(2)));
}

TEST(StateConditions, HasInventoryItemsNeedsEveryStack) {
    ConditionContainer world;
    world.Inventory().AddToItem("coin", 10);
    HasInventoryItems condition;
    // An empty list asks for nothing and passes.
    EXPECT_TRUE(condition.IsDone(nullptr, world.Container));
    // Owning exactly the asked amount is enough: 10 against 10.
    condition.Items = {ConditionContainer::Stack("coin", 10)};
    EXPECT_TRUE(condition.IsDone(nullptr, world.Container));
    // The coins still suffice, but no gem is owned, and one unmet stack fails the whole list.
    condition.Items.push_back(ConditionContainer::Stack("gem", 1));
    EXPECT_FALSE(condition.IsDone(nullptr, world.Container));
}

TEST(StateConditions, TutorialSequenceCompletedReadsOnlyItsOwnFlag) {
    using State = Common::Tutorials::TutorialState;
    struct Case {
        TutorialSequenceType Type;
        // A pointer to a member lets the loops below set any of the flags without a branch for
        // each type.
        bool State::*Flag;
    };
    const Case cases[] = {
        {TutorialSequenceType::FirstBuyTalent, &State::FirstBuyTalentTutorialCompleted},
        {TutorialSequenceType::FirstEquip, &State::FirstEquipTutorialCompleted},
        {TutorialSequenceType::FirstOpenShopChest, &State::FirstOpenShopChestTutorialCompleted},
        {TutorialSequenceType::FirstPlaceFigureToField, &State::FirstPlaceFigureToFieldTutorialCompleted},
    };
    for (const auto& set : cases) {
        // A new record for each flag keeps the flags of earlier rounds from leaking in.
        ConditionContainer world;
        world.State->TutorialState.*set.Flag = true;
        for (const auto& asked : cases) {
            TutorialSequenceCompleted condition;
            condition.SequenceType = asked.Type;
            // Both references point into the same array, so equal addresses mean the same case.
            // Taking either loop variable by value would make the addresses differ and break the
            // expectation.
            EXPECT_EQ(condition.IsDone(nullptr, world.Container), &asked == &set)
                << static_cast<int>(asked.Type) << " with flag of " << static_cast<int>(set.Type);
        }
    }
    ConditionContainer all;
    for (const auto& c : cases) all.State->TutorialState.*c.Flag = true;
    // All flags are set in this record, so a false for these unlisted types cannot come from an
    // unset flag.
    for (const int other : {0, 5}) {
        TutorialSequenceCompleted condition;
        condition.SequenceType = static_cast<TutorialSequenceType>(other);
        EXPECT_FALSE(condition.IsDone(nullptr, all.Container)) << other;
    }
}

TEST(StateConditions, AContainerWithoutTheirServiceGivesFalse) {
    // Each kind is set up to pass on the record below. The session count and the item list keep
    // their defaults, which a fresh record already meets.
    std::vector<std::pair<const char*, std::unique_ptr<Condition>>> kinds;
    auto completed = std::make_unique<CompletedBattlesInLevel>();
    completed->Config = engine::storage::AssetRef<Core::Levels::LevelConfig>("Levels/A", Level("a"));
    kinds.emplace_back("CompletedBattlesInLevel", std::move(completed));
    kinds.emplace_back("EndCoreSessionCount", std::make_unique<EndCoreSessionCount>());
    kinds.emplace_back("HasAnyEquipItem", std::make_unique<HasAnyEquipItem>());
    kinds.emplace_back("HasInventoryItems", std::make_unique<HasInventoryItems>());
    auto tutorial = std::make_unique<TutorialSequenceCompleted>();
    tutorial->SequenceType = TutorialSequenceType::FirstEquip;
    kinds.emplace_back("TutorialSequenceCompleted", std::move(tutorial));

    // A record on which every kind above passes.
    ConditionContainer world;
    world.State->EquipmentsState.InventoryEquipItemStates.push_back(
        std::make_shared<Lobbies::Equipments::EquipItemState>());
    world.State->TutorialState.FirstEquipTutorialCompleted = true;
    engine::di::Container empty;
    for (const auto& [name, condition] : kinds) {
        SCOPED_TRACE(name);
        // The pass comes first: it proves that the false from the empty container is due to the
        // absent services and not to the record.
        EXPECT_TRUE(condition->IsDone(nullptr, world.Container));
        EXPECT_FALSE(condition->IsDone(nullptr, empty));
    }
}

// How tuning holds the purchase test: the product by its asset name.
struct PurchaseHolder {
    std::shared_ptr<Condition> Value;
    template <class V>
    void Fields(V& v) {
        // The key has to match the outermost key of the JSON text read below.
        v("Condition", Value);
    }
};

TEST(StateConditions, PurchaseCompletedLooksForTheProductInTheSavedPurchases) {
    // The kinds have to be registered before the JSON is read, because the reader picks the type
    // by its "$type" name.
    RegisterConditionTypes();
    engine::storage::ReadContext ctx("Tuning.json");
    ctx.SetResolver<Common::Purchases::PurchaseConfig>([](std::string_view name) {
        auto config = std::make_shared<Common::Purchases::PurchaseConfig>();
        // Only the expected asset name yields "gems", so a wrong name passed to the resolver would
        // make the bought case fail.
        config->InGameId = std::string(name) == "Purchases/Gems" ? "gems" : "other";
        return std::shared_ptr<const Common::Purchases::PurchaseConfig>(config);
    });
    PurchaseHolder read;
    engine::storage::ReadJsonText(R"({"Condition": {"$type": "PurchaseCompleted", "_purchaseConfig": "Purchases/Gems"}})",
                                  read, ctx);
    // This one has no product, and it must fail even when the saved list is not empty.
    PurchaseCompleted missing;
    // Tested does not own its condition: the objects belong to read and missing, which outlive the
    // loop.
    const struct {
        const char* Name;
        const Condition* Tested;
        std::vector<std::string> Bought;
        bool Done;
    } cases[] = {
        {"bought", read.Value.get(), {"coins", "gems"}, true},
        {"not bought", read.Value.get(), {"coins"}, false},
        {"nothing bought", read.Value.get(), {}, false},
        {"no product", &missing, {"gems"}, false},
    };
    for (const auto& c : cases) {
        ConditionContainer world;
        // The list holds in-game ids, not asset names, and in the first case the match is its
        // second entry, so the whole list has to be searched.
        world.State->PurchasesState.GeneralCompletePurchases = c.Bought;
        EXPECT_EQ(c.Tested->IsDone(nullptr, world.Container), c.Done) << c.Name;
    }
}

} // namespace
