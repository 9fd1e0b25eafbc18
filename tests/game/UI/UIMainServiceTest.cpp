/*
 * Checks how the window service makes windows from templates and looks them up by class or by an
 * interface they expose. Get adds a window to the host's open list and the lookups search that
 * list, so the order of the Get calls and the start of a hide decide their answers. The fixture
 * counts new windows through the service's signal.
 */
#include "UI/UIMainService.h"

#include "UITestScene.h"

#include "engine/scene/Handle.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_ui::ICounterHolder;
using testing_ui::MainWindow;
using testing_ui::MissingWindow;
using testing_ui::PanelWindow;
using testing_ui::PopupWindow;
using testing_ui::UITestScene;

struct UIMainServiceTest : testing::Test {
    UITestScene ui;
    int newWindows = 0;

    void SetUp() override {
        ui.AddWindow<MainWindow>("CoreGame");
        ui.AddWindow<PopupWindow>("LevelPauseWindow");
        ui.AddWindow<PanelWindow>("IntroductionWindow");
        static_cast<void>(ui.Service().OnNewWindowOpened.Connect([this] { ++newWindows; }));
    }
};

TEST_F(UIMainServiceTest, GetMakesOneWindowPerClassUnderItsHolder) {
    auto& service = ui.Service();
    auto& main = service.Get<MainWindow>();
    // A repeated Get returns the window already open, so three calls raise the count only to 2.
    EXPECT_EQ(&service.Get<MainWindow>(), &main);
    auto& popup = service.Get<PopupWindow>();
    EXPECT_EQ(newWindows, 2);
    ASSERT_EQ(service.OpenUI().size(), 2U);
    // The addresses are compared: the service hands out the host's own list, not a copy.
    EXPECT_EQ(&service.OpenUI(), &ui.uiMain->OpenUI());
    EXPECT_EQ(main.GetObject().GetName(), "CoreGame");
    EXPECT_EQ(main.GetTransform().GetParent(), ui.uiMain->UIHolder());
    EXPECT_EQ(popup.GetTransform().GetParent(), ui.uiMain->UIHolderPopup());
    EXPECT_EQ(main.GetMain(), ui.uiMain);
    // Made is not shown.
    EXPECT_TRUE(service.IsOpen<PopupWindow>());
    EXPECT_FALSE(ui.uiMain->IsAnimating(popup));
}

TEST_F(UIMainServiceTest, HolderLookupAnswersWithTheFirstOpenedAndForgetsAHidingWindow) {
    auto& service = ui.Service();
    auto& popup = service.Get<PopupWindow>();
    auto& main = service.Get<MainWindow>();
    ICounterHolder* holder = nullptr;
    ASSERT_TRUE(service.TryGetOpen(holder));
    // The pop-up was made first and so answers first, although MainWindow's template was added
    // before it.
    EXPECT_EQ(holder, static_cast<ICounterHolder*>(&popup));
    const auto all = service.GetAllOpen<ICounterHolder>();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[1], static_cast<ICounterHolder*>(&main));

    const engine::scene::Handle<PopupWindow> fading(popup);
    popup.Hide();
    // Out of every lookup at once, though it still fades out.
    EXPECT_FALSE(service.IsOpen<PopupWindow>());
    ASSERT_TRUE(service.TryGetOpen(holder));
    EXPECT_EQ(holder, static_cast<ICounterHolder*>(&main));
    ui.Step();
    EXPECT_TRUE(fading);
    auto& second = service.Get<PopupWindow>();
    // A hiding window no longer counts as open, so Get makes another one while the first still
    // exists. That is the third new window, after the first pop-up and the main window.
    EXPECT_NE(&second, fading.Get());
    EXPECT_EQ(newWindows, 3);
    // Five more frames outlast the fade: the old pop-up is destroyed and its replacement stays
    // open.
    ui.Steps(5);
    EXPECT_FALSE(fading);
    EXPECT_TRUE(service.IsOpen<PopupWindow>());
}

TEST_F(UIMainServiceTest, IsAnyPopupsCountsOnlyOpenPopups) {
    auto& service = ui.Service();
    EXPECT_FALSE(service.IsAnyPopups());
    service.Get<MainWindow>().Show();
    service.Get<PanelWindow>().Show();
    EXPECT_FALSE(service.IsAnyPopups());
    // Get alone makes the pop-up count; it need not be shown.
    auto& popup = service.Get<PopupWindow>();
    EXPECT_TRUE(service.IsAnyPopups());
    popup.Hide();
    EXPECT_FALSE(service.IsAnyPopups());
}

TEST_F(UIMainServiceTest, AbsenceIsAResultExceptForGetWithoutATemplate) {
    auto& service = ui.Service();
    const PopupWindow* prefab = nullptr;
    // This finds the template itself and makes no window, so the open list and the counter checked
    // below stay empty and at zero.
    ASSERT_TRUE(service.TryGetPrefab(prefab));
    EXPECT_TRUE(prefab->IsPopup());
    const MissingWindow* missing = nullptr;
    EXPECT_FALSE(service.TryGetPrefab(missing));
    EXPECT_TRUE(service.OpenUI().empty());
    EXPECT_EQ(newWindows, 0);

    MissingWindow* open = nullptr;
    EXPECT_FALSE(service.TryGetOpen(open));
    EXPECT_TRUE(service.GetAllOpen<MissingWindow>().empty());
    // Get returns a reference and cannot report absence by its result, so it throws where the Try
    // lookups return false.
    EXPECT_THROW(static_cast<void>(service.Get<MissingWindow>()), std::logic_error);

    // A scene without a host answers the lookups with nothing.
    ui.sceneData->SetUIMain(nullptr);
    EXPECT_FALSE(service.IsOpen<MainWindow>());
    EXPECT_FALSE(service.IsAnyPopups());
    EXPECT_THROW(static_cast<void>(service.GetUIMain()), std::logic_error);
}

} // namespace
