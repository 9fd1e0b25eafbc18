/*
 * Connects a button's click to a flag that is polled later, and switches two views by the mute
 * state.
 */
#include "Common/Audio/AudioButton.h"

#include "engine/scene/SceneObject.h"

namespace Common::Audio {

void AudioButton::Setup(engine::ui::Button* button, engine::scene::SceneObject* muteView,
                        engine::scene::SceneObject* unmuteView) {
    // The old connection has to go first, or Subscribe would see it as connected and never attach
    // to the new button.
    Unsubscribe();
    _button = engine::scene::Handle<engine::ui::Button>(button);
    _muteView = engine::scene::ObjectHandle(muteView);
    _unmuteView = engine::scene::ObjectHandle(unmuteView);
    // Without an object yet, Awake makes the connection later.
    if (HasObject()) Subscribe();
}

void AudioButton::UpdateMuteView(bool mute) const {
    if (auto* view = _muteView.Get()) view->SetActive(mute);
    if (auto* view = _unmuteView.Get()) view->SetActive(!mute);
}

void AudioButton::Subscribe() {
    auto* button = _button.Get();
    if (button == nullptr || _clicked.Connected()) return;
    _clicked = button->OnClick.Connect([this] { WasButtonClicked = true; });
}

void AudioButton::Unsubscribe() {
    _clicked.Disconnect();
}

} // namespace Common::Audio
