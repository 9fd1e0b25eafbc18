/*
 * Checks the rich text an item cell writes into a text element: an icon tag, a separator and a
 * count, optionally coloured by whether the inventory holds enough. The fixture puts a text and a
 * cell on one scene object; tests call Setup to choose the text target and display options, then
 * UpdateView with a needed stack and the inventory. A cell without a text target is covered too.
 */
#include "Inventories/ItemCell.h"

#include "Inventories/InventoryService.h"

#include "game/Common/Save/SaveTestApp.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Inventories::ItemCell;
using Inventories::ItemConfig;
using Inventories::ItemData;

// The scene manager owns the scene, so object, text and cell are plain pointers that stay valid
// only while it lives.
struct ItemCellTest : testing::Test {
    SaveTesting::SaveTestApp app{R"({"AutoSavePeriod": 300})"};
    std::unique_ptr<Inventories::InventoryService> inventory;
    engine::scene::SceneManager scenes;
    engine::scene::SceneObject* object = nullptr;
    engine::ui::Text* text = nullptr;
    ItemCell* cell = nullptr;

    void SetUp() override {
        app.Init->Initialize();
        inventory = std::make_unique<Inventories::InventoryService>(*app.Assets, *app.Provider);
        object = &scenes.CreateScene("Test").CreateObject("PriceCell");
        text = &object->AddComponent<engine::ui::Text>();
        cell = &object->AddComponent<ItemCell>();
    }

    [[nodiscard]] ItemData Stack(const char* id, double count) const {
        std::shared_ptr<const ItemConfig> config;
        EXPECT_TRUE(app.Assets->TryGetItemConfig(id, config));
        return {engine::storage::AssetRef<ItemConfig>(id, config), count};
    }
};

TEST_F(ItemCellTest, ShowsIconAndCountColouredByWhatIsHeld) {
    const std::string icon = "<sprite name=\"coin_icon\">";
    const glm::vec4 green{0, 1, 0, 1};
    const glm::vec4 grey{0.5F, 0.5F, 0.5F, 1};
    struct Case {
        const char* Name;
        bool OverrideColor;
        bool ShowCurrentItemCount;
        double Held;
        double Needed;
        std::string Expected;
    };
    // The colour depends on held against needed, but it wraps whichever number comes first: the
    // needed count alone, or the held count when that is shown as well. Equal counts as enough.
    // The grey channel 0.5 is written as 80 in hex, and 12000 is shortened to 12K.
    const Case cases[] = {
        {"plain: icon, separator, count", false, false, 0, 15000, icon + " x15K"},
        {"plain ignores the held count", false, true, 0, 7, icon + " x7"},
        {"held equal to needed is enough", true, false, 7, 7, icon + " x<color=#00FF00FF>7</color>"},
        {"short of it", true, false, 6, 7, icon + " x<color=#808080FF>7</color>"},
        {"held and needed", true, true, 12000, 7, icon + " x<color=#00FF00FF>12K</color>/7"},
        {"held short and needed", true, true, 2, 7, icon + " x<color=#808080FF>2</color>/7"},
    };
    for (const Case& c : cases) {
        cell->Setup(text, {" x", c.ShowCurrentItemCount, c.OverrideColor, green, grey});
        // Counts carry over between cases, so only the difference is added: going from 12000 held
        // to 2 adds -11998.
        inventory->AddToItem("coin", c.Held - inventory->GetItemCount("coin"));
        cell->UpdateView(Stack("coin", c.Needed), *inventory);
        EXPECT_EQ(text->GetText(), c.Expected) << c.Name;
    }
}

TEST_F(ItemCellTest, DefaultColoursAreWhiteWhenHeldAndRedWhenShort) {
    // Both colours are left out of the options here, so the defaults apply: one gem held covers a
    // need of 1 but not of 2.
    cell->Setup(text, {"", false, true});
    inventory->AddToItem("gem", 1);
    cell->UpdateView(Stack("gem", 1), *inventory);
    EXPECT_EQ(text->GetText(), "<sprite name=\"gem_icon\"><color=#FFFFFFFF>1</color>");
    cell->UpdateView(Stack("gem", 2), *inventory);
    EXPECT_EQ(text->GetText(), "<sprite name=\"gem_icon\"><color=#FF0000FF>2</color>");
}

TEST_F(ItemCellTest, WithoutATextElementNothingIsShownAndTheCellStillHides) {
    cell->Setup(nullptr, {" x", true, true});
    cell->UpdateView(Stack("coin", 3), *inventory);
    // The object still has its Text component, but the cell was given null, so that text must stay
    // empty.
    EXPECT_EQ(text->GetText(), "");
    cell->SafeSetActive(false);
    EXPECT_FALSE(object->IsActiveSelf());
    cell->SafeSetActive(true);
    EXPECT_TRUE(object->IsActiveSelf());
}

} // namespace
