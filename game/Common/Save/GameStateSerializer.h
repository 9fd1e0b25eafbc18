#pragma once
#include "Common/Save/GameState.h"
#include "Common/Save/SaveJson.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Save {

// The save record as stored text.
class GameStateSerializer {
public:
    // A record built from text: constructor values, overwritten by every key present. Keys the
    // record does not know go to unknownKeys when given. Text that is not JSON, or a value of the
    // wrong kind, throws engine::storage::DataError naming the key.
    [[nodiscard]] static std::unique_ptr<GameState> Read(std::string_view text,
                                                         std::vector<UnknownSaveKey>* unknownKeys = nullptr);
    // One-line JSON, keys in field order, with the unknown keys put back where their objects remain.
    [[nodiscard]] static std::string Write(const GameState& state, const std::vector<UnknownSaveKey>& unknownKeys = {});
};

} // namespace Common::Save
