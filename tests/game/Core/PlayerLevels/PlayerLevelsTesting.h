/*
 * Sets up a run whose levels, perks and rewards can be driven from a test without the rest of the
 * game. RunLevelScene writes its assets, initializes the app, builds the inventory and only then
 * fills the container, from which the services are resolved. Conditions and rewards run their real
 * logic through small classes that also count calls, so tests can check both the effect and how
 * often it was asked for. A test normally calls StartRun, then MakeCharacter when perks are
 * involved, and then gives experience.
 */
#pragma once
// A run scene's level and perk services over a test save, a window host and an entity world, with
// the character's holder, a condition service that asks each condition, and rewards that are granted
// and recorded.
#include "Core/Conditions/Condition.h"
#include "Core/Perks/ICharacterEntityHolder.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/Perks/PerkService.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/LevelRequirementService.h"
#include "Core/PlayerLevels/PerkChoiceTemplates.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardService.h"
#include "game/Common/Save/SaveTestApp.h"
#include "game/UI/UITestScene.h"

#include "engine/ecs/World.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace run_levels_testing {

// Level table of the tests: 8, 12 then 16 for every further level; each level pays its number in coins.
inline constexpr const char* Settings = R"({"AutoSavePeriod": 300, "PlayerLevelsConfig": "PlayerLevels/Config"})";

class CharacterHolder final : public Core::Perks::ICharacterEntityHolder {
public:
    // Empty until MakeCharacter sets it. Deleting the entity from the world does not clear it,
    // which lets a test present a dead character.
    std::optional<engine::ecs::PackedEntityWithWorld> Entity;
    [[nodiscard]] std::optional<engine::ecs::PackedEntityWithWorld> GetCharacterEntity() const override { return Entity; }
};

class AskingConditions final : public Core::Conditions::IConditionService {
public:
    explicit AskingConditions(engine::di::Container& container) : _container(container) {}
    bool CheckCondition(const Core::Conditions::Condition* condition,
                        const Core::Conditions::CheckConditionData* data) override {
        ++Checks;
        // A null condition counts as met, yet it has already been added to Checks.
        return condition == nullptr || condition->IsDone(data, _container);
    }
    int Checks = 0;

private:
    engine::di::Container& _container;
};

// Passes the rewards on to a real RewardService along with the scene's container, so the items
// truly reach the inventory and can be counted there.
class GrantingRewards final : public Rewards::IRewardService {
public:
    explicit GrantingRewards(engine::di::Container& container) : _container(container) {}
    void GiveRewards(const Rewards::RewardDatas& datas, const Rewards::RewardContext* context) override {
        ++Grants;
        Rewards::RewardService().GiveRewards(datas, context, _container);
    }
    // Pays a single reward directly and leaves Grants as it is.
    void GiveReward(const Rewards::RewardData& data, const Rewards::RewardContext* context) override {
        data.GiveReward(_container, context);
    }
    // Cheat rewards are dropped: they neither pay nor count.
    void GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>&, const Rewards::RewardContext*) override {}
    // Counts calls with a set of rewards, not the rewards inside it: a level paying two items at
    // once adds 1.
    int Grants = 0;

private:
    engine::di::Container& _container;
};

// Builds the JSON of one perk. The id goes in unescaped and also makes the title, so "a" is titled
// "a title"; condition must be a complete JSON object, as it is inserted without quotes.
inline std::string Perk(const char* id, int rarity, bool duplicable, const char* condition = nullptr) {
    std::string json = std::string(R"({"Id": ")") + id + R"(", "Title": ")" + id + R"( title", "Rarity": )" +
                       std::to_string(rarity) + R"(, "CanDuplicate": )" + (duplicable ? "true" : "false");
    // Without a condition the key is left out altogether instead of being written as null.
    if (condition != nullptr) json += std::string(R"(, "UnlockCondition": )") + condition;
    return json + "}";
}

struct RunLevelScene {
    SaveTesting::SaveTestApp app{Settings};
    testing_ui::UITestScene ui;
    engine::ecs::World world;
    CharacterHolder character;
    // This and rewards keep a reference to the container inside ui, so ui has to stay declared
    // above them: members are initialized in the order of declaration.
    AskingConditions conditions{ui.container};
    GrantingRewards rewards{ui.container};
    // Filled in the constructor body, because it is built from the app's Assets and Provider after
    // Initialize has run.
    std::unique_ptr<Inventories::InventoryService> inventory;

    // levelTable: the JSON of PlayerLevelDatas.
    explicit RunLevelScene(const std::string& levelTable = DefaultTable()) {
        app.WriteResource("Items/Exp", R"({"Id": "exp"})");
        app.WriteResource("Items/Level", R"({"Id": "player_level"})");
        // A, B and C share rarity 1, and of these only A may be taken again. R and Never have
        // rarity 2, and the condition of Never is not met, so it stays out of an offer.
        app.WriteResource("Perks/A", Perk("a", 1, true));
        app.WriteResource("Perks/B", Perk("b", 1, false));
        app.WriteResource("Perks/C", Perk("c", 1, false));
        app.WriteResource("Perks/R", Perk("r", 2, false));
        app.WriteResource("Perks/Never", Perk("never", 2, true, R"({"$type": "Condition_False"})"));
        app.WriteResource("PlayerLevels/Offer", R"({"MaxPerks": 3, "CanSelectPerks": ["Perks/A", "Perks/B", "Perks/C"],
            "RarityWeightDatas": [{"RarityType": 1, "Weight": 1}]})");
        // levelTable is inserted as it stands, so it must be a whole JSON array.
        app.WriteResource("PlayerLevels/Config", R"({"ExpConfig": "Items/Exp", "LevelConfig": "Items/Level",
            "PlayerLevelDatas": )" + levelTable + R"(, "PossiblePerksForLevelUp": ["Perks/R", "Perks/A"]})");
        app.Init->Initialize();
        inventory = std::make_unique<Inventories::InventoryService>(*app.Assets, *app.Provider);
        auto& c = ui.container;
        c.BindInstance(*app.Assets);
        c.BindInstance(*app.Provider);
        c.BindInstance(*inventory);
        // These three are bound under their interfaces, so a service that asks for one gets the
        // scene's object, and tests can read its counters or set its entity.
        c.BindInstanceInterfaces<Core::Conditions::IConditionService>(conditions);
        c.BindInstanceInterfaces<Rewards::IRewardService>(rewards);
        c.BindInstanceInterfaces<Core::Perks::ICharacterEntityHolder>(character);
        c.Bind<Core::AutoBattles::AutoBattleProvider>();
        c.Bind<Core::AutoBattles::BattleEffects::BattleEffectFactory>();
        c.Bind<Core::Perks::PerkService>();
        c.Bind<Core::PlayerLevels::ExpService>();
        c.Bind<Core::PlayerLevels::PlayerLevelUpService>();
        c.Bind<Core::PlayerLevels::LevelRequirementService>();
        Core::PlayerLevels::RegisterPerkChoiceWindows(*ui.uiMain);
    }

    // Entry 0 belongs to level 1 and costs nothing. Reaching level 4 takes 8 + 12 + 16 = 36
    // experience in all.
    static std::string DefaultTable() {
        std::string table = R"([{"RequireExp": 0})";
        // Each pair holds the requirement and the coins of one level, for levels 2, 3 and 4 in
        // turn.
        for (const auto& [require, coins] : {std::pair{8, 2}, std::pair{12, 3}, std::pair{16, 4}}) {
            // The closing brackets end, from the inside out, the item, ItemDatas, the reward,
            // Rewards and the level entry.
            table += R"(, {"RequireExp": )" + std::to_string(require) +
                     R"(, "SelectPerksConfig": "PlayerLevels/Offer", "Rewards": [{"$type": "GiveItems", "ItemDatas":
                     [{"Config": "Items/Coin", "Count": )" + std::to_string(coins) + "}]}]}";
        }
        return table + "]";
    }

    // The run scene's start: the three services in their order.
    void StartRun() {
        Exp().Initialize();
        LevelUp().Initialize();
        Requirement().Initialize();
    }

    // A living character with no perks yet.
    engine::ecs::PackedEntityWithWorld MakeCharacter() {
        const auto entity = world.NewEntity();
        // The list must exist from the start, since tests read the owned perks through this
        // pointer without checking it.
        world.GetPool<Core::Perks::Perks>().Add(entity).Value = std::make_shared<Core::Perks::PerkList>();
        // A second call puts the new character in the holder, while the earlier entity stays in
        // the world.
        character.Entity = world.PackEntityWithWorld(entity);
        return *character.Entity;
    }

    // Tests call these accessors again and again and expect the level and experience to carry
    // over, so Resolve has to return the same service each time.
    Core::PlayerLevels::ExpService& Exp() { return ui.container.Resolve<Core::PlayerLevels::ExpService>(); }
    Core::PlayerLevels::PlayerLevelUpService& LevelUp() {
        return ui.container.Resolve<Core::PlayerLevels::PlayerLevelUpService>();
    }
    Core::PlayerLevels::LevelRequirementService& Requirement() {
        return ui.container.Resolve<Core::PlayerLevels::LevelRequirementService>();
    }
    Core::Perks::PerkService& Perks() { return ui.container.Resolve<Core::Perks::PerkService>(); }
    // A double, since experience can hold a fraction such as 0.5.
    [[nodiscard]] double Count(const char* id) const { return inventory->GetItemCount(id); }
    [[nodiscard]] std::shared_ptr<const Core::Perks::PerkConfig> PerkAsset(const char* name) const {
        return app.Assets->Load<Core::Perks::PerkConfig>(name);
    }
};

} // namespace run_levels_testing
