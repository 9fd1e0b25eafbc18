/*
 * Drives PlayerInputProvider through whole frames of the input scene: touches are reported to the
 * device, a pass runs, and the provider's answers and its input record are checked. The tests
 * cover touches over an interface panel, the lifetime of the record's entity, and locks that blank
 * the record. State carries over from pass to pass within a test, so the order of table rows and
 * steps matters.
 */
#include "Common/Ecs/Inputs/PlayerInputProvider.h"

#include "game/Common/Ecs/Inputs/InputSceneHarness.h"
#include "Common/Ecs/Inputs/InputComponents.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Common::Ecs::Inputs::CustomTouchPhase;
using Common::Ecs::Inputs::LockInput;

// One sixteenth of a second, which a float holds exactly, so summed frame times pick up no
// rounding.
constexpr float Dt = 0.0625F;

// The input scene with a panel over the lower quarter of the screen.
class PlayerInputProviderTest : public testing::Test {
protected:
    PlayerInputProviderTest() {
        auto& canvas = scene.h.scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::RectTransform>();
        panelObject = &canvas.CreateChild("Panel");
        auto& rect = panelObject->AddComponent<engine::ui::RectTransform>();
        // Anchored to the lower left corner with a centred pivot, the 720 by 320 panel centred at
        // (360, 160) covers x 0 to 720 and y 0 to 320, a quarter of the 1280 pixel height.
        rect.SetAnchor({0, 0});
        rect.Pivot = {0.5F, 0.5F};
        rect.SizeDelta = {720, 320};
        rect.AnchoredPosition = {360, 160};
        panel = &panelObject->AddComponent<engine::ui::Image>();
    }

    testing_input::InputSceneHarness scene;
    engine::scene::SceneObject* panelObject = nullptr;
    engine::ui::Image* panel = nullptr;
};

TEST_F(PlayerInputProviderTest, PointerOverTheInterfaceFollowsTheCurrentTouch) {
    enum class Act { None, Down, Move, Up };
    struct Case {
        const char* Name;
        Act Action;
        glm::vec2 At;
        bool PanelTarget;
        bool Expected;
    };
    // The rows form one sequence. The slide moves the finger put down at (360, 640), the lift ends
    // that same touch, and the row after it shows that the frame of the lift still counts as over
    // the panel while the next one does not.
    const Case cases[] = {
        {"no finger", Act::None, {}, true, false},
        {"a touch on the panel", Act::Down, {360, 100}, true, true},
        {"a touch on the panel's edge", Act::Down, {700, 319}, true, true},
        {"a touch above the panel", Act::Down, {360, 640}, true, false},
        {"a finger that slides onto the panel", Act::Move, {360, 50}, true, true},
        {"a finger lifted over the panel", Act::Up, {360, 50}, true, true},
        {"no finger after the lift", Act::None, {}, true, false},
        {"a panel that lets touches through", Act::Down, {360, 100}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // With the flag off, the last row's touch at (360, 100) lies inside the panel yet does not
        // count as over the interface.
        panel->RaycastTarget = c.PanelTarget;
        switch (c.Action) {
        case Act::None: break;
        case Act::Down:
            // Drops the finger left down by an earlier row, so that finger 0 can start a new
            // touch.
            scene.input.Clear();
            scene.input.ReportTouchDown(0, c.At);
            break;
        case Act::Move: scene.input.ReportTouchMove(0, c.At); break;
        case Act::Up: scene.input.ReportTouchUp(0, c.At); break;
        }
        scene.Pass(Dt);
        EXPECT_EQ(scene.Provider().IsPointerOverUI(), c.Expected);
    }
}

TEST_F(PlayerInputProviderTest, NoRecordBeforeTheInputEntityOrAfterItIsGone) {
    auto& provider = scene.Provider();
    EXPECT_EQ(provider.GetPlayerInput(), nullptr);
    EXPECT_FALSE(provider.IsPointerOverUI());
    // The input entity is made during the first pass, so before it the provider has to cope with
    // having no record.
    scene.Pass(Dt);
    ASSERT_NE(provider.GetPlayerInput(), nullptr);
    // A touch over the panel makes the answer true first. Without it the false after the deletion
    // would prove nothing.
    scene.input.ReportTouchDown(0, {360, 100});
    scene.Pass(Dt);
    ASSERT_TRUE(provider.IsPointerOverUI());

    // Deletes the entity behind the provider's back, with the finger still down. The provider must
    // notice that the entity is gone and not hand out a stale record.
    scene.h.world->DelEntity(provider.InputEntity()->Entity.Id);
    EXPECT_EQ(provider.GetPlayerInput(), nullptr);
    EXPECT_FALSE(provider.IsPointerOverUI());
}

TEST_F(PlayerInputProviderTest, InputStaysBlankUntilTheLastLockIsRemoved) {
    auto& provider = scene.Provider();
    // The two locks carry no data that tells them apart here. The list holds pointers, so each
    // lock is known by its address and must outlive its time in the list.
    const LockInput lines;
    const LockInput figures;
    auto& locks = provider.InputLocks();
    scene.Pass(Dt);
    EXPECT_FALSE(provider.IsLocked());

    struct Step {
        const char* Name;
        const LockInput* Add;
        const LockInput* Remove;
        bool Locked;
        CustomTouchPhase Phase; // of the finger held down over the panel
    };
    // The lock count runs 1, 2, 1, 0, 1, and input comes back just at the fourth step. The touch
    // began under a lock, so it reappears there as InProcess and its beginning is not reported
    // late.
    const Step steps[] = {
        {"the line collector locks", &lines, nullptr, true, CustomTouchPhase::None},
        {"the figure collector locks too", &figures, nullptr, true, CustomTouchPhase::None},
        {"the line collector is done", nullptr, &lines, true, CustomTouchPhase::None},
        {"the figure collector is done", nullptr, &figures, false, CustomTouchPhase::InProcess},
        {"locked again mid-touch", &lines, nullptr, true, CustomTouchPhase::None},
    };
    // Reported once, before the loop. The finger then stays down through all five passes, so
    // changes in the record come from the locks alone.
    scene.input.ReportTouchDown(0, {360, 100});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        if (step.Add != nullptr) locks.push_back(step.Add);
        // Removes by address, so taking out one collector's lock leaves the other's in place.
        if (step.Remove != nullptr) std::erase(locks, step.Remove);
        scene.Pass(Dt);
        EXPECT_EQ(provider.IsLocked(), step.Locked);
        const auto& record = scene.Record();
        EXPECT_EQ(record.TouchPhase, step.Phase);
        EXPECT_EQ(record.TouchPosition.has_value(), !step.Locked);
        // No step may show a begin or a click: locked steps are blank, and the unlocked one joins
        // a touch already under way.
        EXPECT_FALSE(record.BeginTouchPosition || record.JustClickPosition || record.IsJustClick);
        if (step.Locked) {
            EXPECT_EQ(record.CurrentJustClickTime, 0.0F);
        }
        // A blank record has no touch over the interface either.
        EXPECT_EQ(provider.IsPointerOverUI(), !step.Locked);
    }
}

} // namespace
