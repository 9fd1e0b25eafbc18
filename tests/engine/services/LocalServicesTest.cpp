/*
 * Checks the local versions of the analytics and social services through what they leave behind: a
 * file with one JSON object per line, log entries, or state flags. Each test gets its own emptied
 * temporary folder, which is removed afterwards. Analytics events sent before activation or
 * initialisation are expected to vanish.
 */
#include "engine/services/LocalServices.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using engine::core::LogLevel;
using engine::core::RecordingLog;
using namespace engine::services;

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart; since ids get reused, a
        // leftover folder is removed first.
        _dir = std::filesystem::temp_directory_path() / ("tb-local-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    [[nodiscard]] std::filesystem::path File() const { return _dir / LocalMobileAnalyticsService::FileName; }
    // A missing file reads as an empty string, so tests that care about its existence ask for that
    // separately.
    [[nodiscard]] std::string Read() const {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path _dir;
};

TEST_F(LocalServicesTest, MobileAnalyticsAppendsOneLinePerEventOnlyOnceActiveAndNeverTheKey) {
    LocalMobileAnalyticsService service(File());
    service.ReportEvent("Early", "{}");
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before activation";
    ASSERT_TRUE(service.Activate("secret-key-123"));
    EXPECT_FALSE(std::filesystem::exists(File())) << "no event, no file";
    service.ReportEvent("Time funnel", R"({"time stamp":1,"fps":60.0})");
    service.ReportEvent("Run start", "{}");
    // The data text keeps its key order and the point in 60.0.
    EXPECT_EQ(Read(), "{\"event\":\"Time funnel\",\"data\":{\"time stamp\":1,\"fps\":60.0}}\n"
                      "{\"event\":\"Run start\",\"data\":{}}\n");
    EXPECT_EQ(Read().find("secret-key-123"), std::string::npos);
}

TEST_F(LocalServicesTest, MobileAnalyticsRefusesDataThatIsNotAJsonObject) {
    LocalMobileAnalyticsService service(File());
    ASSERT_TRUE(service.Activate(""));
    EXPECT_THROW(service.ReportEvent("Bad", "{\"a\":"), std::invalid_argument);
    // Valid JSON, yet an array; neither refusal may leave a file behind.
    EXPECT_THROW(service.ReportEvent("Bad", "[1]"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(LocalServicesTest, AnUnwritableFileIsLoggedAndTheEventDropped) {
    const RecordingLog log;
    // The folder does not exist, so the file cannot be opened; the call has to return normally all
    // the same.
    LocalMobileAnalyticsService service(_dir / "missing-folder" / "analytics.jsonl");
    ASSERT_TRUE(service.Activate(""));
    service.ReportEvent("Run start", "{}");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Run start"));
}

TEST_F(LocalServicesTest, ProductAnalyticsLogsTheEventNameOnceInitialisedAndNeverTheKey) {
    const RecordingLog log;
    LocalProductAnalyticsService service;
    service.LogEvent("Early", {});
    ASSERT_TRUE(service.Initialize("secret-key-456"));
    service.LogEvent("Run start", {{"run number", 1}});
    // One entry in all, so neither the early event nor Initialize logged anything.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].second, "analytics Run start");
    EXPECT_FALSE(log.Contains(LogLevel::Message, "secret-key-456"));
}

TEST_F(LocalServicesTest, SocialInitialisesAtOnce) {
    LocalSocialService service;
    bool done = false;
    // The callback runs inside Initialize and must already see the service as initialised, or done
    // would stay false.
    service.Initialize([&] { done = service.IsInitialized(); });
    EXPECT_TRUE(done);
    EXPECT_FALSE(service.IsActivated());
    service.ActivateApp();
    EXPECT_TRUE(service.IsActivated());
}

} // namespace
