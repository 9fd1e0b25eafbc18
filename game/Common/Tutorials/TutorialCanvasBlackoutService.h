#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"

#include "engine/di/Container.h"

namespace Common::Tutorials {

// Shows the scene's blackout while a step wants it; the flag shows on the next tick.
class TutorialCanvasBlackoutService final : public engine::di::ITickable {
public:
    // Reads the host through the scene's shared data, so a scene without one is no error.
    using Deps = engine::di::Deps<Ecs::Shared::SharedDataProvider>;
    explicit TutorialCanvasBlackoutService(Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(sharedDataProvider) {}

    void SetActiveBlackout(bool isActive) { _isBlackoutActive = isActive; }
    [[nodiscard]] bool IsBlackoutActive() const { return _isBlackoutActive; }

    void Tick() override;

private:
    Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    bool _isBlackoutActive = false;
};

} // namespace Common::Tutorials
