/*
 * Checks the translation between the game state and its JSON text in both directions. Write has to
 * give text that Read turns into an equal state, with keys and keyed entries in a stable order.
 * Read treats damage in two ways: text that is no record at all throws DataError, while a single
 * bad value falls back to its default and is reported so the rest still loads. Keys it does not
 * know are collected for the caller, who can hand them to the next Write so that they survive a
 * load and save.
 */
#include "Common/Save/GameStateSerializer.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Save::GameState;
using Common::Save::GameStateSerializer;
using Common::Save::UnknownSaveKey;
using Lobbies::Equipments::EquipItemState;
using Lobbies::Equipments::EquipRarityType;

// A record with every part away from its defaults.
GameState FilledState() {
    // Used for the round trip and the order test. A part left at its defaults would compare equal
    // even if it were lost in writing, so a new field should get a value here too.
    GameState s;
    // Values are given by position, so a field inserted into one of these structs shifts the ones
    // after it.
    s.GeneralState = {0, true, true, true, true, 1767052800000};
    s.StatisticState = {123456.789012, 5, 6, 7, 1767052801234, 8, 1767052805678, 9, 10};
    s.PurchasesState.GeneralCompletePurchases = {"pack_b", "pack_a"};
    s.PurchasesState.Payments = 4.99f;
    s.PurchasesState.IsWasPurchases = true;
    s.TutorialState.FirstLoadGameplay = true;
    s.TutorialState.ShopTabUnlocked = true;
    s.TutorialState.WasShowAutoBattleIntroduction = true;
    s.TutorialState.SendStartSequenceAnalyticsEvents = {"FirstEquip"};
    // Covers a fraction, a negative count and a zero, which must each come back as they are.
    s.InventoryState.ItemsByIds = {{"soft", 1250.5}, {"energy", -2}, {"block", 0}};
    s.InventoryState.WasGiveStartItems = true;
    s.InventoryState.EnergyState.LastGenerateEnergyTime = 1767052809999;
    s.InventoryState.EnergyState.EnergyReplenishmentStates.GetOrCreateState("ads").GetCountPerDay = 2;
    // level_2 is created before level_1 on purpose: if the entries were sorted on the way, the
    // order checks would notice.
    s.LevelsState.LevelStates.GetOrCreateState("level_2").MaxCompletedBattles = 3;
    s.LevelsState.LevelStates.GetOrCreateState("level_1").IsCompleted = true;
    s.TalentsState.StageStates.GetOrCreateState("0").SetStatUpgradeCount(2, 4);
    s.TalentsState.StageStates.GetOrCreateState("1").Completed = true;
    s.ChapterRewardsState.ChapterRewardStates.GetOrCreateState("ch1").IsCollected = true;
    auto& slot = s.EquipmentsState.EquipSlotStates.GetOrCreateState("ring_1");
    slot.Level = 4;
    slot.EquipItemState = std::make_shared<EquipItemState>(EquipItemState{"ring", EquipRarityType::Legendary2});
    // A slot with no item, which has to be written as null and read back as an empty pointer.
    s.EquipmentsState.EquipSlotStates.GetOrCreateState("helmet");
    s.EquipmentsState.InventoryEquipItemStates.push_back(
        std::make_shared<EquipItemState>(EquipItemState{"sword", EquipRarityType::Epic1}));
    auto& chest = s.ChestStates.GetOrCreateState("shop_chest");
    chest = {1, 2, 1767052800500, 30};
    s.BattleSpeedState.SpeedIndex = 2;
    s.UserWidgetState.UserID = 777;
    return s;
}

TEST(GameStateSerializer, WrittenRecordReadsBackEqualInEveryPart) {
    const GameState original = FilledState();
    const auto read = GameStateSerializer::Read(GameStateSerializer::Write(original));
    // Part by part, so a failure names the part that was lost.
    EXPECT_EQ(read->GeneralState, original.GeneralState);
    EXPECT_EQ(read->StatisticState, original.StatisticState);
    EXPECT_EQ(read->PurchasesState, original.PurchasesState);
    EXPECT_EQ(read->TutorialState, original.TutorialState);
    EXPECT_EQ(read->InventoryState, original.InventoryState);
    EXPECT_EQ(read->LevelsState, original.LevelsState);
    EXPECT_EQ(read->TalentsState, original.TalentsState);
    EXPECT_EQ(read->ChapterRewardsState, original.ChapterRewardsState);
    // The items read back are new objects behind new pointers, so this holds only if states are
    // compared by content and not by address.
    EXPECT_EQ(read->EquipmentsState, original.EquipmentsState);
    EXPECT_EQ(read->ChestStates, original.ChestStates);
    EXPECT_EQ(read->BattleSpeedState, original.BattleSpeedState);
    EXPECT_EQ(read->UserWidgetState, original.UserWidgetState);
    // Also catches a difference in a part that has no line of its own above.
    EXPECT_EQ(*read, original);
    EXPECT_EQ(read->EquipmentsState.EquipSlotStates.FindState("helmet")->EquipItemState, nullptr);
}

TEST(GameStateSerializer, KeysFollowFieldOrderAndKeyedStatesTheirStoredOrder) {
    // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them
    // and hide a wrong order.
    const auto j = nlohmann::ordered_json::parse(GameStateSerializer::Write(FilledState()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"GeneralState", "StatisticState", "PurchasesState", "TutorialState",
                                              "InventoryState", "LevelsState", "TalentsState", "ChapterRewardsState",
                                              "EquipmentsState", "ChestStates", "BattleSpeedState", "UserWidgetState"}));
    EXPECT_EQ(j["LevelsState"]["LevelStates"].dump(),
              R"({"States":{"level_2":{"MaxCompletedBattles":3,"IsCompleted":false},)"
              R"("level_1":{"MaxCompletedBattles":0,"IsCompleted":true}},"IsEmpty":false})");
    EXPECT_TRUE(j["GeneralState"]["CurrentSaveVersion"].is_number_integer());
    EXPECT_TRUE(j["EquipmentsState"]["EquipSlotStates"]["States"]["helmet"]["EquipItemState"].is_null());
    // Rarity is stored as a number, and Epic1 is 7. Renumbering the enum would change the meaning
    // of records already saved.
    EXPECT_EQ(j["EquipmentsState"]["InventoryEquipItemStates"][0]["Rarity"], 7);

    // Read back, the stored order is kept, not sorted.
    const auto read = GameStateSerializer::Read(j.dump());
    EXPECT_EQ(read->LevelsState.LevelStates.States().front().first, "level_2");
}

// Write puts IsEmpty into the text, but Read goes by the entries alone. The second row says true
// beside one entry and must still give a count of 1; the third says false without any States and
// gives 0.
TEST(GameStateSerializer, IsEmptyInTheTextDoesNotShapeTheCollection) {
    struct Case {
        const char* Text;
        std::size_t Count;
    };
    const Case cases[] = {
        {R"({"ChestStates":{"States":{},"IsEmpty":false}})", 0},
        {R"({"ChestStates":{"IsEmpty":true,"States":{"a":{"OpenCount":2}}}})", 1},
        {R"({"ChestStates":{"IsEmpty":false}})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto read = GameStateSerializer::Read(c.Text);
        EXPECT_EQ(read->ChestStates.Count(), c.Count);
    }
}

TEST(GameStateSerializer, PlayTimeKeepsItsPrecisionOverLongPlay) {
    GameState state;
    // A month of play at 60 frames a second: a float would stop growing long before.
    for (int i = 0; i < 1000; ++i) state.StatisticState.TotalTimeInGameInSeconds += 1.0 / 60;
    // 30 days x 86400 seconds. At this size neighbouring floats are 0.25 apart, so adding 1/60,
    // about 0.017, to a float would leave it unchanged.
    state.StatisticState.TotalTimeInGameInSeconds += 2592000.0;
    const std::string text = GameStateSerializer::Write(state);
    const auto j = nlohmann::json::parse(text);
    EXPECT_TRUE(j["StatisticState"]["TotalTimeInGameInSeconds"].is_number_float());
    const auto read = GameStateSerializer::Read(text);
    // Compared exactly, not nearly: the text must carry enough digits to give back the same
    // double.
    EXPECT_EQ(read->StatisticState.TotalTimeInGameInSeconds, state.StatisticState.TotalTimeInGameInSeconds);
    // 1000 / 60 is about 16.67, so the sum is about 2592016.67; the bound fails if the small steps
    // were lost.
    EXPECT_GT(read->StatisticState.TotalTimeInGameInSeconds, 2592016.6);
}

// JSON has no infinity or NaN, and nlohmann::json would write null for them. The three values sit
// in a double, a float and a map entry, so each of these ways of writing a number is covered.
TEST(GameStateSerializer, NumbersJsonCannotHoldAreWrittenAsZeroSoTheRecordStaysReadable) {
    GameState state;
    state.StatisticState.TotalTimeInGameInSeconds = std::numeric_limits<double>::infinity();
    state.PurchasesState.Payments = std::numeric_limits<float>::quiet_NaN();
    state.InventoryState.ItemsByIds["soft"] = std::numeric_limits<double>::infinity();
    state.LevelsState.LevelStates.GetOrCreateState("level_1");
    // Set up before Write runs, so that its errors are recorded.
    engine::core::RecordingLog log;
    const auto read = GameStateSerializer::Read(GameStateSerializer::Write(state));
    EXPECT_EQ(read->StatisticState.TotalTimeInGameInSeconds, 0.0);
    EXPECT_EQ(read->PurchasesState.Payments, 0.0f);
    EXPECT_EQ(read->InventoryState.ItemsByIds.at("soft"), 0.0);
    // The loss is seen: one error per value, naming its key.
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 3);
    for (const char* key : {"StatisticState.TotalTimeInGameInSeconds", "PurchasesState.Payments",
                            "InventoryState.ItemsByIds.soft"}) {
        EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "key \"" + std::string(key) + "\"")) << key;
    }
}

TEST(GameStateSerializer, TextThatIsNoRecordThrowsDataError) {
    struct Case {
        std::string Text;
        const char* MessagePart;
    };
    // 1e999 is too large for a double and already fails in the parser. The last row is a bare
    // array, yet it expects the nesting message, so depth is tested before the kind of the
    // outermost value.
    const Case cases[] = {
        {"", "invalid JSON"},
        {R"({"GeneralState":)", "invalid JSON"},
        {"[1,2]", "expected an object"},
        {R"({"StatisticState":{"TotalTimeInGameInSeconds":1e999}})", "invalid JSON"},
        // Deep enough to exhaust the stack of any recursive walk, and just past the limit.
        {R"({"Pets":)" + std::string(100000, '[') + std::string(100000, ']') + "}", "nesting deeper than 512"},
        {std::string(513, '[') + std::string(513, ']'), "nesting deeper than 512"},
    };
    // The trace shows only the first 60 characters, as one of the texts is over 200000 long.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 60));
        // Caught by hand, not with EXPECT_THROW, because the message is checked too. Any other
        // exception type escapes and fails the test.
        try {
            (void)GameStateSerializer::Read(c.Text);
            ADD_FAILURE() << "no error";
        } catch (const engine::storage::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.MessagePart), std::string::npos) << e.what();
        }
    }
    // Nesting up to the limit is still a record.
    const std::string deepest = R"({"Pets":)" + std::string(511, '[') + std::string(511, ']') + "}";
    std::vector<UnknownSaveKey> unknown;
    EXPECT_NO_THROW((void)GameStateSerializer::Read(deepest, &unknown));
    ASSERT_EQ(unknown.size(), 1U);
    // The kept key adds 1030 characters: 7 for the quoted name and its colon, 1 for the comma and
    // 2 x 511 for the brackets.
    EXPECT_EQ(GameStateSerializer::Write(GameState{}, unknown).size(), GameStateSerializer::Write(GameState{}).size() + 1030);
}

// Each row has one bad value and must report exactly one problem that names the place or the
// reason. 4294967296 is 2 to the power of 32 and does not fit a 32-bit integer; 1e300 is a valid
// double but too large for the float in Payments. List positions in the messages count from 0, so
// the second element is [1].
TEST(GameStateSerializer, ValueOfTheWrongKindKeepsItsDefaultAndTheRestLoads) {
    struct Case {
        std::string Text;
        std::string MessagePart;
    };
    // Each record also holds a good value beside the bad one, which must load.
    const Case cases[] = {
        {R"({"GeneralState":{"CurrentSaveVersion":"1","AudioOff":true}})", "GeneralState.CurrentSaveVersion"},
        {R"({"GeneralState":{"CurrentSaveVersion":4294967296,"AudioOff":true}})", "in [-2147483648, 2147483647]"},
        {R"({"GeneralState":{"LastSaveDay":1.5,"AudioOff":true}})", "expected an integer"},
        {R"({"PurchasesState":{"Payments":1e300},"GeneralState":{"AudioOff":true}})", "PurchasesState.Payments"},
        {R"({"InventoryState":{"ItemsByIds":{"soft":true}},"GeneralState":{"AudioOff":true}})",
         "InventoryState.ItemsByIds.soft"},
        {R"({"ChestStates":{"States":[]},"GeneralState":{"AudioOff":true}})", "ChestStates.States"},
        {R"({"EquipmentsState":{"InventoryEquipItemStates":[{"Rarity":3},{"Rarity":"x"}]},)"
         R"("GeneralState":{"AudioOff":true}})",
         "InventoryEquipItemStates[1].Rarity"},
        // A long value shows only its start in the message.
        {R"({"GeneralState":{"AudioOff":true,"MusicOff":)" + std::string(100, '[') + std::string(100, ']') + "}}",
         "expected a bool, got " + std::string(60, '[') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<std::string> problems;
        // The second argument would collect unknown keys and is not needed here; the third
        // receives the problems.
        const auto read = GameStateSerializer::Read(c.Text, nullptr, &problems);
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_NE(problems[0].find(c.MessagePart), std::string::npos) << problems[0];
        // AudioOff is the good value in each row. The checks after it cover the fields some row
        // tries to damage, which must all hold their defaults.
        EXPECT_TRUE(read->GeneralState.AudioOff);
        EXPECT_EQ(read->GeneralState.CurrentSaveVersion, 1);
        EXPECT_FALSE(read->GeneralState.MusicOff);
        EXPECT_EQ(read->PurchasesState.Payments, 0.0F);
        EXPECT_TRUE(read->ChestStates.IsEmpty());
    }
    // The good element of a list keeps its place; the bad one keeps its default value.
    const auto read = GameStateSerializer::Read(
        R"({"EquipmentsState":{"InventoryEquipItemStates":[{"ConfigId":"a","Rarity":3},{"ConfigId":"b","Rarity":"x"}]}})");
    const auto& items = read->EquipmentsState.InventoryEquipItemStates;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0]->ConfigId, "a");
    EXPECT_EQ(static_cast<int>(items[0]->Rarity), 3);
    EXPECT_EQ(items[1]->ConfigId, "b");
    // Compared with a freshly made item, so the test still holds if the default rarity changes.
    EXPECT_EQ(items[1]->Rarity, EquipItemState{}.Rarity);
}

// Shows the life of an unknown key: Read reports it with its path, the caller keeps it, and Write
// puts it back if the object it belonged to still exists. The text has six such keys, at the top
// level, inside a part, inside keyed entries and inside a list element.
TEST(GameStateSerializer, UnknownKeysAreReportedAndGoBackOnlyWhereTheirObjectRemains) {
    const char* text = R"({"GeneralState":{"CurrentSaveVersion":2,"Region":"eu"},"Pets":{"Cat":1},)"
                       R"("ChestStates":{"States":{"old":{"OpenCount":1,"Gems":5},"kept":{"Gems":6}},"Note":"n"},)"
                       R"("EquipmentsState":{"InventoryEquipItemStates":[{"ConfigId":"s","Level":9}]}})";
    std::vector<UnknownSaveKey> unknown;
    engine::core::RecordingLog log;
    auto state = GameStateSerializer::Read(text, &unknown);
    // A list element's extra key is dropped: once the list is sorted it would land on another
    // element.
    ASSERT_EQ(unknown.size(), 5u);
    // Known parts are walked before the leftovers of the object around them. That is why Note
    // follows the keys of the entries, and Pets comes last although it stands second in the text.
    // Index 2 is the Gems key of the entry named kept.
    EXPECT_EQ(unknown[0].Path.to_string(), "/GeneralState/Region");
    EXPECT_EQ(unknown[1].Path.to_string(), "/ChestStates/States/old/Gems");
    EXPECT_EQ(unknown[3].Path.to_string(), "/ChestStates/Note");
    EXPECT_EQ(unknown[4].Path.to_string(), "/Pets");
    // The sixth key is not in the list, and the warning is the only trace of it.
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning, "EquipmentsState.InventoryEquipItemStates[0].Level"));

    // Removing the entry leaves its Gems key without a home. Putting it back must not bring the
    // entry to life again, which the check for old below confirms.
    state->ChestStates.ClearById("old");
    const auto j = nlohmann::json::parse(GameStateSerializer::Write(*state, unknown));
    EXPECT_EQ(j["GeneralState"]["Region"], "eu");
    EXPECT_EQ(j["Pets"]["Cat"], 1);
    EXPECT_EQ(j["ChestStates"]["Note"], "n");
    EXPECT_EQ(j["ChestStates"]["States"]["kept"]["Gems"], 6);
    EXPECT_FALSE(j["ChestStates"]["States"].contains("old"));
    EXPECT_FALSE(j["EquipmentsState"]["InventoryEquipItemStates"][0].contains("Level"));

    // Without the kept keys the write is the record alone.
    const auto plain = nlohmann::json::parse(GameStateSerializer::Write(*state));
    EXPECT_FALSE(plain.contains("Pets"));
    EXPECT_FALSE(plain["GeneralState"].contains("Region"));
}

} // namespace
