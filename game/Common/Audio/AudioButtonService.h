#pragma once
#include "Common/Save/GameStateProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Container.h"

namespace Common::Audio {

// Toggles the record's AudioOff on a click of the open window's audio toggle, and keeps its view
// in step; the mixer follows at the audio service's next tick.
class AudioButtonService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<::UI::UIMainService, Save::GameStateProvider>;
    AudioButtonService(::UI::UIMainService& uiMainService, Save::GameStateProvider& gameStateProvider)
        : _uiMainService(uiMainService), _gameStateProvider(gameStateProvider) {}

    void Tick() override;

private:
    ::UI::UIMainService& _uiMainService;
    Save::GameStateProvider& _gameStateProvider;
};

} // namespace Common::Audio
