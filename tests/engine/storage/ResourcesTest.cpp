/*
 * Reads JSON assets from a fixed data folder through Resources, both singly by name and as a whole
 * folder. Names are relative to the root and carry no ".json". An absent asset or folder gives an
 * empty result, while a malformed file or a name that escapes the root throws.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/DataError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::storage {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    std::filesystem::path _root = std::filesystem::path(TB_TEST_DATA_DIR) / "storage" / "resources";
    // Must stay below _root: members are initialised in declaration order, and this one is built
    // from it.
    Resources _resources{_root};
};

TEST_F(ResourcesTest, LoadAllJsonTakesDirectFilesInByteOrder) {
    const auto assets = _resources.LoadAllJson("levels");

    std::vector<std::string> names;
    for (const auto& asset : assets) {
        names.push_back(asset.Name);
        EXPECT_EQ(asset.Json["Name"], asset.Name); // each asset carries its own file's content
        EXPECT_EQ(asset.Path, (_root / "levels" / (asset.Name + ".json")).generic_string());
    }
    // Upper case sorts before lower case; readme.txt and nested/ are not assets of this folder.
    EXPECT_EQ(names, (std::vector<std::string>{"Cave", "Forest", "Zeta", "cave_2"}));
}

TEST_F(ResourcesTest, LoadAllJsonOfMissingFolderIsEmpty) {
    EXPECT_TRUE(_resources.LoadAllJson("no_such_folder").empty());
}

TEST_F(ResourcesTest, LoadJsonReadsPresentAndReportsAbsent) {
    const auto settings = _resources.LoadJson("GameSettings");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ((*settings)["Title"], "Tile Battles");
    // A nested file can be loaded by its path, even though LoadAllJson does not descend into
    // subfolders.
    EXPECT_TRUE(_resources.LoadJson("levels/nested/Deep").has_value());
    EXPECT_FALSE(_resources.LoadJson("Missing").has_value());
    EXPECT_EQ(_resources.Root(), _root);
}

TEST_F(ResourcesTest, ParseErrorNamesTheFile) {
    try {
        (void)_resources.LoadJson("Broken");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        const std::string prefix = (_root / "Broken.json").generic_string() + ": invalid JSON";
        // rfind with position 0 tests for a prefix, so the parser's own detail after it may vary.
        EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0U) << e.what();
    }
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheRoot) {
    // The second name shows that ".." is refused inside a path too: it goes down one level and up
    // two. Backslashes and the empty name are refused as well.
    const char* names[] = {"../x", "levels/../../x", "..", "/etc/passwd", "levels\\Cave", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)_resources.LoadJson(name), std::invalid_argument);
    }
    EXPECT_THROW((void)_resources.LoadAllJson("../storage"), std::invalid_argument);
    EXPECT_THROW((void)_resources.LoadAllJson("/tmp"), std::invalid_argument);
    EXPECT_NO_THROW((void)_resources.LoadJson("levels/Cave"));
}

} // namespace
} // namespace engine::storage
