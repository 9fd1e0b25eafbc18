/*
 * Has a rewarded ad refused twice, once with the tooltip service alive and once after Dispose. The
 * app counts a failure both times, so comparing that count with the number of tooltip cells
 * separates the refusal from its display.
 */
#include "UI/Tooltips/AdsNotReadyTooltipService.h"

#include "game/Common/Ads/AdsTestApp.h"
#include "game/UI/UITestScene.h"

#include "Infrastructure/AssetProvider.h"
#include "UI/Tooltips/TooltipCell.h"
#include "UI/Tooltips/TooltipsHudService.h"

#include "engine/storage/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::services::AdKind;

TEST(AdsNotReadyTooltipService, AnAdThatCannotBeShownSaysSoWhileTheServiceLives) {
    testing_ui::UITestScene ui;
    engine::tween::TweenManager tweens;
    engine::storage::Resources resources{std::string(TB_TEST_DATA_DIR) + "/game/assets"};
    Infrastructure::AssetProvider assets{resources};
    ::UI::Tooltips::RegisterTooltipCell(*ui.uiMain, tweens);
    ::UI::Tooltips::TooltipsHudService hud{ui.Service(), assets};
    AdsTesting::AdsTestApp ads;
    // Loads are made to fail before the app plays on, so the later requests find no ad to show.
    ads.Mediation.SetLoadsSucceed(AdKind::Rewarded, false);
    ads.Mediation.SetLoadsSucceed(AdKind::Interstitial, false);
    ads.Play(1.5F);

    ::UI::Tooltips::AdsNotReadyTooltipService service{hud, *ads.Interstitial};
    ads.Rewarded->ShowRewardedIfPossible(ads.Request());
    ASSERT_EQ(hud.Cells().size(), 1U);
    EXPECT_EQ(hud.Cells()[0]->GetText()->GetPlainText(), "Ads not ready");
    EXPECT_FALSE(ads.Pause.Paused());
    EXPECT_EQ(ads.Failed, 1);

    // The lobby has gone: the same refusal shows nothing more.
    service.Dispose();
    ads.Rewarded->ShowRewardedIfPossible(ads.Request());
    // No frame is stepped, so the first tooltip is still there; the count stays at 1 while Failed
    // goes from 1 to 2.
    EXPECT_EQ(hud.Cells().size(), 1U);
    EXPECT_EQ(ads.Failed, 2);
}

} // namespace
