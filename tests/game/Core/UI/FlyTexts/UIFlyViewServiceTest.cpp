/*
 * Checks that the fly view service forwards each of its calls to the fly view of the open run
 * window, and does nothing while no such window is open. The same five calls are made before and
 * after opening the window, and the flying items found in the loaded scenes are compared.
 */
#include "Core/UI/FlyTexts/UIFlyViewService.h"

#include "Common/Utils/Helper.h"
#include "Core/UI/FlyTexts/UIFlyItem.h"
#include "game/Core/UI/RunUITestScene.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Core::UI::FlyTexts::UIFlyViewService;
using testing_run_ui::RunUIScene;

// Items already marked for destruction are left out, since they stay in the scene until the frame
// ends.
std::vector<UIFlyItem*> LiveItems(const RunUIScene& run) {
    std::vector<UIFlyItem*> items;
    for (auto* item : Common::Utils::Helper::FindOfType<UIFlyItem>(run.scenes)) {
        if (!item->GetObject().IsPendingDestroy()) items.push_back(item);
    }
    return items;
}

TEST(UIFlyViewService, CallsReachTheOpenRunWindowsFlyViewAndAreDroppedWithoutOne) {
    RunUIScene run;
    UIFlyViewService service(run.Service());
    service.ShowFlyText({0, 0, 0}, "Burn");
    service.ShowDamage({0, 0, 0}, "-12");
    service.ShowInstantKill({0, 0, 0});
    service.ShowDodge({0, 0, 0});
    service.ShowCanNotChangeSpeedHint({360, 640, 10});
    EXPECT_TRUE(LiveItems(run).empty());

    run.OpenRunWindow();
    service.ShowFlyText({1, 0, 0}, "Burn");
    service.ShowDamage({0, 0, 0}, "-12");
    service.ShowInstantKill({0, 0, 0});
    service.ShowDodge({0, 0, 0});
    service.ShowCanNotChangeSpeedHint({360, 640, 10});
    const auto items = LiveItems(run);
    ASSERT_EQ(items.size(), 5U);
    std::vector<std::string> texts;
    for (const auto* item : items) texts.push_back(item->GetText()->GetPlainText());
    // Sorting makes the comparison independent of the order in which the scene search returns the
    // items.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-12", "Burn", "KO", "Miss", "Top speed already"}));
}

} // namespace
