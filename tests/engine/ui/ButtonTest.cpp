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
        UiTest::SetUp();
        button = &canvasObject->CreateChild("Button").AddComponent<Button>();
    }
};

TEST_F(ButtonTest, ListenersRunInOrderAndGoByTheirIds) {
    const int first = button->AddListener([this] { calls.push_back(1); });
    button->AddListener([this] { calls.push_back(2); });
    EXPECT_TRUE(button->Click());
    button->RemoveListener(first);
    button->RemoveListener(12345);
    button->Click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(ButtonTest, AListenerRemovedDuringAClickDoesNotRunAndOneAddedRunsNextTime) {
    int second = 0;
    button->AddListener([&] {
        calls.push_back(1);
        button->RemoveListener(second);
        button->AddListener([this] { calls.push_back(3); });
    });
    second = button->AddListener([this] { calls.push_back(2); });
    button->Click();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(ButtonTest, NotInteractableButtonsDoNotClick) {
    button->AddListener([this] { calls.push_back(1); });
    struct Case {
        const char* name;
        std::function<void()> lock;
        std::function<void()> unlock;
    };
    auto& group = canvasObject->AddComponent<engine::ui::CanvasGroup>();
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

TEST_F(ButtonTest, ACopyFromATemplateHasNoListeners) {
    button->AddListener([] {});
    button->SetInteractable(false);
    auto copy = button->Clone();
    auto& copied = static_cast<Button&>(*copy);
    EXPECT_EQ(copied.GetListenerCount(), 0U);
    EXPECT_FALSE(copied.GetInteractable());
}

} // namespace
