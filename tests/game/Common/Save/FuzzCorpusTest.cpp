// The fuzz targets' checks over their seed corpora and the deep inputs that once crashed the game,
// so every test run holds what the fuzzers found.
#define LLVMFuzzerTestOneInput SaveRecordFuzzOne
#define LLVMFuzzerInitialize SaveRecordFuzzInit
#include "../../../../fuzz/SaveRecordFuzz.cpp"
#undef LLVMFuzzerTestOneInput
#undef LLVMFuzzerInitialize
#define LLVMFuzzerTestOneInput PreferenceStoreFuzzOne
#define LLVMFuzzerInitialize PreferenceStoreFuzzInit
#include "../../../../fuzz/PreferenceStoreFuzz.cpp"
#undef LLVMFuzzerTestOneInput
#undef LLVMFuzzerInitialize

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

void RunTarget(Target target, const std::string& input) {
    (void)target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::vector<std::string> Corpus(const std::string& name) {
    std::vector<std::string> inputs;
    const auto folder = std::filesystem::path(TB_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus" / name;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        inputs.push_back(text.str());
    }
    return inputs;
}

// Deep enough to exhaust the stack of any recursive walk, in every place a value can sit.
std::vector<std::string> DeepInputs() {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepObjects = [] {
        std::string text;
        for (int i = 0; i < 50000; ++i) text += R"({"a":)";
        text += "1";
        text += std::string(50000, '}');
        return text;
    }();
    return {deep, deepObjects, R"({"GeneralState":)" + deep + "}", R"({"Pets":)" + deepObjects + "}",
            R"({"k":)" + deep + "}", R"({"game_state_save":)" + deep + "}"};
}

TEST(FuzzCorpus, SaveRecordTargetHoldsOverItsCorpusAndDeepInputs) {
    engine::core::RecordingLog log;
    auto inputs = Corpus("SaveRecordFuzz");
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : DeepInputs()) inputs.push_back(input);
    for (const auto& input : inputs) RunTarget(SaveRecordFuzzOne, input); // aborts on a broken round trip
}

TEST(FuzzCorpus, PreferenceStoreTargetHoldsOverItsCorpusAndDeepInputs) {
    engine::core::RecordingLog log;
    auto inputs = Corpus("PreferenceStoreFuzz");
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : DeepInputs()) inputs.push_back(input);
    for (const auto& input : inputs) RunTarget(PreferenceStoreFuzzOne, input);
    std::filesystem::remove_all(Folder());
}

} // namespace
