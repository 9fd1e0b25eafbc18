/*
 * Calls the proxy's event methods and compares what reaches the recording product and mobile
 * services with the expected names, fields and JSON text. The fixture fixes the save record, so
 * the fields shared by nearly all events have known values, and Common() puts those in front of an
 * event's own. Further tests vary one input at a time: completed levels, frame time, a repeated
 * field and missing configs. Since the comparison covers field order and value types, reordering
 * or retyping a field in the factory fails here even when the numbers stay equal.
 */
#include "Common/Analytics/ProxyAnalyticsService.h"

#include "game/Common/Analytics/AnalyticsTestApp.h"

#include "Common/Analytics/AnalyticsEvent.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using AnalyticsTesting::AnalyticsTestApp;
using Common::Analytics::EndCoreSessionAnalyticsType;
using Common::Analytics::ProxyAnalyticsService;
using engine::services::EventFields;
using std::int32_t;
using std::string;

class ProxyAnalyticsServiceTest : public ::testing::Test {
protected:
    // Values picked to show the conversions: 75.9 seconds must arrive as the whole number 75, not
    // rounded to 76; a completed L1 makes the chapter 2; seven energy items must arrive as the
    // double 7.0.
    void SetUp() override {
        auto& state = app.Save();
        state.StatisticState.TotalTimeInGameInSeconds = 75.9;
        state.StatisticState.StartCoreSessionCount = 4;
        state.LevelsState.LevelStates.GetOrCreateState("L1").IsCompleted = true;
        app.Inventory->AddToItem("energy", 7);
    }

    AnalyticsTestApp app;
};

// The shared fields come first and in this order; other tests rely on the chapter being at index
// 2. Common({}) is the full field list of an event without fields of its own.
EventFields Common(EventFields own) {
    EventFields fields{{"time stamp", int32_t{75}}, {"run number", int32_t{4}}, {"chapter number", int32_t{2}}};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Names, field names, their order and their value types are what the analytics dashboards read.
TEST_F(ProxyAnalyticsServiceTest, EveryEventCarriesItsNameAndFieldsInOrderWithTheirTypes) {
    using P = ProxyAnalyticsService;
    // One row per call. Texts are wrapped in string and whole numbers in int32_t so that the
    // expected value has exactly the type the event must carry. The "Time funnel" row does without
    // Common(): its time stamp is the 30 passed in, not the saved 75, and its fps is a float that
    // is 0 because the test begins no frame.
    const struct {
        std::function<void(P&)> Call;
        const char* Name;
        EventFields Fields;
    } cases[] = {
        {[](P& p) { p.RewardShow("BuyEnergy", "refill", true); }, "RewardShow",
         Common({{"source", string("BuyEnergy")}, {"item id", string("refill")}, {"rewarded", true}})},
        {[](P& p) { p.TryShowRewardShow("OpenShopChest", "chest"); }, "RV_tryshow",
         Common({{"source", string("OpenShopChest")}, {"item id", string("chest")}})},
        {[](P& p) { p.StartInapp("pack"); }, "Inapp start", Common({{"inapp id", string("pack")}})},
        {[](P& p) { p.SuccessInapp("pack"); }, "Inapp success", Common({{"inapp id", string("pack")}})},
        {[](P& p) { p.StartTutorialSequence("intro"); }, "Tutorial sequence start",
         Common({{"sequence", string("intro")}})},
        {[](P& p) { p.EndTutorialSequence("intro"); }, "Tutorial sequence end", Common({{"sequence", string("intro")}})},
        {[](P& p) { p.StartCoreSession(); }, "Run start", Common({})},
        {[](P& p) { p.EndCoreSession(EndCoreSessionAnalyticsType::Win); }, "Run end",
         Common({{"end type", string("Win")}, {"energy count", 7.0}})},
        {[](P& p) { p.EndCoreSession(EndCoreSessionAnalyticsType::Lose); }, "Run end",
         Common({{"end type", string("Lose")}, {"energy count", 7.0}})},
        {[](P& p) { p.EndCoreSession(EndCoreSessionAnalyticsType::Exit); }, "Run end",
         Common({{"end type", string("Exit")}, {"energy count", 7.0}})},
        {[](P& p) { p.StartAutoBattle(3); }, "Battle start", Common({{"battle number", int32_t{3}}})},
        {[](P& p) { p.EndAutoBattle(3, "Lose"); }, "Battle end",
         Common({{"battle number", int32_t{3}}, {"result", string("Lose")}})},
        {[](P& p) { p.StartQuadrel(2); }, "Minigame start", Common({{"battle number", int32_t{2}}})},
        {[](P& p) { p.EndQuadrel(2); }, "Minigame end", Common({{"battle number", int32_t{2}}})},
        {[](P& p) { p.OpenShopChest("gold", "hard", 5); }, "Chest open",
         Common({{"chest id", string("gold")}, {"currency", string("hard")}, {"number", int32_t{5}}})},
        {[](P& p) { p.BuyTalent("stage1", "Damage", 2); }, "Talent buy",
         Common({{"stage id", string("stage1")}, {"stat", string("Damage")}, {"number", int32_t{2}}})},
        {[](P& p) { p.EquipItem("sword", "Rare"); }, "Equip item",
         Common({{"item id", string("sword")}, {"itemRarity", string("Rare")}})},
        {[](P& p) { p.UpgradeEquipItem("sword", "Rare", 6); }, "Upgrade item",
         Common({{"item id", string("sword")}, {"itemRarity", string("Rare")}, {"new level", int32_t{6}}})},
        {[](P& p) { p.MergeEquipItem("sword", "Epic", false); }, "Merge item",
         Common({{"item id", string("sword")}, {"itemRarity", string("Epic")}, {"auto merge", false}})},
        {[](P& p) { p.BuyEnergy("refill"); }, "Buy energy", Common({{"item id", string("refill")}})},
        {[](P& p) { p.GetChapterReward(1, "chapter_1"); }, "Chapter reward",
         Common({{"reward chapter", int32_t{1}}, {"reward id", string("chapter_1")}})},
        {[](P& p) { p.TimeFunnel(30); }, "Time funnel", {{"time stamp", int32_t{30}}, {"fps", 0.0f}}},
    };
    for (const auto& c : cases) {
        // Emptied before the call, so a size of 1 means that this call sent exactly one event.
        app.Product.Events.clear();
        c.Call(*app.Proxy);
        // An ASSERT, because the lines below index element 0; with no event they would read past
        // the end.
        ASSERT_EQ(app.Product.Events.size(), 1u) << c.Name;
        EXPECT_EQ(app.Product.Events[0].first, c.Name);
        // Values of different types are unequal even when their numbers match: an int32_t 7 does
        // not equal the double 7.0.
        EXPECT_EQ(app.Product.Events[0].second, c.Fields) << c.Name;
    }
}

TEST_F(ProxyAnalyticsServiceTest, TheMobileServiceGetsTheSameFieldsAsOneJsonText) {
    app.Proxy->EndCoreSession(EndCoreSessionAnalyticsType::Exit);
    ASSERT_EQ(app.Mobile.Events.size(), 1u);
    EXPECT_EQ(app.Mobile.Events[0].first, "Run end");
    // The value types show in the text too: the integer 75 has no decimal point, while the double
    // energy count is written as 7.0, not 7.
    EXPECT_EQ(app.Mobile.Events[0].second,
              R"({"time stamp":75,"run number":4,"chapter number":2,"end type":"Exit","energy count":7.0})");
}

// Completed levels add up from row to row. After L1 the first open level is L2, chapter 2;
// completing L3 leaves L2 open, so still 2; completing L2 closes the last gap, and the chapter
// stays at the last level, 3.
TEST_F(ProxyAnalyticsServiceTest, TheChapterIsTheFirstLevelNotCompletedAndTheLastOnceAllAre) {
    auto& levels = app.Save().LevelsState.LevelStates;
    const struct {
        const char* Completed;
        int32_t Chapter;
    } cases[] = {{"L1", 2}, {"L3", 2}, {"L2", 3}};
    // L1 is completed by the fixture; each case completes one more.
    levels.GetOrCreateState("L1").IsCompleted = false;
    // With nothing completed the first open level is L1, so the count starts at 1, not 0.
    int32_t expectedFirst = 1;
    app.Proxy->StartCoreSession();
    // Index 2 is the chapter number, after time stamp and run number.
    EXPECT_EQ(app.Product.Events.back().second[2].second, engine::services::EventValue(expectedFirst));
    for (const auto& c : cases) {
        levels.GetOrCreateState(c.Completed).IsCompleted = true;
        app.Proxy->StartCoreSession();
        EXPECT_EQ(app.Product.Events.back().second[2].second, engine::services::EventValue(c.Chapter)) << c.Completed;
    }
}

// The smoothed frame time is scaled: a pause makes it 0, and 1 / 0 is no JSON number.
TEST_F(ProxyAnalyticsServiceTest, AFunnelEventWhilePausedSendsZeroFramesPerSecond) {
    engine::core::Time::SetTimeScale(0);
    // Real time passes in these frames, 1/60 second each, but at scale 0 the scaled time does not
    // move.
    for (int i = 0; i < 10; ++i) engine::core::Time::BeginFrame(1.0f / 60);
    app.Proxy->TimeFunnel(60);
    ASSERT_EQ(app.Mobile.Events.size(), 1u);
    EXPECT_EQ(app.Mobile.Events[0].second, R"({"time stamp":60,"fps":0.0})");

    engine::core::Time::SetTimeScale(1);
    // Steady frames of 0.02 seconds tend towards 1 / 0.02 = 50 frames per second. The frame time
    // is smoothed, so the test asks for a positive finite rate and not for exactly 50.
    for (int i = 0; i < 10; ++i) engine::core::Time::BeginFrame(0.02f);
    app.Proxy->TimeFunnel(120);
    // The get throws if the value is not held as a float, so this line checks the type as well.
    const auto fps = std::get<float>(app.Product.Events.back().second[1].second);
    EXPECT_GT(fps, 0);
    EXPECT_TRUE(std::isfinite(fps));

    // Inputs for which a plain 1 / delta goes wrong or means nothing. 1e-45f is above zero, yet
    // its reciprocal is beyond the largest float and would become infinity, so a test for delta >
    // 0 alone is not enough.
    for (const float delta : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf(""), 1e-45f}) {
        const float result = ProxyAnalyticsService::FramesPerSecond(delta);
        EXPECT_TRUE(std::isfinite(result)) << delta;
    }
}

TEST_F(ProxyAnalyticsServiceTest, AFieldAddedTwiceIsABrokenEvent) {
    auto analyticsEvent = app.Factory->CreateEvent("Custom");
    analyticsEvent.AddRunNumber().AddField("note", "text");
    // Index 1, because the run number was added first. A string literal is a pointer, which can
    // also convert to bool, so the check makes sure it was stored as text.
    EXPECT_EQ(analyticsEvent.Data()[1].second, engine::services::EventValue(string("text"))) << "a literal is a text";
    EXPECT_THROW(analyticsEvent.AddRunNumber(), std::logic_error);
}

TEST_F(ProxyAnalyticsServiceTest, WithoutAnEnergyItemTheCountIsZeroYetStillADouble) {
    // A second app next to the fixture's, with its own directory and a fresh save record. The
    // settings "{}" name neither an energy config nor a levels config.
    AnalyticsTestApp bare(false, "{}");
    bare.Proxy->EndCoreSession(EndCoreSessionAnalyticsType::Win);
    ASSERT_EQ(bare.Product.Events.size(), 1u);
    // The energy count is the last field of "Run end". It must be 0.0 and not the integer 0, so
    // that its type does not depend on the configuration.
    EXPECT_EQ(bare.Product.Events[0].second.back().second, engine::services::EventValue(0.0));
    EXPECT_EQ(bare.Product.Events[0].second[2].second, engine::services::EventValue(int32_t{1})) << "no levels: chapter 1";
}

} // namespace
