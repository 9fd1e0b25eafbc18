#pragma once
#include "engine/app/Screen.h"
#include "engine/di/Container.h"

namespace Common::Pauses {

// Keeps the screen from dimming or locking while the game runs.
class PreventSleepService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<engine::app::Screen>;
    explicit PreventSleepService(engine::app::Screen& screen) : _screen(screen) {}

    void Initialize() override { _screen.SetSleepTimeout(engine::app::Screen::NeverSleep); }

private:
    engine::app::Screen& _screen;
};

} // namespace Common::Pauses
