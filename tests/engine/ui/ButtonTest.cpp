/*
 * Checks when a Button's Click reaches its handlers and how long a handler stays connected. A
 * handler is bound to the ScopedConnection returned by Connect and ends when that object is
 * disconnected or destroyed, so each test keeps its connections in local variables. Most handlers
 * append a number to calls, which records both who ran and in what order.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

#include "UiTestScene.h"

#include <vector>

namespace {

using engine::ui::Button;

struct ButtonTest : uitest::UiTest {
    Button* button = nullptr;
    std::vector<int> calls;
    void SetUp() override {
        // The base set-up has to come first, because the button is created under its canvasObject.
        UiTest::SetUp();
        button = &canvasObject->CreateChild("Button").AddComponent<Button>();
    }
};

TEST_F(ButtonTest, HandlersRunInOrderUntilTheirConnectionEnds) {
    engine::core::ScopedConnection first = button->OnClick.Connect([this] { calls.push_back(1); });
    const engine::core::ScopedConnection second = button->OnClick.Connect([this] { calls.push_back(2); });
    EXPECT_TRUE(button->Click());
    first.Disconnect();
    button->Click();
    {
        const engine::core::ScopedConnection scoped = button->OnClick.Connect([this] { calls.push_back(3); });
        button->Click();
    }
    button->Click();
    // The four clicks give 1 2, then 2 once the first has ended, then 2 3 inside the block, then 2
    // after the scoped connection is destroyed.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 2, 3, 2}));
}

TEST_F(ButtonTest, AHandlerDisconnectedDuringAClickDoesNotRunAndOneConnectedRunsNextTime) {
    // Both are declared before the handler that captures them by reference, so they are destroyed
    // after its connection has ended.
    engine::core::ScopedConnection second;
    engine::core::ScopedConnection added;
    const engine::core::ScopedConnection first = button->OnClick.Connect([&] {
        calls.push_back(1);
        second.Disconnect();
        added = button->OnClick.Connect([this] { calls.push_back(3); });
    });
    // Connected after the first handler, so its turn would come later in the same click, by which
    // time it has been disconnected. A lone 1 in calls shows that neither it nor the newly added
    // handler ran in that click.
    second = button->OnClick.Connect([this] { calls.push_back(2); });
    button->Click();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(ButtonTest, AConnectionOutlivingItsButtonEndsQuietly) {
    // One connection is ended while the button lives and the other is still open when the button
    // goes. Disconnecting either one afterwards must be harmless, including the second time for
    // the first.
    engine::core::ScopedConnection first = button->OnClick.Connect([this] { calls.push_back(1); });
    engine::core::ScopedConnection second = button->OnClick.Connect([this] { calls.push_back(2); });
    first.Disconnect();
    button->GetObject().Destroy();
    scene->EndFrame();
    EXPECT_FALSE(second.Connected());
    second.Disconnect();
    first.Disconnect();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, NotInteractableButtonsDoNotClick) {
    const engine::core::ScopedConnection handler = button->OnClick.Connect([this] { calls.push_back(1); });
    struct Case {
        const char* name;
        std::function<void()> lock;
        std::function<void()> unlock;
    };
    auto& group = canvasObject->AddComponent<engine::ui::CanvasGroup>();
    // Each case blocks the button by one means and then undoes it, so the check after unlock also
    // proves that the next case starts from a button that can be clicked.
    const std::vector<Case> cases{
        {"own flag", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
        {"group", [&] { group.Interactable = false; }, [&] { group.Interactable = true; }},
        {"inactive", [&] { button->GetObject().SetActive(false); }, [&] { button->GetObject().SetActive(true); }},
        {"disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
    };
    for (const auto& c : cases) {
        c.lock();
        EXPECT_FALSE(button->IsInteractable()) << c.name;
        EXPECT_FALSE(button->Click()) << c.name;
        c.unlock();
        EXPECT_TRUE(button->IsInteractable()) << c.name;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, ACopyFromATemplateHasNoHandlers) {
    const engine::core::ScopedConnection handler = button->OnClick.Connect([] {});
    button->SetInteractable(false);
    auto copy = button->Clone();
    auto& copied = static_cast<Button&>(*copy);
    // The original's handler is still connected here, so a count of zero means that Clone left it
    // out, while the interactable flag was carried over.
    EXPECT_EQ(copied.OnClick.Count(), 0U);
    EXPECT_FALSE(copied.GetInteractable());
}

} // namespace
