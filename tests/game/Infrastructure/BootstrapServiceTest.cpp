#include "Infrastructure/BootstrapService.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Infrastructure::AssetProvider;
using Infrastructure::BootstrapService;

class BootstrapServiceTest : public testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-bootstrap-test";

    void WriteSettings(float percent) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "GameSettings.json") << "{ \"ScreenResolutionPercent\": " << percent
                                                 << ", \"TargetFrameRate\": 45 }";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(BootstrapServiceTest, ResolutionScaledAndTruncatedBelowOne) {
    struct Case {
        float percent;
        int width, height, expectedWidth, expectedHeight;
        bool switched;
    };
    for (const Case c : {Case{0.5f, 720, 960, 360, 480, true}, Case{0.7f, 701, 999, 490, 699, true},
                         Case{1.0f, 701, 999, 701, 999, false}, Case{1.5f, 701, 999, 701, 999, false}}) {
        WriteSettings(c.percent);
        engine::storage::Resources resources(dir);
        AssetProvider assets(resources);
        engine::app::Screen screen;
        screen.SetResolution(c.width, c.height, false);
        BootstrapService(assets, screen).Initialize();
        EXPECT_EQ(screen.Width(), c.expectedWidth) << c.percent;
        EXPECT_EQ(screen.Height(), c.expectedHeight) << c.percent;
        EXPECT_EQ(screen.IsFullScreen(), c.switched) << c.percent;
        EXPECT_EQ(screen.TargetFrameRate(), 45);
    }
}

TEST_F(BootstrapServiceTest, ErrorsCarryOnlyTheGamesOwnFrames) {
    WriteSettings(1.0f);
    engine::storage::Resources resources(dir);
    AssetProvider assets(resources);
    engine::app::Screen screen;
    BootstrapService(assets, screen).Initialize();
    using engine::core::Log;
    using engine::core::LogLevel;
    using engine::core::StackTracePolicy;
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Message), StackTracePolicy::None);
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Warning), StackTracePolicy::None);
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Error), StackTracePolicy::GameOnly);
    Log::SetStackTracePolicy(LogLevel::Error, StackTracePolicy::None);
}

} // namespace
