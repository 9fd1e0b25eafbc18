#pragma once
#include "Common/ViewActions/Trigger.h"

#include "engine/scene/Handle.h"

namespace engine::ui {
class Button;
}

namespace Common::ViewActions {

// Fires on every click of a button.
class ButtonTrigger final : public Trigger {
public:
    explicit ButtonTrigger(engine::ui::Button* button = nullptr);

    void Subscribe() override;
    void Unsubscribe() override;

private:
    engine::scene::Handle<engine::ui::Button> _button;
    int _listener = 0;
};

} // namespace Common::ViewActions
