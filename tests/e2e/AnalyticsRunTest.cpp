/*
 * Plays the same script twice over one data folder, first as the editor and then with --device,
 * and checks what each run leaves in analytics.jsonl. The editor run has to go first, because its
 * check is that the file does not exist. The device run's events are then read line by line and
 * the funnel's time stamps gathered in order.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// On a device the play time funnel reaches the local analytics file; in the editor nothing is sent.
TEST(AnalyticsRun, OnADeviceHalfAMinuteOfPlayReportsTheFirstTwoTimeThresholds) {
    TempDir dir("analytics");
    const auto script = dir.WriteScript("play.txt", "seconds 31\nquit\n");
    const auto file = dir.Path() / "analytics.jsonl";

    const auto editor = RunGame("--data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    ASSERT_EQ(editor.ExitCode, 0) << editor.Output;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(editor.Output.find("[message] analytics "), std::string::npos) << editor.Output;

    // The editor run's preferences are removed so that the device run does not go on from them.
    std::filesystem::remove(dir.Path() / "preferences.json");
    const auto device = RunGame("--device --data-dir '" + dir.Path().string() + "' --script '" + script + "'");
    ASSERT_EQ(device.ExitCode, 0) << device.Output;
    EXPECT_NE(device.Output.find("[message] Analytics Varonel init done\n"), std::string::npos) << device.Output;
    EXPECT_NE(device.Output.find("[message] analytics Time funnel\n"), std::string::npos) << device.Output;
    std::ifstream in(file);
    std::vector<int> times;
    for (std::string line; std::getline(in, line);) {
        // ordered_json keeps the keys as written; plain json would sort them and put fps before
        // time stamp.
        const auto event = nlohmann::ordered_json::parse(line);
        ASSERT_EQ(event.begin().key(), "event") << line;
        if (event["event"] != "Time funnel") continue;
        const auto& data = event["data"];
        ASSERT_EQ(data.size(), 2u) << line;
        EXPECT_EQ(data.begin().key(), "time stamp") << line;
        EXPECT_TRUE(data["time stamp"].is_number_integer()) << line;
        EXPECT_TRUE(data["fps"].is_number()) << line;
        times.push_back(data["time stamp"].get<int>());
    }
    // The script's 31 seconds pass the marks at 1 and 30, each reported once.
    EXPECT_EQ(times, (std::vector<int>{1, 30}));
}

} // namespace
