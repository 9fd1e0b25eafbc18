/*
 * Checks how log calls reach the console and the registered sinks, and which stack frames each
 * trace policy lets through. Small probe functions in a named namespace stand in for game code, so
 * that their frames can be told from those of the engine and the libraries. RecordingLog gives the
 * bare messages by level, while a sink that keeps the whole text shows the frames added to them.
 * Sinks and policies are shared by the process, so the tests undo them when they end.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace log_probe {

// An optimised build turns a call in tail position into a jump that leaves no frame of the
// caller; the probes must keep theirs to be found in the trace.
inline void KeepFrame() { asm volatile("" ::: "memory"); }

// Kept out of line so that it has a frame of its own; the result goes through a local because
// returning the call directly would put it in tail position.
[[gnu::noinline]] std::vector<std::string> CaptureHere(engine::core::StackTracePolicy policy) {
    auto frames = engine::core::CaptureStackTrace(policy);
    KeepFrame();
    return frames;
}

[[gnu::noinline]] void ReportFailure() {
    engine::core::Log::Error("tile pool empty");
    KeepFrame();
}

} // namespace log_probe

namespace {

using namespace engine::core;

// A prefix is enough, since a frame's text starts with the qualified function name and may go on
// after it.
bool AnyStartsWith(const std::vector<std::string>& frames, std::string_view prefix) {
    return std::any_of(frames.begin(), frames.end(), [&](const std::string& f) { return f.starts_with(prefix); });
}

// Keeps whole lines, stack frames included.
class FullTextSink final : public ILogSink {
public:
    // The sink is registered by address for its own lifetime, which is why copying is ruled out: a
    // copy would not be registered.
    FullTextSink() { Log::AddSink(this); }
    ~FullTextSink() override { Log::RemoveSink(this); }
    FullTextSink(const FullTextSink&) = delete;
    FullTextSink& operator=(const FullTextSink&) = delete;
    void Write(LogLevel, std::string_view text) override { Lines.emplace_back(text); }
    std::vector<std::string> Lines;
};

class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto level : {LogLevel::Message, LogLevel::Warning, LogLevel::Error}) {
            Log::SetStackTracePolicy(level, StackTracePolicy::None);
        }
    }
};

TEST_F(LogTest, EachLevelPrintsItsPrefixAndReachesSinks) {
    struct Case {
        LogLevel level;
        void (*write)(std::string_view);
        const char* console;
    };
    const Case cases[] = {
        {LogLevel::Message, &Log::Message, "[message] board ready\n"},
        {LogLevel::Warning, &Log::Warning, "[warning] board ready\n"},
        {LogLevel::Error, &Log::Error, "[error] board ready\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.console);
        // With false the console output stays on, so the same call can be checked on stdout and in
        // the record.
        RecordingLog log(false);
        testing::internal::CaptureStdout();
        c.write("board ready");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].first, c.level);
        EXPECT_EQ(log.Entries()[0].second, "board ready");
        EXPECT_EQ(log.Count(c.level), 1);
    }
}

TEST_F(LogTest, RecordingLogKeepsTheConsoleQuiet) {
    RecordingLog log;
    testing::internal::CaptureStdout();
    Log::Warning("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "hid"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "hid"));
}

TEST_F(LogTest, GameOnlyTraceKeepsGameFramesAndDropsEngineAndLibraryFrames) {
    // Going through std::function can put library frames between the test and the probe, which the
    // game-only trace has to drop.
    const std::function<std::vector<std::string>(StackTracePolicy)> viaLibrary = log_probe::CaptureHere;

    // The test runner's frames are library frames in every build type; the std::function call
    // may be folded into a jump by an optimised build, so it is not counted on here.
    const auto full = viaLibrary(StackTracePolicy::Full);
    EXPECT_TRUE(AnyStartsWith(full, "log_probe::CaptureHere"));
    EXPECT_TRUE(AnyStartsWith(full, "testing::"));

    const auto gameOnly = viaLibrary(StackTracePolicy::GameOnly);
    EXPECT_TRUE(AnyStartsWith(gameOnly, "log_probe::CaptureHere"));
    EXPECT_FALSE(AnyStartsWith(gameOnly, "std::"));
    EXPECT_FALSE(AnyStartsWith(gameOnly, "engine::"));
    EXPECT_FALSE(AnyStartsWith(gameOnly, "testing::"));

    EXPECT_TRUE(viaLibrary(StackTracePolicy::None).empty());
}

TEST_F(LogTest, ErrorPolicyAppendsFramesThatRecordingLogLeavesOut) {
    Log::SetStackTracePolicy(LogLevel::Error, StackTracePolicy::GameOnly);
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Error), StackTracePolicy::GameOnly);
    RecordingLog log;
    FullTextSink sink;

    log_probe::ReportFailure();
    Log::Warning("no frames");

    ASSERT_EQ(sink.Lines.size(), 2u);
    EXPECT_TRUE(sink.Lines[0].starts_with("tile pool empty\n"));
    // Frames follow the message, each on a line of its own that begins with two spaces and "at".
    EXPECT_NE(sink.Lines[0].find("\n  at log_probe::ReportFailure"), std::string::npos);
    EXPECT_EQ(sink.Lines[0].find("engine::"), std::string::npos);
    // Policies are kept per level: only Error was changed, so the warning comes without frames.
    EXPECT_EQ(sink.Lines[1], "no frames");
    EXPECT_EQ(log.Entries()[0].second, "tile pool empty");
}

TEST_F(LogTest, AFullTraceStartsAtTheCallerInEveryBuildType) {
    Log::SetStackTracePolicy(LogLevel::Error, StackTracePolicy::Full);
    RecordingLog log;
    FullTextSink sink;
    log_probe::ReportFailure();
    ASSERT_EQ(sink.Lines.size(), 1u);
    // Even the full policy leaves out the logging code's own frames: the first one listed is the
    // function that called Log::Error.
    EXPECT_TRUE(sink.Lines[0].starts_with("tile pool empty\n  at log_probe::ReportFailure")) << sink.Lines[0];
}

} // namespace
