#pragma once
#include "Common/Save/GameState.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Common::Save {

// Owns the one save record of the process.
class GameStateProvider {
public:
    // The record; asking before start-up has set it is a broken start order and throws.
    [[nodiscard]] GameState& State() const {
        if (!_state) throw std::logic_error("GameStateProvider: the save record is not loaded yet");
        return *_state;
    }
    [[nodiscard]] bool HasState() const { return _state != nullptr; }
    // Set once at start; owners keep references into the record, so it is not replaced later.
    void SetState(std::unique_ptr<GameState> state) { _state = std::move(state); }

private:
    std::unique_ptr<GameState> _state;
};

} // namespace Common::Save
