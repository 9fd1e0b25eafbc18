/*
 * Checks the table that maps sprite names to font glyphs or marks them as plain shapes. The first
 * tests cover parsing: the spelling of code points, the errors for bad tables and the empty result
 * when there is no file. The others load the shipped table and compare it with the game's own
 * data, so a new item, figure part or bonus without a glyph fails here. The last one asks the font
 * itself whether it has each glyph the table names.
 */
#include "frontend/SpriteGlyphs.h"

#include "engine/storage/DataError.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using frontend::SpriteGlyphs;

const std::filesystem::path ShippedTable = std::filesystem::path(TB_RESOURCES_DIR) / "Sprites" / SpriteGlyphs::FileName;

TEST(SpriteGlyphs, CodePointsAreReadOnlyInTheirOwnSpelling) {
    struct Case {
        const char* text;
        bool valid;
        char32_t value;
    };
    // The prefix must be a capital U and a plus, while the hex digits may be in either case. Two
    // digits are too few and seven too many. U+110000 lies just past the last Unicode code point,
    // U+10FFFF, and U+D83D is a surrogate, which is no character by itself.
    const Case cases[] = {
        {"U+1FA99", true, 0x1FA99},  {"U+26A1", true, 0x26A1},    {"u+26A1", false, 0},
        {"U+26a1", true, 0x26A1},    {"U+10FFFF", true, 0x10FFFF}, {"U+110000", false, 0},
        {"U+D83D", false, 0},        {"U+12", false, 0},          {"U+1234567", false, 0},
        {"1FA99", false, 0},         {"U+1FG99", false, 0},       {"", false, 0},
    };
    for (const auto& c : cases) {
        char32_t value = 0;
        EXPECT_EQ(frontend::ParseCodePoint(c.text, value), c.valid) << c.text;
        // The output value is checked only after a successful parse; a refused text promises
        // nothing about it.
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(SpriteGlyphs, ABadTableNamesTheFileAndTheKey) {
    const auto file = std::filesystem::temp_directory_path() / "tb-frontend-bad-SpriteGlyphs.json";
    struct Case {
        const char* text;
        const char* key;
    };
    // The second table gives 129689, which is 0x1FA99 as a number: the right code point, yet
    // refused because it isn't a string. A misspelt top-level key is an error too, not ignored.
    // The last two tables have no key to blame, so their text is part of the message instead.
    const Case cases[] = {
        {R"({"Glyphs": {"coin": "U+1FA99", "gem": "diamond"}})", "\"Glyphs.gem\""},
        {R"({"Glyphs": {"coin": 129689}})", "\"Glyphs.coin\""},
        {R"({"Glyphs": ["coin"]})", "\"Glyphs\""},
        {R"({"Shapes": ["panel_frame", 3]})", "\"Shapes[1]\""},
        {R"({"Shapes": "panel_frame"})", "\"Shapes\""},
        {R"({"Glyph": {}})", "\"Glyph\""},
        {R"({"Glyphs": )", "invalid JSON"},
        {R"([])", "expected an object"},
    };
    for (const auto& c : cases) {
        // Opening the file again empties it, and the temporary stream closes it before Load reads
        // it.
        std::ofstream(file) << c.text;
        try {
            (void)SpriteGlyphs::Load(file);
            // Not fatal, so the remaining tables still run and the file is removed at the end.
            ADD_FAILURE() << c.text << " was taken";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.key), std::string::npos) << message;
        }
    }
    std::filesystem::remove(file);
}

// A missing file is a normal case and gives an empty table, unlike a file that exists but is
// malformed, which throws.
TEST(SpriteGlyphs, NoTableMeansNoGlyphs) {
    const auto table = SpriteGlyphs::Load(std::filesystem::temp_directory_path() / "tb-no-such-folder" / "x.json");
    EXPECT_TRUE(table.Glyphs.empty());
    EXPECT_TRUE(table.Shapes.empty());
}

// Every item's pictures (its icon, its inline text sprite, its flying icons) are icons, not shapes.
TEST(SpriteGlyphs, TheShippedTableHasAGlyphForEveryItemPicture) {
    const auto table = SpriteGlyphs::Load(ShippedTable);
    // A set, because several items may share a picture, and each name then needs just one lookup.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TB_RESOURCES_DIR) / "Items")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto item = nlohmann::json::parse(in);
        for (const char* key : {"TextSpriteName", "Sprite"}) {
            // Both keys are optional, as is the list of flying icons below, which falls back to an
            // empty array.
            if (item.contains(key)) names.insert(item[key].get<std::string>());
        }
        for (const auto& sprite : item.value("FlightItemSprites", nlohmann::json::array())) names.insert(sprite.get<std::string>());
    }
    // Without this, an empty folder or renamed keys would let the loop below pass without checking
    // a name.
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) EXPECT_NE(table.Find(name), nullptr) << "item picture \"" << name << "\" has no glyph";
}

// The board's figures draw their parts from the part sprites of every level's board.
TEST(SpriteGlyphs, TheShippedTableHasAGlyphForEveryFigurePart) {
    const auto table = SpriteGlyphs::Load(ShippedTable);
    std::ifstream in(std::filesystem::path(TB_RESOURCES_DIR) / "Quadrels" / "QuadrelConfig.json");
    const auto board = nlohmann::json::parse(in);
    ASSERT_FALSE(board.at("FigurePartSprites").empty());
    for (const auto& sprite : board.at("FigurePartSprites")) {
        EXPECT_NE(table.Find(sprite.get<std::string>()), nullptr) << "part sprite " << sprite << " has no glyph";
    }
    EXPECT_NE(table.Find("part_blue"), nullptr) << "the look of cells filled before any figure";
}

// Every board bonus kind draws its icon over its cell; the level-up chest over the board is a gift.
TEST(SpriteGlyphs, TheShippedTableHasAGlyphForEveryBonusIcon) {
    const auto table = SpriteGlyphs::Load(ShippedTable);
    int kinds = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TB_RESOURCES_DIR) / "Quadrels" / "Bonuses")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Unlike an item's pictures, a bonus icon is required: at() throws when the key is absent
        // and so fails the test.
        const auto sprite = nlohmann::json::parse(in).at("Sprite").get<std::string>();
        EXPECT_NE(table.Find(sprite), nullptr) << entry.path() << ": bonus icon \"" << sprite << "\" has no glyph";
        ++kinds;
    }
    // Guards against a folder with no bonus files, where the loop would check nothing.
    EXPECT_GT(kinds, 0);
    EXPECT_NE(table.Find("gift"), nullptr);
}

TEST(SpriteGlyphs, TheShippedTableNamesOnlyGlyphsTheFontHas) {
    // The font belongs to the machine, so its absence skips the check instead of failing it.
    if (!std::filesystem::exists(TB_GLYPH_FONT)) {
        GTEST_SKIP() << "the glyph font " TB_GLYPH_FONT " is not installed (scripts/setup installs fonts-noto-color-emoji)";
    }
    const auto table = SpriteGlyphs::Load(ShippedTable);
    ASSERT_FALSE(table.Glyphs.empty());
    // SDL_ttf must be initialised before a font is opened.
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(TB_GLYPH_FONT, 109);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const auto& [name, codePoint] : table.Glyphs) {
        EXPECT_NE(TTF_GlyphIsProvided32(font, codePoint), 0) << "\"" << name << "\" names a glyph the font lacks";
        // A name must be in one list only, or it would be unclear whether to draw a glyph or a
        // coloured box.
        EXPECT_FALSE(table.IsShape(name)) << "\"" << name << "\" is both a glyph and a shape";
    }
    // The font must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace
