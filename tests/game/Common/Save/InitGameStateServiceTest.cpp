/*
 * Puts the start-up load of a saved game through real preference files and checks the live record,
 * the log and the store afterwards. The tests work over a SaveTestApp: text goes under the save
 * key, the init service is initialized, and the result is read through the state provider. The
 * tests that also write go on to SaveGameState() and look at the store again, sometimes through a
 * second store opened on the same file. Text has to be stored before the service starts, because
 * the start is what turns it into the record.
 */
#include "Common/Save/InitGameStateService.h"

#include "game/Common/Save/SaveTestApp.h"

#include "Common/Times/DayChangeService.h"
#include "Inventories/InventoryService.h"
#include "Lobbies/Chests/ChestDayChangeService.h"
#include "Lobbies/Energies/EnergyDayChangeService.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

using Common::Save::GameState;
using Common::Save::InitGameStateService;
using Common::Save::SaveService;
using engine::core::LogLevel;
using engine::core::RecordingLog;
using SaveTesting::SaveTestApp;

// Looked for inside the logged error, so it has to stay in step with the message logged for a
// newer record.
constexpr const char* NewerVersionError = "Need realize Updater to new version";

struct LoadCase {
    const char* Name;
    // Empty leaves the key out of the store altogether. That is a normal first start without an
    // error, unlike a text that cannot be read.
    std::optional<std::string> Stored;
    // Version of the live record after loading: stored versions 0 and -3 come out as 1, while 2
    // stays 2.
    int Version;
    const char* ErrorPart; // null: nothing is logged as an error
    // Looks at the fields that matter to one case, after the version and the errors have been
    // checked.
    std::function<void(const GameState&)> Check;
};

TEST(InitGameStateService, LoadsTheStoredRecordOrStartsANewOne) {
    const LoadCase cases[] = {
        {"no key", std::nullopt, 1, nullptr,
         [](const GameState& s) {
             EXPECT_EQ(s, GameState{});
             // The day must stay empty here: the day service takes an empty day as a first start
             // and fills in today without an event.
             EXPECT_FALSE(s.GeneralState.LastSaveDay.has_value());
         }},
        {"a record missing parts", R"({"GeneralState":{"CurrentSaveVersion":1,"AudioOff":true}})", 1, nullptr,
         [](const GameState& s) {
             EXPECT_TRUE(s.GeneralState.AudioOff);
             // Parts that the text leaves out hold their defaults, here no chests and -1 as the
             // user id.
             EXPECT_TRUE(s.ChestStates.IsEmpty());
             EXPECT_EQ(s.UserWidgetState.UserID, -1);
         }},
        {"extra keys", R"({"Pets":{"Cat":1},"ChestStates":{"States":{"c":{"OpenCount":4,"Gems":1}}}})", 1, nullptr,
         [](const GameState& s) { EXPECT_EQ(s.ChestStates.FindState("c")->OpenCount, 4); }},
        {"version 0", R"({"GeneralState":{"CurrentSaveVersion":0,"MusicOff":true}})", 1, nullptr,
         [](const GameState& s) { EXPECT_TRUE(s.GeneralState.MusicOff); }},
        {"negative version", R"({"GeneralState":{"CurrentSaveVersion":-3}})", 1, nullptr, [](const GameState&) {}},
        {"newer version", R"({"GeneralState":{"CurrentSaveVersion":2,"SoundsOff":true},"Pets":{}})", 2,
         NewerVersionError, [](const GameState& s) { EXPECT_TRUE(s.GeneralState.SoundsOff); }},
        {"unreadable text", "{\"GeneralState\": {\"CurrentSaveVer", 1, "cannot be read",
         [](const GameState& s) { EXPECT_EQ(s, GameState{}); }},
        {"a value of the wrong kind", R"({"GeneralState":{"AudioOff":"yes"}})", 1, "GeneralState.AudioOff",
         [](const GameState& s) { EXPECT_FALSE(s.GeneralState.AudioOff); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveTestApp app;
        if (c.Stored) app.Preferences().SetString(SaveService::GameStateSaveKey, *c.Stored);
        // Made once the application is up, so that the counts below cover Initialize() alone.
        RecordingLog log;
        app.Init->Initialize();
        const GameState& state = app.Provider->State();
        EXPECT_EQ(state.GeneralState.CurrentSaveVersion, c.Version);
        if (c.ErrorPart == nullptr) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        } else {
            // One bad record gives exactly one error. The case with "yes" for AudioOff names that
            // value once and still ends with a usable record at version 1.
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.ErrorPart));
        }
        c.Check(state);
        // Nothing is written at start: the stored text stays as it was.
        EXPECT_EQ(app.Preferences().HasKey(SaveService::GameStateSaveKey), c.Stored.has_value());
        if (c.Stored) {
            // Holds for raised versions too: a record stored as version 0 is 1 in memory while its
            // text still says 0, until something saves.
            EXPECT_EQ(app.Preferences().GetString(SaveService::GameStateSaveKey), *c.Stored);
        }
    }
}

TEST(InitGameStateService, ExtraKeysOfACurrentRecordGoWithTheNextWriteButANewerRecordKeepsThem) {
    struct Case {
        const char* Stored;
        // Whether both unknown keys, "Pets" at the top and "Region" inside GeneralState, are still
        // there after the write.
        bool Kept;
    };
    // Version 0 is raised to 1 and then written like a current record, so it loses the extra keys
    // as well. Version 2 is above what this code knows, and dropping its keys would lose data that
    // a newer program stored.
    const Case cases[] = {
        {R"({"GeneralState":{"CurrentSaveVersion":1,"Region":"eu"},"Pets":{"Cat":1}})", false},
        {R"({"GeneralState":{"CurrentSaveVersion":0,"Region":"eu"},"Pets":{"Cat":1}})", false},
        {R"({"GeneralState":{"CurrentSaveVersion":2,"Region":"eu"},"Pets":{"Cat":1}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        SaveTestApp app;
        app.Preferences().SetString(SaveService::GameStateSaveKey, c.Stored);
        RecordingLog log;
        app.Init->Initialize();
        // A changed field shows that the write holds the live record, with the kept keys added to
        // it, and is not the old text copied back.
        app.Provider->State().GeneralState.AdsDisabled = true;
        app.Save->SaveGameState();
        const auto written = nlohmann::json::parse(app.Preferences().GetString(SaveService::GameStateSaveKey));
        EXPECT_TRUE(written["GeneralState"]["AdsDisabled"].get<bool>());
        EXPECT_EQ(written.contains("Pets"), c.Kept);
        EXPECT_EQ(written["GeneralState"].contains("Region"), c.Kept);
        // The live-record dump of the script command agrees with what was written.
        EXPECT_EQ(nlohmann::json::parse(app.Save->SerializeGameState()), written);
    }
}

TEST(InitGameStateService, UnreadableRecordsAreKeptAsideAndNeverOverwritten) {
    SaveTestApp app;
    const std::string first = "not a record";
    app.Preferences().SetString(SaveService::GameStateSaveKey, first);
    {
        RecordingLog log;
        app.Init->Initialize();
    }
    EXPECT_EQ(app.Preferences().GetString(InitGameStateService::UnreadableSaveKey), first);
    // The copy aside is on disk before anything else is written.
    {
        // A second store on the same file sees only what has been flushed, so a copy that was
        // merely in memory would fail here.
        engine::storage::PreferenceStore reopened(app.Preferences().File());
        EXPECT_EQ(reopened.GetString(InitGameStateService::UnreadableSaveKey), first);
    }
    app.Save->SaveGameState();
    // The save replaces the bad text under the main key, which is why the copy has to be taken
    // during loading.
    EXPECT_TRUE(nlohmann::json::parse(app.Preferences().GetString(SaveService::GameStateSaveKey)).is_object());

    // A later unreadable record goes beside the first; the same text again adds nothing.
    for (const char* text : {"[broken", "[broken"}) {
        // On the first pass the plain key already holds "not a record", so "[broken" goes under
        // the key ending in _2. On the second pass the same text is found there, and no _3
        // appears.
        app.Preferences().SetString(SaveService::GameStateSaveKey, text);
        app.MakeServices();
        RecordingLog log;
        app.Init->Initialize();
        // The error comes at each start with a bad record, even when its copy has already been
        // kept.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(app.Preferences().GetString(InitGameStateService::UnreadableSaveKey), first);
    EXPECT_EQ(app.Preferences().GetString(std::string(InitGameStateService::UnreadableSaveKey) + "_2"), "[broken");
    EXPECT_FALSE(app.Preferences().HasKey(std::string(InitGameStateService::UnreadableSaveKey) + "_3"));
}

TEST(InitGameStateService, WriteStoresFlushesAndLogsTheRecordType) {
    SaveTestApp app;
    app.Init->Initialize();
    // 42 differs from the default of -1, so finding it in the file cannot come from a fresh
    // record.
    app.Provider->State().UserWidgetState.UserID = 42;
    RecordingLog log(true);
    app.Save->SaveGameState();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Save Common::Save::GameState by path = game_state_save"));
    // The test itself never flushes, so the value can be in the file only if SaveGameState() did
    // it.
    engine::storage::PreferenceStore reopened(app.Preferences().File());
    const auto stored = nlohmann::json::parse(reopened.GetString(SaveService::GameStateSaveKey));
    EXPECT_EQ(stored["UserWidgetState"]["UserID"], 42);

    // A restart reads the written record back.
    app.MakeServices();
    app.Init->Initialize();
    EXPECT_EQ(app.Provider->State().UserWidgetState.UserID, 42);
}

TEST(InitGameStateService, BoundInTheProjectOrderTheRecordExistsBeforeTheServicesThatReadIt) {
    SaveTestApp app;
    // The container builds its own set of services over the same application. With the fixture's
    // set still alive, two sets would share one save.
    app.DropServices();
    // 0 is the first day of 1970, which is a stored day and not an empty one. The first tick
    // therefore sees a later day and has to bring the 2 opens back to 0.
    app.Preferences().SetString(SaveService::GameStateSaveKey,
                                R"({"GeneralState":{"LastSaveDay":0},"ChestStates":{"States":{"c":{"RvOpenCountPerDay":2}}}})");
    engine::di::Container container;
    container.BindInstance(*app.App);
    container.BindInstance(app.App->Preferences());
    container.BindInstance(app.App->Scenes());
    container.BindInstance(app.App->GetResources());
    // The project's places 1-4, the asset provider, then 28-31.
    container.Bind<Common::Save::GameStateProvider>();
    // The order of these bindings is what the test is about: the record must be loaded before the
    // day and inventory services start, as they read it. Moving this one below them would break
    // that.
    container.BindInterfacesAndSelf<InitGameStateService>();
    container.Bind<SaveService>();
    container.Bind<Common::Save::SaveUpdaterService>();
    container.Bind<Infrastructure::AssetProvider>();
    container.BindInterfacesAndSelf<Common::Times::DayChangeService>();
    container.BindInterfacesAndSelf<Lobbies::Chests::ChestDayChangeService>();
    container.BindInterfacesAndSelf<Lobbies::Energies::EnergyDayChangeService>();
    container.BindInterfacesAndSelf<Inventories::InventoryService>();
    container.Start();
    const auto& state = container.Resolve<Common::Save::GameStateProvider>().State();
    // The stored record has no inventory, so the 5 coins are the start stack from the default
    // settings, handed out by the time Start() returns.
    EXPECT_EQ(container.Resolve<Inventories::InventoryService>().GetItemCount("coin"), 5);
    container.Tick();
    // The stored day is long past: the first tick gave the chests their daily opens back.
    EXPECT_EQ(state.ChestStates.FindState("c")->RvOpenCountPerDay, 0);
    // Shows that the service was really running; otherwise the silence after Dispose() would prove
    // nothing.
    ASSERT_NE(container.Resolve<InitGameStateService>().AutoSave(), nullptr);
    container.Dispose();
    RecordingLog log;
    // The application outlives the container, so a pause notice can still arrive. Dispose() must
    // have cut the service off from it, or the pause would save through services that have ended.
    app.App->SendNotice(engine::app::AppNotice::Paused);
    EXPECT_FALSE(log.Contains(LogLevel::Message, "Save Common::Save::GameState"));
}

} // namespace

namespace {

TEST(InitGameStateService, RecordsThatCannotBeReadAreKeptAsideWithTheirCause) {
    struct Case {
        const char* Name;
        // Has to leave its value in the store's file and not just in memory, because the loop
        // reopens the store from there.
        std::function<void(engine::storage::PreferenceStore&)> Store;
        // Text is kept exactly as it was stored, while a JSON object is kept as its compact text.
        std::string KeptAside;
        const char* Cause;
    };
    // 100000 open brackets against a limit of 512. A reader that called itself for each level
    // could run out of stack on such a text.
    const std::string deep = R"({"Pets":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const Case cases[] = {
        {"a JSON object instead of the text",
         [](auto& p) {
             p.SetString(SaveService::GameStateSaveKey, "");
             // The store can only be given a non-text value through its file.
             std::ofstream(p.File()) << R"({"game_state_save": {"GeneralState": {"AudioOff": true}}})";
         },
         R"({"GeneralState":{"AudioOff":true}})", "holds a JSON object instead of the record's text"},
        {"nesting deeper than the limit",
         [&](auto& p) {
             p.SetString(SaveService::GameStateSaveKey, deep);
             ASSERT_TRUE(p.Flush());
         },
         deep, "nesting deeper than 512"},
        {"one value of the wrong kind",
         [](auto& p) {
             // MusicOff can be read here, yet the whole text is kept aside: the next write
             // replaces the stored record, and the odd value would be gone with it.
             p.SetString(SaveService::GameStateSaveKey, R"({"GeneralState":{"AudioOff":1,"MusicOff":true}})");
             ASSERT_TRUE(p.Flush());
         },
         R"({"GeneralState":{"AudioOff":1,"MusicOff":true}})", "GeneralState.AudioOff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveTestApp app;
        c.Store(app.Preferences());
        // Reopen, so what the file holds is what the service sees.
        app.Preferences() = engine::storage::PreferenceStore(app.Preferences().File());
        RecordingLog log;
        app.Init->Initialize();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.Cause));
        // Compared, not printed: the deep text would flood the output.
        EXPECT_TRUE(app.Preferences().GetString(InitGameStateService::UnreadableSaveKey) == c.KeptAside);
        // Kept through the next write.
        ASSERT_TRUE(app.Save->SaveGameState());
        const engine::storage::PreferenceStore reopened(app.Preferences().File());
        EXPECT_TRUE(reopened.GetString(InitGameStateService::UnreadableSaveKey) == c.KeptAside);
    }
}

} // namespace
