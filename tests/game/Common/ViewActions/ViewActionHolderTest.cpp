/*
 * Checks how ViewActionHolder joins a trigger to an action: Inject creates the action from its
 * data and starts listening, the trigger then plays it, and removing the holder ends the
 * listening. The tests fire triggers through a real button or navigation panel and read the effect
 * from the target object, the silent sound backend or the stepped tweens. Holders that lack a
 * trigger or data are covered too, along with what they log.
 */
#include "Common/ViewActions/ViewActionHolder.h"

#include "Common/Tweens/TweenDescriptions.h"
#include "Lobbies/Navigations/NavigationPanel.h"
#include "ViewActionTestScene.h"

#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Common::ViewActions;
using engine::core::LogLevel;
using engine::core::RecordingLog;

struct ViewActionHolderTest : viewactiontest::ViewActionScene {
    // Puts the holder on the button's object, whose name appears in the error messages. Either
    // argument may be null for the tests of incomplete holders.
    ViewActionHolder& Holder(std::shared_ptr<Trigger> trigger, std::shared_ptr<const ViewActionData> data) {
        return buttonObject->AddComponent<ViewActionHolder>(std::move(trigger), std::move(data));
    }
    std::shared_ptr<ButtonTrigger> Click() { return std::make_shared<ButtonTrigger>(button); }
};

TEST_F(ViewActionHolderTest, EachActionKindPlaysWhenItsTriggerFires) {
    // The functions delay the work until a case has its turn: make builds the data, arrange sets
    // the state before the action, and played tells whether the effect is there. For tweens,
    // played also steps time forward.
    struct Case {
        std::string name;
        std::function<std::shared_ptr<const ViewActionData>()> make;
        std::function<void()> arrange;
        std::function<bool()> played;
    };
    const std::vector<Case> cases{
        {"hide object", [&] { return std::make_shared<HideObject>(target); }, [&] { target->SetActive(true); },
         [&] { return !target->IsActiveSelf(); }},
        {"show object", [&] { return std::make_shared<ShowObject>(target); }, [&] { target->SetActive(false); },
         [&] { return target->IsActiveSelf(); }},
        {"play sound", [&] { return std::make_shared<PlaySound>(Common::Formats::SoundDataType("ButtonClick")); },
         [&] { backend.Clear(); }, [&] { return backend.Played.size() == 1 && backend.Played[0].Clip == "Click"; }},
        {"play tween",
         [&] {
             auto scale = std::make_shared<Common::Tweens::Scale>(&target->GetTransform(), glm::vec3(4), 1.0F);
             return std::make_shared<PlayTween>(scale, tweens);
         },
         [&] { target->GetTransform().SetLocalScale(glm::vec3(1)); },
         [&] {
             // Ten frames of 0.1 s cover the tween's whole second; the limit just below 4 leaves
             // room for rounding.
             Frames(10);
             return target->GetTransform().GetLocalScale().x > 3.99F;
         }},
        {"scale up", [&] { return std::make_shared<ScaleUp>(target, Common::Formats::ScaleUpDataType(), tweens); },
         [&] { target->GetTransform().SetLocalScale(glm::vec3(1)); },
         [&] {
             // Five frames are half of the one second in the settings, so a scale going from 1 to
             // 2 is near 1.5.
             Frames(5);
             return target->GetTransform().GetLocalScale().x > 1.4F;
         }},
    };
    for (const auto& c : cases) {
        c.arrange();
        auto& holder = Holder(Click(), c.make());
        holder.Inject(*provider);
        EXPECT_FALSE(c.played()) << c.name << " played before its trigger";
        // Arranged again so that the check before the trigger leaves nothing behind for the real
        // one.
        c.arrange();
        button->Click();
        EXPECT_TRUE(c.played()) << c.name;
        // The button, target and tween manager serve all cases, so the old listener and any
        // running tween must go before the next case.
        buttonObject->RemoveComponent(holder);
        scene->EndFrame();
        tweens.KillAll();
    }
}

TEST_F(ViewActionHolderTest, APanelTriggerFiresEachTimeThePanelIsShown) {
    auto& panelObject = scene->CreateObject("ShopPanel");
    auto& panel = panelObject.AddComponent<Lobbies::Navigations::NavigationPanel>();
    auto& holder = panelObject.AddComponent<ViewActionHolder>(
        std::make_shared<NavigationPanelAppearanceTrigger>(&panel),
        std::make_shared<PlaySound>(Common::Formats::SoundDataType("ButtonClick")));
    holder.Inject(*provider);
    panel.Hide();
    EXPECT_TRUE(backend.Played.empty());
    panel.Show();
    // Showing a panel that is already visible fires the trigger again, hence two sounds.
    panel.Show();
    EXPECT_EQ(backend.Played.size(), 2U);
    panelObject.RemoveComponent(holder);
    EXPECT_EQ(panel.OnShown.Count(), 0U);
}

TEST_F(ViewActionHolderTest, AHolderIsInertUntilInjectedAndInitialisesOnce) {
    auto& holder = Holder(Click(), std::make_shared<PlaySound>(Common::Formats::SoundDataType("ButtonClick")));
    // Before Inject the holder has no action and does not react, so this click is lost rather than
    // played later.
    button->Click();
    EXPECT_TRUE(backend.Played.empty());
    EXPECT_EQ(holder.Action(), nullptr);
    holder.Inject(*provider);
    // The second injection must not add another listener, or a single click would play the sound
    // twice.
    holder.Inject(*provider);
    EXPECT_EQ(button->OnClick.Count(), 1U);
    button->Click();
    EXPECT_EQ(backend.Played.size(), 1U);
    // The holder's object going takes its listener with it.
    buttonObject->RemoveComponent(holder);
    EXPECT_EQ(button->OnClick.Count(), 0U);
}

TEST_F(ViewActionHolderTest, AnIncompleteHolderLogsAtInjectionAndAtDestructionAndNeverReacts) {
    struct Case {
        bool trigger;
        bool data;
        std::string message;
    };
    const Case cases[] = {{false, true, "Trigger is null; name = PlayButton"},
                          {true, false, "ViewActionData is null; name = PlayButton"}};
    for (const auto& c : cases) {
        // A fresh log for each case, so entry 0 comes from injection and entry 1 from removal.
        RecordingLog log;
        auto& holder = Holder(c.trigger ? Click() : nullptr,
                              c.data ? std::make_shared<HideObject>(target) : nullptr);
        holder.Inject(*provider);
        // The failed attempt still counts as initialised, so trying again adds no second error.
        holder.TryInit();
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.message;
        EXPECT_EQ(log.Entries()[0].second, c.message);
        EXPECT_TRUE(holder.WasInitialized());
        button->Click();
        EXPECT_TRUE(target->IsActiveSelf());
        // Removing the holder logs the same message once more, which brings the count to 2.
        buttonObject->RemoveComponent(holder);
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << c.message;
        EXPECT_EQ(log.Entries()[1].second, c.message);
    }
}

TEST_F(ViewActionHolderTest, AButtonTriggerWithoutAButtonInitialisesQuietlyAndNeverFires) {
    RecordingLog log;
    // The trigger itself exists and only its button is missing, so the holder counts as complete:
    // it creates its action and logs nothing.
    auto& holder = Holder(std::make_shared<ButtonTrigger>(), std::make_shared<HideObject>(target));
    holder.Inject(*provider);
    button->Click();
    EXPECT_TRUE(target->IsActiveSelf());
    EXPECT_NE(holder.Action(), nullptr);
    buttonObject->RemoveComponent(holder);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
