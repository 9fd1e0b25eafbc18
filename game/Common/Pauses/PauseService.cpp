/*
 * Derives the time scale from a set of pause keys: 0 while it holds one, otherwise 1. Starting and
 * stopping only edit the set, and the next tick applies the result.
 */
#include "Common/Pauses/PauseService.h"

#include "engine/core/Time.h"

namespace Common::Pauses {

void PauseService::Initialize() { Apply(); }

void PauseService::Tick() {
    if (!_changed) return;
    _changed = false;
    Apply();
}

void PauseService::StartPause(std::string_view key) {
    // Keys aren't counted: one started twice is released by a single stop.
    _pauseKeys.emplace(key);
    _changed = true;
}

void PauseService::StopPause(std::string_view key) {
    if (const auto it = _pauseKeys.find(key); it != _pauseKeys.end()) _pauseKeys.erase(it);
    _changed = true;
}

void PauseService::Apply() const { engine::core::Time::SetTimeScale(_pauseKeys.empty() ? 1.0f : 0.0f); }

} // namespace Common::Pauses
