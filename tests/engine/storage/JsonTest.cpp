/*
 * Checks reading records from JSON and writing them back, including how bad input is reported. A
 * record lists its keys in a Fields template, which the reader and the writer both walk, and tests
 * compare whole records or whole error messages. Errors are expected as a DataError that names the
 * source and the path to the key, such as StartItems[2].Count. Tests read from text under a
 * made-up source name, except those of JsonFileTest, which go through resource files.
 */
#include "engine/storage/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::storage {
namespace {

// Stored as its number, so the one-byte underlying type sets the accepted range of 0 to 255.
enum class Rarity : std::uint8_t { Common, Rare, Epic };

struct Item {
    std::string Id;
    int Count = 1;
    Rarity Kind = Rarity::Common;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Count", Count);
        v("Kind", Kind);
    }
    bool operator==(const Item&) const = default;
};

struct DebugConfig {
    bool IsOftenSave = false;
    float TimeScale = 1.0F;

    template <class V>
    void Fields(V& v) {
        v("IsOftenSave", IsOftenSave);
        v("TimeScale", TimeScale);
    }
    bool operator==(const DebugConfig&) const = default;
};

// Many defaults differ from zero, such as Port 8080, so a field that was kept can be told from one
// that was reset.
struct GameSettings {
    std::string Title = "Untitled";
    std::int8_t Level = 1;
    std::uint16_t Port = 8080;
    std::int64_t Gold = 0;
    double Speed = 1.5;
    DebugConfig Debug;
    std::vector<Item> StartItems;
    // Elements of this vector are proxies and not bool references, so it cannot be read quite like
    // other vectors.
    std::vector<bool> Flags;
    std::map<std::string, int> Prices;
    std::optional<int> Seed;
    glm::vec2 Spawn{1.0F, 2.0F};
    glm::ivec3 Cell{0, 0, 0};
    glm::vec4 Tint{1.0F, 1.0F, 1.0F, 1.0F};

    template <class V>
    void Fields(V& v) {
        v("Title", Title);
        v("Level", Level);
        v("Port", Port);
        v("Gold", Gold);
        v("Speed", Speed);
        // The key differs from the member's name, and it is the key that appears in error paths.
        v("DebugConfig", Debug);
        v("StartItems", StartItems);
        v("Flags", Flags);
        v("Prices", Prices);
        v("Seed", Seed);
        v("Spawn", Spawn);
        v("Cell", Cell);
        v("Tint", Tint);
    }
    bool operator==(const GameSettings&) const = default;
};

GameSettings Read(std::string_view text) {
    GameSettings settings;
    // The last argument only labels errors; no file is opened.
    ReadJsonText(text, settings, "settings.json");
    return settings;
}

TEST(JsonRecord, WriteThenReadGivesEqualValue) {
    GameSettings original;
    original.Title = "Duel \"night\"";
    // Edge values of the narrow types, and a Gold amount that needs more than 32 bits, would show
    // up a truncated integer.
    original.Level = -128;
    original.Port = 65535;
    original.Gold = -9'000'000'000'000LL;
    original.Speed = 0.25;
    original.Debug = {true, 0.1F};
    original.StartItems = {{"sword", 1, Rarity::Epic}, {"potion", 3, Rarity::Rare}};
    original.Flags = {true, false, true};
    original.Prices = {{"gem", 50}, {"key", 5}};
    original.Seed = 42;
    original.Spawn = {-3.5F, 4.0F};
    original.Cell = {1, -2, 3};
    original.Tint = {0.5F, 0.25F, 0.0F, 1.0F};

    const std::string text = ToJsonText(original);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Equality is exact, so 0.1F has to survive being written as text and read back.
    EXPECT_EQ(Read(text), original);
}

TEST(JsonRecord, WritesReadableShapes) {
    GameSettings settings;
    settings.Debug.TimeScale = 0.1F;
    settings.StartItems = {{"sword", 2, Rarity::Rare}};
    const auto j = WriteJson(settings);

    EXPECT_EQ(j["DebugConfig"]["TimeScale"].dump(), "0.1"); // not the float's long binary expansion
    EXPECT_EQ(j["StartItems"][0]["Kind"], 1);
    EXPECT_EQ(j["Spawn"], nlohmann::json::parse(R"({"x": 1.0, "y": 2.0})"));
    EXPECT_EQ(j["Cell"], nlohmann::json::parse(R"({"x": 0, "y": 0, "z": 0})"));
    EXPECT_EQ(j["Tint"], nlohmann::json::parse(R"({"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0})"));
    EXPECT_TRUE(j["Seed"].is_null());
}

TEST(JsonRecord, MissingKeysKeepConstructorValues) {
    // An empty or partial object is no reset: TimeScale stays 1 and Spawn becomes (5, 2).
    const auto settings = Read(R"({"Title": "Arena", "DebugConfig": {}, "Spawn": {"x": 5}})");

    GameSettings expected;
    expected.Title = "Arena";
    expected.Spawn.x = 5.0F; // y keeps 2
    EXPECT_EQ(settings, expected);
}

TEST(JsonRecord, UnknownKeysAreIgnored) {
    const auto settings = Read(R"({"Removed": [1, 2], "DebugConfig": {"Old": "x", "IsOftenSave": true},
                                   "Tint": {"r": 0.5, "w": 9}})");
    EXPECT_TRUE(settings.Debug.IsOftenSave);
    // This vector's keys are r, g, b and a, so w is unknown and the last component stays 1.
    EXPECT_EQ(settings.Tint, glm::vec4(0.5F, 1.0F, 1.0F, 1.0F));
}

TEST(JsonRecord, PresentContainersReplaceConstructorContents) {
    GameSettings settings;
    settings.StartItems = {{"old", 1, Rarity::Common}};
    settings.Prices = {{"old", 1}};
    settings.Seed = 7;
    // The old contents are replaced and not merged. The new item names no Count and gets 1 from
    // Item's own default, and null empties the optional.
    ReadJsonText(R"({"StartItems": [{"Id": "new"}], "Prices": {"gem": 2}, "Seed": null})", settings, "s.json");

    EXPECT_EQ(settings.StartItems, (std::vector<Item>{{"new", 1, Rarity::Common}}));
    EXPECT_EQ(settings.Prices, (std::map<std::string, int>{{"gem", 2}}));
    EXPECT_FALSE(settings.Seed.has_value());
}

TEST(JsonRecord, AcceptsIntegerEdgesAndWholeFloats) {
    // A number written with a point or exponent counts as an integer when it is whole: 3.0 gives 3
    // and -1e2 gives -100.
    const auto settings = Read(R"({"Level": 127, "Port": 0, "Gold": -9223372036854775808,
                                   "StartItems": [{"Count": 3.0}], "Speed": 2, "Cell": {"x": -1e2}})");
    EXPECT_EQ(settings.Level, 127);
    EXPECT_EQ(settings.Port, 0);
    EXPECT_EQ(settings.Gold, INT64_MIN);
    EXPECT_EQ(settings.StartItems.at(0).Count, 3);
    EXPECT_EQ(settings.Speed, 2.0);
    EXPECT_EQ(settings.Cell.x, -100);
}

TEST(JsonRecord, BadValuesNameFileAndKeyPath) {
    struct Case {
        std::string Json;
        std::string Message;
    };
    // Forty zeros with their commas and brackets make 81 characters, beyond the 60 that a message
    // quotes.
    const std::string longArray = nlohmann::json(std::vector<int>(40, 0)).dump();
    // The Gold value is one past the largest signed 64-bit integer, so a plain cast would turn it
    // negative. The 1e300 fits a double but not the float field. The case with an array at the top
    // has no key to name, so its message goes straight from the source to the problem.
    const Case cases[] = {
        {R"({"DebugConfig": {"IsOftenSave": "yes"}})",
         R"(settings.json: key "DebugConfig.IsOftenSave": expected a bool, got "yes")"},
        {R"({"StartItems": [{}, {}, {"Count": "many"}]})",
         R"(settings.json: key "StartItems[2].Count": expected an integer, got "many")"},
        {R"({"StartItems": [{"Kind": 256}]})",
         R"(settings.json: key "StartItems[0].Kind": expected an integer in [0, 255], got 256)"},
        {R"({"Level": 128})", R"(settings.json: key "Level": expected an integer in [-128, 127], got 128)"},
        {R"({"Port": -1})", R"(settings.json: key "Port": expected an integer in [0, 65535], got -1)"},
        {R"({"Gold": 9223372036854775808})",
         R"(settings.json: key "Gold": expected an integer in [-9223372036854775808, 9223372036854775807], got 9223372036854775808)"},
        {R"({"Level": 2.5})", R"(settings.json: key "Level": expected an integer, got 2.5)"},
        {R"({"Level": true})", R"(settings.json: key "Level": expected an integer, got true)"},
        {R"({"Title": 5})", R"(settings.json: key "Title": expected a string, got 5)"},
        {R"({"Speed": "fast"})", R"(settings.json: key "Speed": expected a number, got "fast")"},
        {R"({"DebugConfig": {"TimeScale": 1e300}})",
         R"(settings.json: key "DebugConfig.TimeScale": expected a number in float range, got 1e+300)"},
        {R"({"StartItems": {}})", R"(settings.json: key "StartItems": expected an array, got {})"},
        {R"({"Flags": [true, 1]})", R"(settings.json: key "Flags[1]": expected a bool, got 1)"},
        {R"({"Prices": {"gem": null}})", R"(settings.json: key "Prices.gem": expected an integer, got null)"},
        {R"({"Seed": "x"})", R"(settings.json: key "Seed": expected an integer, got "x")"},
        {R"({"Spawn": [1, 2]})", R"(settings.json: key "Spawn": expected an object, got [1,2])"},
        {R"({"Tint": {"a": "opaque"}})", R"(settings.json: key "Tint.a": expected a number, got "opaque")"},
        {R"({"DebugConfig": 1})", R"(settings.json: key "DebugConfig": expected an object, got 1)"},
        {R"([])", R"(settings.json: expected an object, got [])"},
        {R"({"Title": )" + longArray + "}",
         R"(settings.json: key "Title": expected a string, got )" + longArray.substr(0, 60) + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        try {
            Read(c.Json);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), c.Message);
        }
    }
}

TEST(JsonRecord, ErrorLeavesContextAtTopLevel) {
    ReadContext ctx("settings.json");
    GameSettings settings;
    EXPECT_THROW(ReadJsonText(R"({"StartItems": [{"Count": "x"}]})", settings, ctx), DataError);
    // The error is thrown deep inside StartItems; if the path were not unwound, later messages
    // from this context would carry a stale prefix.
    EXPECT_EQ(ctx.KeyPath(), "");
    EXPECT_NO_THROW(ReadJsonText(R"({"Level": 4})", settings, ctx));
    EXPECT_EQ(settings.Level, 4);
}

TEST(JsonRecord, InvalidTextNamesFile) {
    try {
        Read(R"({"Title": )");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        // A search limited to position 0 tests for a prefix; the wording after it is left open.
        EXPECT_EQ(std::string(e.what()).rfind("settings.json: invalid JSON: ", 0), 0U) << e.what();
    }
}

class JsonFileTest : public ::testing::Test {
protected:
    // The folder comes from a macro set by the build. Resources are asked for by name without the
    // .json ending, which the messages below include.
    Resources _resources{std::filesystem::path(TB_TEST_DATA_DIR) / "storage" / "resources"};
};

TEST_F(JsonFileTest, ReadsShippedFile) {
    const auto settings = ReadJsonFile<GameSettings>(_resources, "GameSettings");
    EXPECT_EQ(settings.Title, "Tile Battles");
    EXPECT_EQ(settings.Level, 3);
    EXPECT_TRUE(settings.Debug.IsOftenSave);
    EXPECT_EQ(settings.StartItems, (std::vector<Item>{{"sword", 1, Rarity::Common}, {"potion", 3, Rarity::Common}}));
    EXPECT_EQ(settings.Port, 8080);
}

TEST_F(JsonFileTest, ErrorsNameTheFilePath) {
    // Gives forward slashes on each platform, to match the path in the messages.
    const std::string root = _resources.Root().generic_string();
    struct Case {
        const char* Name;
        std::string Message;
    };
    const Case cases[] = {
        {"BadSettings", root + R"(/BadSettings.json: key "DebugConfig.IsOftenSave": expected a bool, got "yes")"},
        {"Missing", root + "/Missing.json: file not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            (void)ReadJsonFile<GameSettings>(_resources, c.Name);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), c.Message);
        }
    }
}

} // namespace
} // namespace engine::storage

namespace {

struct NumberRecord {
    double Value = 0;
    template <class V>
    void Fields(V& v) {
        v("Value", Value);
    }
};

TEST(JsonText, NumbersTooLargeForADoubleAreBadData) {
    NumberRecord record;
    // 1e999 is past the largest double, about 1.8e308. The JSON library reports this as a range
    // error and not as a parse error, so catching parse errors alone would let it through.
    EXPECT_THROW(engine::storage::ReadJsonText("{\"Value\": 1e999}", record, "big.json"), engine::storage::DataError);
}

} // namespace

namespace {

struct WarnedRecord {
    int Level = 0;
    struct Inner {
        bool On = false;
        template <class V>
        void Fields(V& v) {
            v("On", On);
        }
    } Debug;
    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Debug", Debug);
    }
};

TEST(JsonRecord, KeyNoFieldReadsGetsOneWarningNamingFileAndKey) {
    // Has to exist before the read to catch its warnings.
    engine::core::RecordingLog log;
    WarnedRecord record;
    // Two keys match nothing, Levell at the top and Of inside Debug; the fields beside them are
    // still filled.
    engine::storage::ReadJsonText(R"({"Levell": 3, "Level": 2, "Debug": {"On": true, "Of": 1}})", record,
                                  "GameSettings.json");
    EXPECT_EQ(record.Level, 2);
    EXPECT_TRUE(record.Debug.On);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning, R"(GameSettings.json: key "Levell": no field reads this key)"));
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning, R"(GameSettings.json: key "Debug.Of": no field reads this key)"));
}

TEST(JsonRecord, NestingDeeperThanTheLimitIsRefusedWithAShortMessage) {
    struct Case {
        std::string Text;
        bool Refused;
    };
    // An object around 511 arrays is 512 deep and passes the depth check, while 513 arrays do not.
    // The two cases that pass still fail, as neither an array nor a string is an integer, so each
    // case ends in the catch block.
    const Case cases[] = {
        {R"({"Level": )" + std::string(100000, '[') + std::string(100000, ']') + "}", true},
        {std::string(513, '[') + std::string(513, ']'), true},
        {R"({"Level": )" + std::string(511, '[') + std::string(511, ']') + "}", false},
        // Brackets inside strings are text, not nesting.
        {R"({"Level": ")" + std::string(1000, '[') + R"(\""})", false},
    };
    for (const auto& c : cases) {
        // The length labels the case, since the text itself can run to over 200000 characters.
        SCOPED_TRACE(c.Text.size());
        WarnedRecord record;
        try {
            engine::storage::ReadJsonText(c.Text, record, "deep.json");
            ADD_FAILURE() << "no error";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            // Holds for the accepted depths too, where the offending value is over 1000 characters
            // long and has to be cut.
            EXPECT_LT(message.size(), 200U);
            EXPECT_EQ(message.find("nesting deeper than 512") != std::string::npos, c.Refused) << message.substr(0, 200);
        }
    }
}

} // namespace
