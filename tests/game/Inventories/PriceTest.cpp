/*
 * Checks how item stacks and whole prices are turned into rich text, with counts shortened and
 * coloured by what the inventory holds. The fixture sets two price colours and stocks 12345 coins
 * and 2 gems, and the expected strings follow from those numbers. One form uses fixed colour
 * words, the other takes its colours from the settings.
 */
#include "Inventories/Price.h"

#include "Inventories/InventoryService.h"

#include "game/Common/Save/SaveTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Inventories::InventoryService;
using Inventories::ItemConfig;
using Inventories::ItemData;
using Inventories::Price;
using SaveTesting::SaveTestApp;

struct PriceTest : testing::Test {
    // The colours differ from plain white and red, so a formatter that ignored the settings would
    // be noticed.
    SaveTestApp app{R"({"EnoughItemsPriceColor": {"r": 0, "g": 1, "b": 0, "a": 1},
                        "NotEnoughItemsPriceColor": {"r": 1, "g": 0.5, "b": 0, "a": 0.5}})"};
    std::unique_ptr<InventoryService> inventory;

    void SetUp() override {
        app.Init->Initialize();
        inventory = std::make_unique<InventoryService>(*app.Assets, *app.Provider);
        inventory->AddToItem("coin", 12345);
        inventory->AddToItem("gem", 2);
    }

    [[nodiscard]] ItemData Stack(const char* id, double count) const {
        std::shared_ptr<const ItemConfig> config;
        EXPECT_TRUE(app.Assets->TryGetItemConfig(id, config));
        return ItemData(engine::storage::AssetRef<ItemConfig>(id, config), count);
    }
};

TEST_F(PriceTest, IconTagsAndCountTextsFollowTheItem) {
    const ItemData coins = Stack("coin", 15000);
    EXPECT_EQ(coins.Config->GetIconString(), "<sprite name=\"coin_icon\">");
    EXPECT_EQ(coins.ToStringWithIcon(" x", false), "<sprite name=\"coin_icon\"> x15K");
    // The last argument puts the icon after the count, and 12.7 is cut down to 12, not rounded to
    // 13.
    EXPECT_EQ(ItemData::ToStringWithIcon(*coins.Config, 12.7, "", true), "12<sprite name=\"coin_icon\">");
}

TEST_F(PriceTest, ShortFormIsWhiteWhenHeldAndRedWhenNot) {
    struct Case {
        const char* Name;
        std::vector<ItemData> Stacks;
        std::string Text;
    };
    // Stacks are joined by a single space and each is judged alone: the coins are exactly covered
    // and stay white although the 3 gems are short. An empty price gives an empty string.
    const Case cases[] = {
        {"empty", {}, ""},
        {"affordable then short",
         {Stack("coin", 12345), Stack("gem", 3)},
         "<color=white><sprite name=\"coin_icon\">12.3K</color> "
         "<color=red><sprite name=\"gem_icon\">3</color>"},
        // The words stay whatever the configured price colours are.
        {"exactly held", {Stack("gem", 2)}, "<color=white><sprite name=\"gem_icon\">2</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Price(c.Stacks).ToStringWithColor(*inventory), c.Text);
    }
}

TEST_F(PriceTest, HeldOverNeededUsesTheConfiguredColoursAndThePlainNeededNumber) {
    const Price price({Stack("coin", 20000), Stack("gem", 1.5)});
    // 12345 coins against 20000 is short, so the held 12.3K takes the configured colour 1, 0.5, 0,
    // 0.5, written FF800080. Two gems cover 1.5 and turn green. The needed number is printed
    // unshortened, 20000 and not 20K, and keeps its fraction.
    EXPECT_EQ(price.ToStringWithCurrentValueAndColor(*inventory, app.Assets->Settings()),
              "<sprite name=\"coin_icon\"><color=#FF800080>12.3K</color>/20000 "
              "<sprite name=\"gem_icon\"><color=#00FF00FF>2</color>/1.5");
}

} // namespace
