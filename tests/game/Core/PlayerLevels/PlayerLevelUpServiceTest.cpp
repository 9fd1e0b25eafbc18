/*
 * Plays level-ups through a full run scene, from experience to the perk the character ends up
 * owning. Experience is given first, Tick or TryFewLevelUps turns it into levels, and
 * TryShowLevelUpWindow then settles one due level per call by paying its rewards and opening its
 * perk choice. The level reached and the last level settled are separate numbers, and a level is
 * due while the second lags behind the first. The perks are drawn as the window opens, so the
 * scripted random values must be pushed before that call.
 */
#include "Core/PlayerLevels/PlayerLevelUpService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "Core/PlayerLevels/UISelectPerksContent.h"
#include "game/Core/PlayerLevels/PlayerLevelsTesting.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using run_levels_testing::RunLevelScene;
using namespace Core::PlayerLevels;

// Throws on a missing name, so the test stops with that name in its message and the callers need
// no null check.
engine::scene::SceneObject& Child(::UI::UIComponent& window, const char* name) {
    auto* found = Common::Utils::Helper::FindRecursive(window.Transform(), name);
    if (found == nullptr) throw std::logic_error(std::string("no ") + name);
    return found->GetObject();
}

engine::ui::Button& ButtonOf(::UI::UIComponent& window, const char* name) {
    return *Child(window, name).GetComponent<engine::ui::Button>();
}

// Refers to the list inside the character's own component, so a call made after a pick sees the
// new perk.
const Core::Perks::PerkList& OwnedPerks(const engine::ecs::PackedEntityWithWorld& character) {
    return *Common::Ecs::EcsFactory::Get<Core::Perks::Perks>(character).Value;
}

TEST(PlayerLevelUpService, OneGainOverTwoRequirementsGivesTwoLevelsInOneTick) {
    RunLevelScene run;
    run.StartRun();
    int levelUps = 0;
    const engine::core::ScopedConnection counting = run.LevelUp().OnLevelUpdated.Connect([&levelUps] { ++levelUps; });
    // Level 2 costs 8 and level 3 costs 12, so 21 pays for both and leaves 1, short of the 16 for
    // the next level.
    run.Exp().GiveExp(21);
    run.LevelUp().Tick();
    EXPECT_EQ(run.LevelUp().GetLevel(), 3);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(run.Count("exp"), 1);
    // Gaining levels does not settle them: this stays at 1 until the level-up window has been
    // asked for.
    EXPECT_EQ(run.LevelUp().WasLevelUpLevel(), 1);
    EXPECT_TRUE(run.LevelUp().IsNeedLevelUp());
    // Beyond the table every level needs the last requirement.
    run.Exp().GiveExp(16 * 3 - 1);
    // With the 1 left over, 48 is held, exactly three times 16, so this one call goes from level 3
    // to level 6.
    run.LevelUp().TryFewLevelUps();
    EXPECT_EQ(run.LevelUp().GetLevel(), 6);
    EXPECT_EQ(run.Requirement().NextLevelRequirement()->RequireExp, 16);
    EXPECT_EQ(run.Requirement().GetPlayerLevelData(6)->RequireExp, 16);
}

TEST(PlayerLevelUpService, EachDueLevelGrantsItsRewardsAndOpensOneChoiceConfirmedOnce) {
    RunLevelScene run;
    run.StartRun();
    const auto character = run.MakeCharacter();
    // Exactly 8 + 12, which leaves levels 2 and 3 due at once.
    run.Exp().GiveExp(20);
    run.LevelUp().Tick();
    ASSERT_EQ(run.LevelUp().GetLevel(), 3);
    const double coins = run.Count("coin");

    engine::core::ScriptedRandom random;
    // The float picks the rarity and each int picks a perk by its index among those still left.
    // The offer lists Perks/A, Perks/B and Perks/C, so the leading 1 puts Perks/B into the first
    // cell.
    random.PushFloat(0.5F).PushInt(1).PushInt(0).PushInt(0);
    const engine::core::ScopedRandomSource scoped(random);
    run.LevelUp().TryShowLevelUpWindow();
    // Level 2 pays its 2 coins when the window opens, before any perk is confirmed.
    EXPECT_EQ(run.Count("coin"), coins + 2);
    auto* window = static_cast<UILevelUp*>(nullptr);
    ASSERT_TRUE(run.ui.Service().TryGetOpen(window));
    EXPECT_EQ(Child(*window, "LevelText").GetComponent<engine::ui::Text>()->GetText(), "2");
    // While it is open the next level waits.
    run.LevelUp().TryShowLevelUpWindow();
    EXPECT_EQ(run.Count("coin"), coins + 2);

    auto& firstCell = *Child(*window, "Cell0").GetComponent<UISelectPerkCell>();
    const auto picked = firstCell.PerkConfig();
    ButtonOf(*window, "Cell0").OnClick.Emit();
    auto& ok = ButtonOf(*window, "OkButton");
    ok.OnClick.Emit();
    // A second press lands while the window hides.
    ok.OnClick.Emit();
    EXPECT_EQ(run.LevelUp().WasLevelUpLevel(), 2);
    // The second press must not add the perk again, so the list holds one entry and not two.
    ASSERT_EQ(OwnedPerks(character).size(), 1U);
    EXPECT_EQ(OwnedPerks(character)[0].Config, picked);
    EXPECT_TRUE(OwnedPerks(character)[0].IsBattle);
    // The window has to finish hiding before the next level can open its own.
    run.ui.Steps(10);
    EXPECT_FALSE(run.ui.Service().IsOpen<UILevelUp>());

    // The pending level keeps its own rewards and offer.
    random.PushFloat(0.5F).PushInt(0).PushInt(0).PushInt(0);
    run.LevelUp().TryShowLevelUpWindow();
    // The 2 coins of level 2 plus the 3 of level 3.
    EXPECT_EQ(run.Count("coin"), coins + 5);
    ASSERT_TRUE(run.ui.Service().TryGetOpen(window));
    EXPECT_EQ(Child(*window, "LevelText").GetComponent<engine::ui::Text>()->GetText(), "3");
}

TEST(PlayerLevelUpService, WithoutALivingCharacterNothingIsGrantedAndTheLevelStaysDue) {
    RunLevelScene run;
    run.StartRun();
    run.Exp().GiveExp(8);
    run.LevelUp().Tick();
    const double coins = run.Count("coin");
    run.LevelUp().TryShowLevelUpWindow();
    const auto character = run.MakeCharacter();
    // The holder keeps returning the packed entity after the deletion, so this second attempt
    // covers a character that is set but dead, where the first covered one that was never set.
    run.world.DelEntity(character.Id);
    run.LevelUp().TryShowLevelUpWindow();
    EXPECT_EQ(run.Count("coin"), coins);
    EXPECT_TRUE(run.LevelUp().IsNeedLevelUp());
    // Grants counts calls to the reward service, so 0 shows that it was not even asked, which
    // equal coin counts alone would not prove.
    EXPECT_EQ(run.rewards.Grants, 0);
    EXPECT_FALSE(run.ui.Service().IsOpen<UILevelUp>());
}

TEST(PlayerLevelUpService, AnEmptyOfferGrantsOpensNothingAndCountsAsShown) {
    // Level 2 has no offer; level 3 offers only perks the character may not take again.
    RunLevelScene run(R"([{"RequireExp": 0},
        {"RequireExp": 8, "Rewards": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Coin", "Count": 7}]}]},
        {"RequireExp": 8, "SelectPerksConfig": "PlayerLevels/OwnedOnly"}])");
    run.app.WriteResource("PlayerLevels/OwnedOnly", R"({"MaxPerks": 3, "CanSelectPerks": ["Perks/B"],
        "RarityWeightDatas": [{"RarityType": 1, "Weight": 1}]})");
    run.StartRun();
    const auto character = run.MakeCharacter();
    // Perks/B may not be duplicated and is the whole pool of level 3, so owning it is what empties
    // that offer.
    run.Perks().AddPerks({run.PerkAsset("Perks/B")}, character, true);
    // Both levels cost 8 here, so 16 makes levels 2 and 3 due.
    run.Exp().GiveExp(16);
    run.LevelUp().Tick();
    const double coins = run.Count("coin");
    engine::core::ScriptedRandom random;
    random.PushFloat(0.5F);
    const engine::core::ScopedRandomSource scoped(random);
    // No window opens, so there is nothing to wait for between the calls: the first settles level
    // 2 and the second level 3.
    for (int expected : {2, 3}) {
        run.LevelUp().TryShowLevelUpWindow();
        EXPECT_EQ(run.LevelUp().WasLevelUpLevel(), expected);
        EXPECT_FALSE(run.ui.Service().IsOpen<UILevelUp>());
    }
    // Only level 2 lists rewards, so its 7 coins are the whole difference.
    EXPECT_EQ(run.Count("coin"), coins + 7);
    EXPECT_FALSE(run.LevelUp().IsNeedLevelUp());
}

TEST(PlayerLevelUpService, TheObligatoryOptionIsOfferedLastAlsoAlone) {
    struct Case {
        const char* Pool;
        std::vector<std::string> Expected;
    };
    // One of the three places goes to Perks/R. In the first case the other two are drawn from the
    // pool, giving a and b before r; in the second the only candidate fails its unlock condition,
    // so r stands alone.
    const Case cases[] = {
        {R"(["Perks/A", "Perks/B", "Perks/C"])", {"a", "b", "r"}},
        {R"(["Perks/Never"])", {"r"}},
    };
    for (const auto& c : cases) {
        RunLevelScene run(R"([{"RequireExp": 0}, {"RequireExp": 8, "SelectPerksConfig": "PlayerLevels/WithObligatory"}])");
        run.app.WriteResource("PlayerLevels/WithObligatory", std::string(R"({"MaxPerks": 3, "ObligatoryOption": "Perks/R",
            "CanSelectPerks": )") + c.Pool + R"(, "RarityWeightDatas": [{"RarityType": 1, "Weight": 1}, {"RarityType": 2, "Weight": 1}]})");
        run.StartRun();
        run.MakeCharacter();
        run.Exp().GiveExp(8);
        run.LevelUp().Tick();
        engine::core::ScriptedRandom random;
        // A draw of 0 takes the first rarity, then index 0 twice takes the first perk still left:
        // a, then b.
        random.PushFloat(0).PushInt(0).PushInt(0);
        const engine::core::ScopedRandomSource scoped(random);
        run.LevelUp().TryShowLevelUpWindow();
        UILevelUp* window = nullptr;
        ASSERT_TRUE(run.ui.Service().TryGetOpen(window)) << c.Pool;
        std::vector<std::string> shown;
        for (const char* name : {"Cell0", "Cell1", "Cell2"}) {
            auto& cell = Child(*window, name);
            // Cells without a perk are switched off, so only active ones belong to the offer.
            if (cell.IsActiveSelf()) shown.push_back(cell.GetComponent<UISelectPerkCell>()->PerkConfig()->Id);
        }
        EXPECT_EQ(shown, c.Expected) << c.Pool;
    }
}

} // namespace
