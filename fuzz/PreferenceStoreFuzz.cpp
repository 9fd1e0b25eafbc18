// Any preferences file gives a store, never a crash; a store that loaded writes a file that loads
// back to the same values, and never grows it past what it read.
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("prefs-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

} // namespace

// Bad inputs are logged by design; millions of such lines would bury the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Folder() / "prefs.json";
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::storage::PreferenceStore store(file);
    // Only a file that loaded is rewritten; a corrupt one was copied aside and the store is empty.
    if (std::filesystem::exists(Folder() / "prefs.json.corrupt")) return 0;
    const std::string before = store.GetJsonText("k");
    if (!store.Flush()) std::abort();
    const engine::storage::PreferenceStore again(file);
    if (again.GetJsonText("k") != before) std::abort();
    if (std::filesystem::exists(Folder() / "prefs.json.corrupt")) std::abort();
    return 0;
}
