#pragma once
#include <cstdint>

namespace engine::core {

// Game time for the whole process. The application drives it once a frame; nothing here reads a
// clock, so a run replays the same way from the same frame deltas.
class Time {
public:
    // Everything zero, time scale 1, fixed step 0.02 s, longest frame 1/3 s.
    static void Reset();
    // Starts a frame of unscaledDelta seconds (clamped to [0, MaximumDeltaTime]).
    static void BeginFrame(float unscaledDelta);

    // Scaled seconds of this frame; inside a fixed step, the scaled fixed step.
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // The scaled delta smoothed over recent frames.
    [[nodiscard]] static float SmoothDeltaTime();
    // Scaled seconds since Reset.
    [[nodiscard]] static float TimeSinceStart();
    // Real (unscaled) seconds since Reset.
    [[nodiscard]] static float UnscaledTimeSinceStart();
    [[nodiscard]] static float RealtimeSinceStart() { return UnscaledTimeSinceStart(); }
    [[nodiscard]] static float TimeScale();
    [[nodiscard]] static float FixedDeltaTime();
    [[nodiscard]] static float MaximumDeltaTime();
    // Frames begun since Reset.
    [[nodiscard]] static std::int64_t FrameCount();

    // Negative scales count as 0 (paused).
    static void SetTimeScale(float scale);
    // Steps of 0 or less are ignored.
    static void SetFixedDeltaTime(float seconds);
    // Negative limits count as 0.
    static void SetMaximumDeltaTime(float seconds);

    static void BeginFixedStep();
    static void EndFixedStep();
    [[nodiscard]] static bool InFixedStep();
};

} // namespace engine::core
