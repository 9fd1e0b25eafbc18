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
    // record does not know go to unknownKeys when given (those inside list elements are dropped,
    // with a warning). A value of the wrong kind keeps its
    // field's value and adds a message naming the key to problems when given. Text that is not
    // JSON, nests too deep or is not an object throws engine::storage::DataError.
    [[nodiscard]] static std::unique_ptr<GameState> Read(std::string_view text,
                                                         std::vector<UnknownSaveKey>* unknownKeys = nullptr,
                                                         std::vector<std::string>* problems = nullptr);
    // One-line JSON, keys in field order, with the unknown keys put back where their objects remain.
    // A number JSON cannot hold is written as 0 with an error in the log naming its key.
    [[nodiscard]] static std::string Write(const GameState& state, const std::vector<UnknownSaveKey>& unknownKeys = {});
};

} // namespace Common::Save
