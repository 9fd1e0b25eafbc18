#include "Infrastructure/BootstrapService.h"

#include "engine/core/Log.h"

namespace Infrastructure {

using engine::core::Log;
using engine::core::LogLevel;
using engine::core::StackTracePolicy;

void BootstrapService::Initialize() {
    const auto& settings = _assetProvider.Settings();
    _screen.SetTargetFrameRate(settings.TargetFrameRate);

    Log::SetStackTracePolicy(LogLevel::Message, StackTracePolicy::None);
    Log::SetStackTracePolicy(LogLevel::Warning, StackTracePolicy::None);
    Log::SetStackTracePolicy(LogLevel::Error, StackTracePolicy::GameOnly);

    const float percent = settings.ScreenResolutionPercent;
    if (percent >= 1) return;
    const int width = static_cast<int>(static_cast<float>(_screen.Width()) * percent);
    const int height = static_cast<int>(static_cast<float>(_screen.Height()) * percent);
    _screen.SetResolution(width, height, true);
}

} // namespace Infrastructure
