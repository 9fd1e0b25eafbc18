// Any settings text gives settings or a DataError naming the problem, never a crash.
#include "Common/Configs/GameSettings.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// Every referenced asset resolves to a default one, so the reader goes past the references.
template <class T>
void ResolveAll(engine::storage::ReadContext& ctx) {
    ctx.SetResolver<T>([](std::string_view) { return std::make_shared<const T>(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::storage::ReadContext ctx("GameSettings.json");
    ResolveAll<Common::Configs::MapConfig>(ctx);
    ResolveAll<Common::Configs::DebugConfig>(ctx);
    ResolveAll<Inventories::ItemConfig>(ctx);
    Common::Configs::GameSettings settings;
    try {
        engine::storage::ReadJsonText(text, settings, ctx);
        (void)engine::storage::ToJsonText(settings);
    } catch (const engine::storage::DataError&) {
        // A clear error is the expected answer to bad settings.
    }
    return 0;
}
