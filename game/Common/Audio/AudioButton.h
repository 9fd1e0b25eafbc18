#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Common::Audio {

// The audio toggle of a window: records a click for the audio button service and shows the state.
class AudioButton final : public engine::scene::Component {
public:
    // Set by a click, cleared by the service that acts on it.
    bool WasButtonClicked = false;

    void Setup(engine::ui::Button* button, engine::scene::SceneObject* muteView,
               engine::scene::SceneObject* unmuteView);
    // Shows the muted view when mute, the unmuted one otherwise.
    void UpdateMuteView(bool mute) const;

    void Awake() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();

    engine::scene::Handle<engine::ui::Button> _button;
    engine::scene::ObjectHandle _muteView;
    engine::scene::ObjectHandle _unmuteView;
    engine::core::ScopedConnection _clicked;
};

// A window that carries an audio toggle.
class IAudioButtonHolder {
public:
    virtual ~IAudioButtonHolder() = default;
    [[nodiscard]] virtual AudioButton& GetAudioButton() const = 0;
};

} // namespace Common::Audio
