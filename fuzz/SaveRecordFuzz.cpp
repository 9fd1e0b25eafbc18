// Any stored text gives a save record or a DataError, never a crash; a record that was read writes
// and reads back equal, with or without the unknown keys it carried.
#include "Common/Save/GameStateSerializer.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

// Bad inputs are logged by design; millions of such lines would bury the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Common::Save::GameStateSerializer;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Common::Save::UnknownSaveKey> unknownKeys;
    try {
        const auto state = GameStateSerializer::Read(text, &unknownKeys);
        std::vector<Common::Save::UnknownSaveKey> none;
        for (const auto* kept : {&unknownKeys, &none}) {
            const auto again = GameStateSerializer::Read(GameStateSerializer::Write(*state, *kept));
            if (!(*again == *state)) std::abort();
        }
    } catch (const engine::storage::DataError&) {
        // A clear error is the expected answer to a bad record.
    }
    return 0;
}
