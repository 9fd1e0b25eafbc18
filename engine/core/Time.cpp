/*
 * Keeps the game's time in one process-wide state that BeginFrame advances and the getters read.
 * BeginFrame is to be called once a frame, before that frame's deltas are read, and BeginFixedStep
 * and EndFixedStep bracket the code that should see the fixed step instead.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::core {
namespace {

constexpr float DefaultFixedStep = 0.02f;
constexpr float DefaultMaximumDelta = 1.0f / 3.0f;
// Weight of the newest frame in the smoothed delta.
constexpr float SmoothingWeight = 0.2f;

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    // Sums in double so long sessions keep sub-millisecond precision.
    double sinceStart = 0;
    double unscaledSinceStart = 0;
    float scale = 1;
    float fixedStep = DefaultFixedStep;
    float maximumDelta = DefaultMaximumDelta;
    std::int64_t frames = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

void Time::Reset() { State() = TimeState{}; }

void Time::BeginFrame(float unscaledDelta) {
    auto& s = State();
    // NaN fails every comparison; treat it as an empty frame.
    const float clamped = unscaledDelta > 0 ? std::min(unscaledDelta, s.maximumDelta) : 0.0f;
    s.unscaledDelta = clamped;
    // With the default limit and scale 0.5, a 0.5 s frame is cut to 1/3 s and gives a delta of 1/6
    // s.
    s.delta = clamped * s.scale;
    s.sinceStart += s.delta;
    s.unscaledSinceStart += clamped;
    // The first frame has no history to smooth against.
    s.smoothDelta = s.frames == 0 ? s.delta : s.smoothDelta + SmoothingWeight * (s.delta - s.smoothDelta);
    // Counted last, since the smoothing above recognises the first frame by a count of 0.
    ++s.frames;
}

float Time::DeltaTime() {
    const auto& s = State();
    // A new scale shows at once inside a fixed step, but outside it only from the next BeginFrame.
    return s.inFixedStep ? s.fixedStep * s.scale : s.delta;
}

// Stays the frame's own delta even inside a fixed step.
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
float Time::SmoothDeltaTime() { return State().smoothDelta; }
float Time::TimeSinceStart() { return static_cast<float>(State().sinceStart); }
float Time::UnscaledTimeSinceStart() { return static_cast<float>(State().unscaledSinceStart); }
float Time::TimeScale() { return State().scale; }
float Time::FixedDeltaTime() { return State().fixedStep; }
float Time::MaximumDeltaTime() { return State().maximumDelta; }
std::int64_t Time::FrameCount() { return State().frames; }

// NaN also fails the comparison and pauses.
void Time::SetTimeScale(float scale) { State().scale = scale > 0 ? scale : 0.0f; }

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) State().fixedStep = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) { State().maximumDelta = seconds > 0 ? seconds : 0.0f; }

void Time::BeginFixedStep() { State().inFixedStep = true; }
void Time::EndFixedStep() { State().inFixedStep = false; }
bool Time::InFixedStep() { return State().inFixedStep; }

} // namespace engine::core
