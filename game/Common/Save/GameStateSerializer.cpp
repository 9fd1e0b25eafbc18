#include "Common/Save/GameStateSerializer.h"

#include "engine/storage/DataError.h"
#include "engine/storage/ReadContext.h"

namespace Common::Save {

std::unique_ptr<GameState> GameStateSerializer::Read(std::string_view text, std::vector<UnknownSaveKey>* unknownKeys) {
    SaveJsonValue document;
    try {
        document = SaveJsonValue::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw engine::storage::DataError(std::string("save record: invalid JSON: ") + e.what());
    }
    engine::storage::ReadContext ctx("save record");
    auto state = std::make_unique<GameState>();
    std::vector<UnknownSaveKey> found;
    ReadSaveJson(document, *state, ctx, unknownKeys != nullptr ? &found : nullptr);
    if (unknownKeys != nullptr) *unknownKeys = std::move(found);
    return state;
}

std::string GameStateSerializer::Write(const GameState& state, const std::vector<UnknownSaveKey>& unknownKeys) {
    SaveJsonValue document = WriteSaveJson(state);
    MergeUnknownKeys(document, unknownKeys);
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Common::Save
