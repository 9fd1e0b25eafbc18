// Every test process gets a temporary folder of its own, so tests that run in parallel processes
// (ctest -j) never share files even where they use fixed names under the temporary folder. The
// process-wide random source starts from a fixed seed, so a test that draws (a bonus's cell, a
// critical hit) draws the same in every run.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tb-test-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    if (made != nullptr) ::setenv("TMPDIR", made, 1);
    engine::core::Random::Seed(1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (made != nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    }
    return result;
}
