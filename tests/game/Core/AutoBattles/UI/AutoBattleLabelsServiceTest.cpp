/*
 * Checks that banner requests take effect only through an open window that holds the labels. A
 * small test window gets labels built on its own prefab root, and the same service is asked before
 * the window opens and again after it is shown. The trigger flags on the banners' animators tell
 * which requests got through.
 */
#include "Core/AutoBattles/UI/AutoBattleLabelsService.h"

#include "Core/AutoBattles/UI/AutoBattleLabels.h"
#include "game/Core/UI/RunUITestScene.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using Core::AutoBattles::UI::AutoBattleLabels;
using testing_run_ui::RunUIScene;

class BannerWindow final : public ::UI::UIComponent, public Core::AutoBattles::UI::IAutoBattleLabelsHolder {
public:
    [[nodiscard]] AutoBattleLabels* GetAutoBattleLabels() const override { return Labels; }
    // Borrowed pointer, null until the prefab callback below points it at the labels built on the
    // same root.
    AutoBattleLabels* Labels = nullptr;
};

// Banners play only on an open window that carries them; any other case is no error.
TEST(AutoBattleLabelsService, PlaysTheOpenWindowsBannersAndNothingWithoutThem) {
    RunUIScene run;
    run.uiMain->AddPrefab<BannerWindow>("Banners", [](engine::scene::SceneObject& root) {
        root.AddComponent<BannerWindow>().Labels = &Core::AutoBattles::UI::BuildAutoBattleLabels(root);
    });
    Core::AutoBattles::UI::AutoBattleLabelsService service(run.Service());
    service.TryShowFightLabel();
    run.OpenRunWindow();
    service.TryShowBossFightLabel();

    auto& window = run.Service().Get<BannerWindow>();
    const auto animator = [&window](int index) {
        // Index 0 is the fight banner and 1 the boss banner; at() throws if one is missing.
        return window.GetObject().GetComponentsInChildren<engine::animation::Animator>(true).at(static_cast<size_t>(index));
    };
    EXPECT_FALSE(animator(0)->GetTrigger("Fight")) << "a window not yet open is not played";
    window.Show();
    service.TryShowFightLabel();
    service.TryShowBossFightLabel();
    // No frame is stepped between the requests and these reads, so the raised triggers are
    // checked, not the banners themselves.
    EXPECT_TRUE(animator(0)->GetTrigger("Fight"));
    EXPECT_TRUE(animator(1)->GetTrigger("BossFight"));
}

} // namespace
