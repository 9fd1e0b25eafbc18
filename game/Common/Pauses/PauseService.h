#pragma once
#include "engine/di/Container.h"

#include <set>
#include <string>
#include <string_view>

namespace Common::Pauses {

// Stops game time while any holder keeps its pause key; applied at the service's next tick.
class PauseService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    void Initialize() override;
    void Tick() override;

    [[nodiscard]] bool Paused() const { return !_pauseKeys.empty(); }
    void StartPause(std::string_view key);
    void StopPause(std::string_view key);

private:
    void Apply() const;

    std::set<std::string, std::less<>> _pauseKeys;
    bool _changed = false;
};

} // namespace Common::Pauses
