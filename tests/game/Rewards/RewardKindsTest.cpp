/*
 * Exercises the reward kinds by granting them through a dependency container and reading the
 * result back from the inventory, the save state, the run's entities or the board. The first group
 * uses a small container with inventory, assets and save provider, and a test binds further
 * services where a kind needs them. The later groups build a whole run or board scene, since their
 * rewards act on experience, perks, windows or figures. Several tests grant twice or under a
 * missing precondition, to show that a reward which cannot apply changes nothing.
 */
#include "Rewards/RewardKinds.h"
#include "Rewards/RewardService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "Core/PlayerLevels/UISelectPerksContent.h"
#include "Inventories/InventoryService.h"
#include "game/Common/Save/SaveTestApp.h"
#include "game/Core/PlayerLevels/PlayerLevelsTesting.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"
#include "Common/Ecs/Destroy/DestroyComponents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Rewards;

// Passes the conditions it is told to, by address.
class ScriptedConditions final : public Core::Conditions::IConditionService {
public:
    // Compared by pointer, so two conditions of the same type can be given different answers. The
    // pointers are not owned, and the test has to keep the conditions alive.
    std::vector<const Core::Conditions::Condition*> Passing;
    bool CheckCondition(const Core::Conditions::Condition* condition, const Core::Conditions::CheckConditionData*) override {
        // An entry without a condition counts as passed, which lets a setup with a null condition
        // serve as a fallback.
        if (condition == nullptr) return true;
        return std::find(Passing.begin(), Passing.end(), condition) != Passing.end();
    }
};

// Its own answer is always false. A setup holding it can therefore pass only if the reward asks
// the condition service instead of the condition itself.
class NeverCondition final : public Core::Conditions::Condition {
public:
    bool IsDone(const Core::Conditions::CheckConditionData*, engine::di::Container&) const override { return false; }
};

// The configured soft currency is the coin item, and that choice decides which stacks the
// multiplier touches in the scaling test.
struct RewardKindsTest : testing::Test {
    SaveTesting::SaveTestApp app{R"({"AutoSavePeriod": 300, "SoftConfig": "Items/Coin"})"};
    std::unique_ptr<Inventories::InventoryService> inventory;
    engine::di::Container container;

    void SetUp() override {
        app.Init->Initialize();
        // Built after Init->Initialize, so the inventory starts on an initialised save. The
        // container holds references to objects owned by the fixture.
        inventory = std::make_unique<Inventories::InventoryService>(*app.Assets, *app.Provider);
        container.BindInstance(*inventory);
        container.BindInstance(*app.Assets);
        container.BindInstance(*app.Provider);
    }

    // Builds a stack whose reference carries both the id and the loaded config. An unknown id
    // fails the test here, instead of surfacing later as a grant that did nothing.
    [[nodiscard]] Inventories::ItemData Stack(const char* id, double count) const {
        std::shared_ptr<const Inventories::ItemConfig> config;
        EXPECT_TRUE(app.Assets->TryGetItemConfig(id, config));
        return {engine::storage::AssetRef<Inventories::ItemConfig>(id, config), count};
    }
    [[nodiscard]] std::shared_ptr<GiveItems> Give(std::vector<Inventories::ItemData> items) const {
        auto give = std::make_shared<GiveItems>();
        give->ItemDatas = std::move(items);
        return give;
    }
};

TEST_F(RewardKindsTest, TheSoftCurrencyIsScaledOnACopyRoundingHalvesToEven) {
    struct Case {
        float Multiplier;
        double Soft;
        double Expected;
    };
    // Halves decide these cases: 12.5 goes to 12, 7.5 to 8 and 4.5 to 4, each to the even
    // neighbour. Rounding halves up would give 13 and 5 for the first and third. The multiplier 1
    // checks that a plain amount passes unchanged.
    for (const Case c : {Case{1.25F, 10, 12}, Case{1.5F, 5, 8}, Case{1.5F, 3, 4}, Case{1.0F, 7, 7}}) {
        // The inventory is shared by all the cases of the loop, so each one is judged by the
        // difference from its own starting counts.
        const auto soft = inventory->GetItemCount("coin");
        const auto gems = inventory->GetItemCount("gem");
        const RewardDatas list{Give({Stack("coin", c.Soft)}), Give({Stack("gem", 3)})};
        const RewardContext context{c.Multiplier};
        RewardService().GiveRewards(list, &context, container);
        EXPECT_EQ(inventory->GetItemCount("coin") - soft, c.Expected) << c.Multiplier << " x " << c.Soft;
        // Gems are granted under the same context but are not the soft currency, so 3 stays 3 even
        // at 1.5.
        EXPECT_EQ(inventory->GetItemCount("gem") - gems, 3);
        // The authored entry and its views stay unscaled.
        const auto& authored = static_cast<const GiveItems&>(*list[0]);
        EXPECT_EQ(authored.ItemDatas[0].Count, c.Soft);
        EXPECT_EQ(authored.GetViewDatas(container)->at(0).Text, std::to_string(static_cast<int>(c.Soft)));
    }
}

TEST_F(RewardKindsTest, AKindItsContainerCannotServeIsLoggedByNameAndTheRestIsGranted) {
    auto byCondition = std::make_shared<GiveItemsByCondition>();
    // The setup has a null condition, so no failed condition explains its absence. Only the
    // unbound condition service does, and the total is 2 gems instead of 7.
    byCondition->ItemsByCondition.push_back({{Stack("gem", 5)}, nullptr});
    const RewardDatas list{byCondition, Give({Stack("gem", 2)})};
    engine::core::RecordingLog log;
    RewardService().GiveRewards(list, nullptr, container);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "GiveItemsByCondition cannot be granted here"));
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "IConditionService"));
    EXPECT_EQ(inventory->GetItemCount("gem"), 2);
}

TEST_F(RewardKindsTest, GiveItemsByConditionGrantsAndShowsTheFirstPassingSetupOnly) {
    ScriptedConditions conditions;
    // Bound only in this test. The fixture leaves the service out, which the preceding test
    // depends on.
    container.BindInstanceInterfaces<Core::Conditions::IConditionService>(conditions);
    auto never = std::make_shared<NeverCondition>();
    auto passing = std::make_shared<NeverCondition>();
    conditions.Passing = {passing.get()};
    GiveItemsByCondition reward;
    // The second setup passes by address and the third passes because it has no condition. Getting
    // 4 gems and no coins shows that the search stops at the first match and does not add up all
    // the passing ones.
    reward.ItemsByCondition = {{{Stack("coin", 1)}, never}, {{Stack("gem", 4)}, passing}, {{Stack("coin", 9)}, nullptr}};
    EXPECT_EQ(reward.ItemId(container), "gem");
    EXPECT_EQ(reward.GetViewDatas(container)->at(0).Text, "4");
    const auto coins = inventory->GetItemCount("coin");
    reward.GiveReward(container, nullptr);
    EXPECT_EQ(inventory->GetItemCount("gem"), 4);
    EXPECT_EQ(inventory->GetItemCount("coin"), coins);
    conditions.Passing.clear();
    // The unconditional last setup has to go as well, otherwise it would still pass. With no
    // passing setup left, the views are absent and the item id is empty.
    reward.ItemsByCondition.pop_back();
    EXPECT_FALSE(reward.GetViewDatas(container).has_value());
    EXPECT_EQ(reward.ItemId(container), "");
}

TEST(CompleteCurrentLevel, CompletesTheFirstUncompletedLevelWithItsBattleCountAndLeavesLaterOnes) {
    SaveTesting::SaveTestApp app{R"({"AutoSavePeriod": 300, "LevelsConfig": "Levels/Levels"})"};
    // The level files are written before the services are made and initialised, so that they are
    // there to be loaded. The levels have 2, 3 and 1 battles, which makes each expected count tell
    // its level apart.
    app.WriteResource("Levels/Levels", R"({"Levels": ["Levels/A", "Levels/B", "Levels/C"]})");
    app.WriteResource("Levels/A", R"({"Id": "a", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}, {"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}]})");
    app.WriteResource("Levels/B", R"({"Id": "b", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}, {"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}, {"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}]})");
    app.WriteResource("Levels/C", R"({"Id": "c", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}]})");
    app.MakeServices();
    app.Init->Initialize();
    engine::di::Container container;
    container.BindInstance(*app.Assets);
    container.BindInstance(*app.Provider);
    auto& states = app.Provider->State().LevelsState.LevelStates;
    auto& a = states.GetOrCreateState("a");
    a.IsCompleted = true;
    a.MaxCompletedBattles = 2;
    // Level b is started but not completed, so it is the first candidate. Its count must rise from
    // 1 to its full 3 battles, not merely by one.
    states.GetOrCreateState("b").MaxCompletedBattles = 1;

    const CompleteCurrentLevel reward;
    reward.GiveReward(container, nullptr);
    const auto* b = states.FindState("b");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsCompleted);
    EXPECT_EQ(b->MaxCompletedBattles, 3);
    // A null state is stricter than an uncompleted one: the grant must not even create an entry
    // for c.
    EXPECT_EQ(states.FindState("c"), nullptr) << "a later level is left as it was";
    EXPECT_EQ(states.FindState("a")->MaxCompletedBattles, 2);

    // The first of these two grants completes c with its single battle, and the second finds no
    // uncompleted level.
    reward.GiveReward(container, nullptr);
    reward.GiveReward(container, nullptr);
    EXPECT_TRUE(states.FindState("c")->IsCompleted);
    EXPECT_EQ(states.FindState("c")->MaxCompletedBattles, 1);
    EXPECT_EQ(states.FindState("b")->MaxCompletedBattles, 3) << "with every level done nothing changes";
}

TEST(RunRewardKinds, ExperienceKindsGiveThroughTheRunsExperience) {
    run_levels_testing::RunLevelScene run;
    run.StartRun();
    GiveExp exp;
    exp.Value = 2.5F;
    GiveExpToQuadrelCounter counter;
    counter.ExpCount = 3;
    // The list holds copies of the two rewards, made after their values were set. The originals
    // stay available for the checks on id and count below.
    const RewardDatas list{std::make_shared<GiveExp>(exp), std::make_shared<GiveExpToQuadrelCounter>(counter)};
    RewardService().GiveRewards(list, nullptr, run.ui.container);
    // Both kinds add to the same experience item: 2.5 + 3 = 5.5, with the fraction kept.
    EXPECT_EQ(run.Count("exp"), 5.5);
    EXPECT_EQ(exp.ItemId(run.ui.container), "exp");
    EXPECT_EQ(exp.Count(), 2.5);
    // This kind reports its own name as the item id and a count of 1, whatever its ExpCount of 3
    // says.
    EXPECT_EQ(counter.ItemId(run.ui.container), "GiveExpToQuadrelCounter");
    EXPECT_EQ(counter.Count(), 1);
}

TEST(RunRewardKinds, AddPerksGivesTheCharacterItsPerksAsTakenInTheRun) {
    run_levels_testing::RunLevelScene run;
    AddPerks reward;
    reward.Perks = {Core::Perks::PerkConfigRef("Perks/A", run.PerkAsset("Perks/A")),
                    Core::Perks::PerkConfigRef("Perks/R", run.PerkAsset("Perks/R"))};
    // With several perks the item id is that of the first, while the count covers them all. The
    // text lists each id followed by a space, including the last.
    EXPECT_EQ(reward.ItemId(run.ui.container), "a");
    EXPECT_EQ(reward.Count(), 2);
    EXPECT_EQ(reward.ToString(), "a r ");
    // No character yet: nothing to give to, nothing fails.
    reward.GiveReward(run.ui.container, nullptr);
    const auto character = run.MakeCharacter();
    reward.GiveReward(run.ui.container, nullptr);
    // Exactly two perks are expected, so the earlier grant made without a character was not kept
    // and handed over later.
    const auto& owned = *Common::Ecs::EcsFactory::Get<Core::Perks::Perks>(character).Value;
    ASSERT_EQ(owned.size(), 2U);
    EXPECT_EQ(owned[0].Config, run.PerkAsset("Perks/A"));
    EXPECT_TRUE(owned[0].IsBattle && owned[1].IsBattle);
}

TEST(RunRewardKinds, SelectPerksAsLevelUpOpensTheChoiceOnlyForANonEmptyOffer) {
    run_levels_testing::RunLevelScene run;
    const auto character = run.MakeCharacter();
    SelectPerksAsLevelUp reward;
    // No weights (the kind's default): no rarity to pick, so no window.
    reward.GiveReward(run.ui.container, nullptr);
    EXPECT_FALSE(run.ui.Service().IsOpen<Core::PlayerLevels::UISelectPerks>());

    // Rare is the only rarity with a weight, so the offer can draw from nothing else.
    reward.RarityWeightDatas = {{Core::Perks::RarityType::Rare, 1}};
    engine::core::ScriptedRandom random;
    // One float and one integer are queued, both zero, so the offer does not depend on chance. The
    // source is installed only now, after the grant without weights, and stays in place until the
    // test ends.
    random.PushFloat(0).PushInt(0);
    const engine::core::ScopedRandomSource scoped(random);
    reward.GiveReward(run.ui.container, nullptr);
    Core::PlayerLevels::UISelectPerks* window = nullptr;
    ASSERT_TRUE(run.ui.Service().TryGetOpen(window));
    auto* cell = Common::Utils::Helper::FindRecursive(window->Transform(), "Cell0");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetObject().GetComponent<Core::PlayerLevels::UISelectPerkCell>()->PerkConfig()->Id, "r");
    // The offer holds a single perk, so the next cell must be switched off instead of showing an
    // empty choice.
    EXPECT_FALSE(Common::Utils::Helper::FindRecursive(window->Transform(), "Cell1")->GetObject().IsActiveSelf());
    cell->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
    auto& ok = *Common::Utils::Helper::FindRecursive(window->Transform(), "OkButton")->GetObject().GetComponent<engine::ui::Button>();
    // A cell is picked before OK is pressed. The second press reaches the handler while the window
    // is already hiding, and the perk must still be given once.
    ok.OnClick.Emit();
    ok.OnClick.Emit();
    EXPECT_EQ(Common::Ecs::EcsFactory::Get<Core::Perks::Perks>(character).Value->size(), 1U);
    EXPECT_TRUE(window->IsHiding());
}

} // namespace

// The kind takes the run's blocks in one change and every figure off the board and its slots.
TEST(RemoveAllQuadrelFigures, EmptiesTheBlocksInOneChangeAndTakesEveryFigureOffItsSlot) {
    QuadrelTesting::QuadrelScene board("remove-figures", true);
    board.GiveBlocks(9);
    board.Spawn();
    // Spawning uses up 3 of the 9 blocks, so the reward has 6 to take.
    ASSERT_EQ(board.Blocks(), 6);
    auto& inventory = board.Resolve<Inventories::InventoryService>();
    std::vector<double> changes;
    // Connected after the spawn so that the changes it causes are not recorded. The connection
    // lives as long as this variable, and the vector it fills is declared before it.
    const engine::core::ScopedConnection watch =
        inventory.OnInventoryChanged.Connect([&changes](const std::string& id, double change) {
            if (id == "block") changes.push_back(change);
        });
    // Fetched before the grant, because the slots are empty afterwards and could no longer lead to
    // the figure.
    const auto figure = board.FigureIn(0);
    RemoveAllQuadrelFigures reward;
    EXPECT_EQ(reward.ItemId(*board.scene), "RemoveAllQuadrelFigures");
    reward.GiveReward(*board.scene, nullptr);
    EXPECT_EQ(board.Blocks(), 0);
    // One entry of -6 rules out removal block by block, which would reach the same total through
    // several notifications.
    EXPECT_EQ(changes, std::vector<double>{-6});
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(board.FigureIn(slot), nullptr);
    // The grant itself only marks the entity. It stays readable until the next frame, so the tag
    // can be checked here and the removal after Frame.
    EXPECT_TRUE(Common::Ecs::EcsFactory::Has<Common::Ecs::Destroy::Destroy>(figure->Entity));
    board.Frame();
    EXPECT_FALSE(Common::Ecs::EcsFactory::IsValid(figure)) << "the destroy pipeline took it";
}

// A granted bonus counts as one more collected and one more of its kind made, without paying the
// kind's own rewards and without touching the board's cells; with no kind possible nothing is made.
TEST(GiveBonusToQuadrelCounter, CountsACollectedBonusWithoutPayingIt) {
    QuadrelTesting::QuadrelScene board("grant-bonus", true);
    auto& levels = board.Resolve<Core::Levels::LevelService>();
    auto& inventory = board.Resolve<Inventories::InventoryService>();
    const double soft = inventory.GetItemCount("soft");
    const int exp = board.Resolve<Core::PlayerLevels::ExpService>().GetExp();
    int made = 0;
    // Summed over the kinds, because the test does not fix which kind is made. Only the total has
    // to grow by one.
    for (const auto& [kind, count] : levels.SpawnCountForEveryBonus()) made += count;
    GiveBonusToQuadrelCounter reward;
    EXPECT_EQ(reward.ItemId(*board.scene), "GiveBonusToQuadrelCounter");
    reward.GiveReward(*board.scene, nullptr);
    board.Frame();
    EXPECT_EQ(levels.AllCollectedBonusesCount(), 1);
    int madeAfter = 0;
    for (const auto& [kind, count] : levels.SpawnCountForEveryBonus()) madeAfter += count;
    EXPECT_EQ(madeAfter, made + 1);
    // Soft currency and experience are compared with their values from before the grant, since the
    // scene may start with some of either.
    EXPECT_DOUBLE_EQ(inventory.GetItemCount("soft"), soft);
    EXPECT_EQ(board.Resolve<Core::PlayerLevels::ExpService>().GetExp(), exp);

    // Every kind at its cap: logged, nothing made.
    for (const auto& data : board.Config().BonusDatas) levels.SpawnCountForEveryBonus()[data.Key()] = data.MaxSpawnCount;
    // The counts were written straight into the live map. With no kind below its cap, the
    // collected total must stay at 1 and not become 2.
    reward.GiveReward(*board.scene, nullptr);
    board.Frame();
    EXPECT_EQ(levels.AllCollectedBonusesCount(), 1);
}
