/*
 * Checks the texts, parent and lifetime of tooltip cells, and that requests are dropped when the
 * template or the config is absent. The fixture registers the cell template on its own scene's
 * host, and Step advances the scene and then the tweens that end the tooltips.
 */
#include "UI/Tooltips/TooltipsHudService.h"

#include "Infrastructure/AssetProvider.h"
#include "Inventories/ItemConfig.h"
#include "UI/Tooltips/TooltipCell.h"

#include "game/UI/UITestScene.h"

#include "engine/core/Time.h"
#include "engine/scene/Handle.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using ::UI::Tooltips::TooltipCell;

struct TooltipsHudServiceTest : testing::Test {
    testing_ui::UITestScene ui;
    engine::tween::TweenManager tweens;
    engine::storage::Resources resources{std::string(TB_TEST_DATA_DIR) + "/game/assets"};
    Infrastructure::AssetProvider assets{resources};
    ::UI::Tooltips::TooltipsHudService service{ui.Service(), assets};

    void SetUp() override { ::UI::Tooltips::RegisterTooltipCell(*ui.uiMain, tweens); }

    void Step() {
        // The scene step begins the frame and so sets the deltas read below; ticking the tweens
        // first would feed them the previous frame's time.
        ui.Step();
        tweens.Tick(engine::core::Time::DeltaTime(), engine::core::Time::UnscaledDeltaTime());
    }
    static std::string TextOf(const TooltipCell& cell) { return cell.GetText()->GetPlainText(); }
};

TEST_F(TooltipsHudServiceTest, NotEnoughItemNamesTheItemByTheDefaultFormat) {
    Inventories::ItemConfig gold;
    gold.Title = "Gold";
    service.ShowNotEnoughItem(&gold);
    // A null item is dropped without a cell, which is why three requests leave two cells.
    service.ShowNotEnoughItem(nullptr);
    service.ShowAdsNotReady();
    ASSERT_EQ(service.Cells().size(), 2U);
    EXPECT_EQ(TextOf(*service.Cells()[0]), "Need more Gold");
    EXPECT_EQ(TextOf(*service.Cells()[1]), "Ads not ready");
    EXPECT_EQ(service.Cells()[0]->GetTransform().GetParent(), ui.uiMain->TooltipsHolder());
}

TEST_F(TooltipsHudServiceTest, TooltipsOfOneFrameLiveSideBySideUntilTheirAnimationsEnd) {
    service.ShowTooltip("first");
    service.ShowTooltip("second");
    ASSERT_EQ(service.Cells().size(), 2U);
    // Handles are used because the cells are destroyed during the test; a handle then tests false
    // where a plain pointer would dangle.
    const engine::scene::Handle<TooltipCell> first(service.Cells()[0]);
    const engine::scene::Handle<TooltipCell> second(service.Cells()[1]);
    // At 0.1 s a step both cells are alive at 0.8 s and gone by 1.3 s, so the animation must end
    // between the two.
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_EQ(service.Cells().size(), 2U);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(service.Cells().empty());
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(ui.uiMain->TooltipsHolder()->GetObject().GetChildren().empty());
}

TEST_F(TooltipsHudServiceTest, WithoutATemplateNothingIsShown) {
    // SetUp registered the template only on the fixture's host. This second scene has none, while
    // the assets and their config are the same.
    testing_ui::UITestScene bare;
    ::UI::Tooltips::TooltipsHudService withoutTemplate{bare.Service(), assets};
    withoutTemplate.ShowTooltip("lost");
    EXPECT_TRUE(withoutTemplate.Cells().empty());
    EXPECT_TRUE(bare.uiMain->TooltipsHolder()->GetObject().GetChildren().empty());
}

// Settings without a tooltips config have no template either: every kind of request is dropped.
TEST_F(TooltipsHudServiceTest, WithoutATooltipsConfigNothingIsShown) {
    const auto root = std::filesystem::temp_directory_path() / "tb-tooltips-no-config";
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the resources open the folder.
    std::ofstream(root / "GameSettings.json") << "{}";
    engine::storage::Resources bareResources(root);
    Infrastructure::AssetProvider bareAssets(bareResources);
    ::UI::Tooltips::TooltipsHudService withoutConfig{ui.Service(), bareAssets};
    Inventories::ItemConfig gold;
    gold.Title = "Gold";
    withoutConfig.ShowTooltip("lost");
    withoutConfig.ShowNotEnoughItem(&gold);
    withoutConfig.ShowAdsNotReady();
    EXPECT_TRUE(withoutConfig.Cells().empty());
    EXPECT_TRUE(ui.uiMain->TooltipsHolder()->GetObject().GetChildren().empty());
    std::filesystem::remove_all(root);
}

} // namespace
