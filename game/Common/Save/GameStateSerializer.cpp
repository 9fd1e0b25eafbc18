/*
 * Turns the save record into one line of JSON text and back. Both directions go through an ordered
 * JSON document, so keyed collections keep their stored order.
 */
#include "Common/Save/GameStateSerializer.h"

#include "engine/storage/JsonParse.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/ReadContext.h"

#include <utility>

namespace Common::Save {

namespace {
constexpr const char* Label = "save record";
}

std::unique_ptr<GameState> GameStateSerializer::Read(std::string_view text, std::vector<UnknownSaveKey>* unknownKeys,
                                                     std::vector<std::string>* problems) {
    const SaveJsonValue document = engine::storage::ParseOrderedJson(text, Label);
    engine::storage::ReadContext ctx(Label);
    auto state = std::make_unique<GameState>();
    std::vector<UnknownSaveKey> found;
    std::vector<std::string> bad;
    ReadSaveJson(document, *state, ctx, unknownKeys != nullptr ? &found : nullptr, &bad);
    // The caller's lists are replaced, not appended to, and only once the whole read has
    // succeeded; a throw leaves them as they were.
    if (unknownKeys != nullptr) *unknownKeys = std::move(found);
    if (problems != nullptr) *problems = std::move(bad);
    return state;
}

std::string GameStateSerializer::Write(const GameState& state, const std::vector<UnknownSaveKey>& unknownKeys) {
    SaveJsonValue document = WriteSaveJson(state);
    // Merged last, so the record's own keys win over a kept key of the same name.
    MergeUnknownKeys(document, unknownKeys);
    return engine::storage::CompactJsonText(document);
}

} // namespace Common::Save
