/*
 * Relays a button's clicks to OnTrigger between Subscribe and Unsubscribe.
 */
#include "Common/ViewActions/ButtonTrigger.h"

#include "engine/ui/Button.h"

namespace Common::ViewActions {

ButtonTrigger::ButtonTrigger(engine::ui::Button* button) : _button(button) {}

void ButtonTrigger::Subscribe() {
    auto* button = _button.Get();
    // A nonzero _listener means already subscribed, so repeated calls don't make one click fire
    // twice.
    if (button == nullptr || _listener != 0) return;
    _listener = button->AddListener([this] { OnTrigger.Invoke(nullptr); });
}

void ButtonTrigger::Unsubscribe() {
    if (auto* button = _button.Get()) button->RemoveListener(_listener);
    _listener = 0;
}

} // namespace Common::ViewActions
