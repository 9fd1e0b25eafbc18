/*
 * Reads condition trees from JSON, evaluates them against a save record and writes them back. The
 * tests go through Read, which registers the kinds, supplies a level resolver and fills a Holder.
 * The shared tree puts its leaves under one And, so a single failing leaf turns the whole result
 * false.
 */
#include "Core/Conditions/ConditionTypes.h"

#include "Core/Conditions/ActionConditions.h"
#include "Core/Conditions/LogicConditions.h"
#include "Core/Conditions/StateConditions.h"
#include "game/Core/Conditions/ConditionTesting.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace Core::Conditions;
using ConditionTesting::ConditionContainer;

// How a config holds a condition.
struct Holder {
    std::shared_ptr<Core::Conditions::Condition> Value;

    template <class V>
    void Fields(V& v) {
        // The same Fields serves reading and writing, so this key has to match the outermost key
        // of the JSON texts below.
        v("Condition", Value);
    }
};

Holder Read(std::string_view text) {
    // Read runs more than once in a test, so repeated registration has to be harmless.
    RegisterConditionTypes();
    engine::storage::ReadContext ctx("Tuning.json");
    // The id differs from the asset name on purpose: "Levels/Level1" yields "Levels/Level1_id",
    // and the battles are saved under that id below.
    ctx.SetResolver<Core::Levels::LevelConfig>([](std::string_view name) {
        auto level = std::make_shared<Core::Levels::LevelConfig>();
        level->Id = std::string(name) + "_id";
        return std::shared_ptr<const Core::Levels::LevelConfig>(level);
    });
    Holder holder;
    engine::storage::ReadJsonText(text, holder, ctx);
    return holder;
}

// Every kind, with the keys tuning writes, in one tree; the save record below decides each leaf.
constexpr const char* Tree = R"({"Condition": {"$type": "Condition_And", "_conditions": [
    {"$type": "Condition_Or", "_conditions": [{"$type": "Condition_False"}, {"$type": "EndCoreSessionCount", "Count": 2}]},
    {"$type": "Condition_Not", "_condition": {"$type": "HasAnyEquipItem", "_placeType": 1}},
    {"$type": "CompletedBattlesInLevel", "Config": "Levels/Level1", "Count": 1},
    {"$type": "HasInventoryItems", "Items": []},
    {"$type": "TutorialSequenceCompleted", "SequenceType": 2},
    {"$type": "HitCount", "Value": 3},
    {"$type": "EndActionTags", "Tags": [5], "CompareSign": 0},
    {"$type": "Chance", "Value": 2}
]}})";

TEST(ConditionTypes, EveryKindReadsByItsNameWithItsFieldNames) {
    const Holder holder = Read(Tree);
    ASSERT_NE(dynamic_cast<const Condition_And*>(holder.Value.get()), nullptr);
    ConditionContainer world;
    // The Or's other entry is Condition_False, so this 2 against the leaf's Count of 2 decides
    // that branch.
    world.State->StatisticState.EndCoreSessionCount = 2;
    world.State->LevelsState.LevelStates.GetOrCreateState("Levels/Level1_id").MaxCompletedBattles = 1;
    world.State->TutorialState.FirstEquipTutorialCompleted = true;
    // There is no entity here; the tag list serves the EndActionTags leaf and the 3 meets the
    // HitCount leaf's Value of 3.
    const CheckConditionData data{std::nullopt, std::vector{Core::AutoBattles::BattleActions::BattleActionTag::Critical}, 3};
    EXPECT_TRUE(holder.Value->IsDone(&data, world.Container));
    // Each leaf read its own value: changing one decides the tree.
    world.State->StatisticState.EndCoreSessionCount = 1;
    // With 1 below the required 2, neither entry of the Or passes, so the And fails although the
    // other leaves still hold.
    EXPECT_FALSE(holder.Value->IsDone(&data, world.Container));
}

TEST(ConditionTypes, WrittenConditionsReadBackTheSame) {
    const Holder holder = Read(Tree);
    const nlohmann::json written = engine::storage::WriteJson(holder);
    const Holder again = Read(written.dump());
    // Two written forms are compared rather than the output and the source text, so the writer
    // need not lay out keys as Tree does.
    EXPECT_EQ(engine::storage::WriteJson(again), written);
    EXPECT_EQ(written["Condition"]["_conditions"][1]["$type"], "Condition_Not");
    EXPECT_EQ(written["Condition"]["_conditions"][1]["_condition"]["_placeType"], 1);
}

TEST(ConditionTypes, AnUnknownKindNamesTheFileAndKey) {
    // The message has to carry the context's file name, the list's key and the unknown kind, which
    // together locate the bad entry.
    try {
        (void)Read(R"({"Condition": {"$type": "Condition_Or", "_conditions": [{"$type": "Sometimes"}]}})");
        FAIL() << "no error";
    } catch (const engine::storage::DataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Tuning.json"), std::string::npos) << message;
        EXPECT_NE(message.find("_conditions"), std::string::npos) << message;
        EXPECT_NE(message.find("Sometimes"), std::string::npos) << message;
    }
}

} // namespace
