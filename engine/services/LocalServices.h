#pragma once
// Local stand-ins for the outside services, so a device run can be checked without a network:
// what they receive lands in the data folder and the log.
#include "engine/services/OutsideServices.h"

#include <filesystem>

namespace engine::services {

// Appends each event as one line {"event": NAME, "data": {FIELDS}} to a file. The key is taken
// and dropped: it never reaches the file.
class LocalMobileAnalyticsService final : public IMobileAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // The file is made at the first event, so a run that reports nothing leaves none.
    explicit LocalMobileAnalyticsService(std::filesystem::path file) : _file(std::move(file)) {}

    [[nodiscard]] bool Activate(const std::string& key) override;
    // jsonText must be a JSON object text; a failed write is logged and the event dropped.
    void ReportEvent(const std::string& name, const std::string& jsonText) override;

    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _active = false;
};

// Logs "analytics NAME" for each event.
class LocalProductAnalyticsService final : public IProductAnalyticsService {
public:
    void SetLoggingEnabled(bool enabled) override { _loggingEnabled = enabled; }
    [[nodiscard]] bool Initialize(const std::string& key) override;
    void SetSessionEventsEnabled(bool enabled) override { _sessionEvents = enabled; }
    void LogEvent(const std::string& name, const EventFields& data) override;

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] bool SessionEventsEnabled() const { return _sessionEvents; }
    [[nodiscard]] bool LoggingEnabled() const { return _loggingEnabled; }

private:
    bool _loggingEnabled = true;
    bool _sessionEvents = false;
    bool _initialized = false;
};

// Initialises at once; app events are logged as "social NAME".
class LocalSocialService final : public ISocialService {
public:
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onDone) override;
    void ActivateApp() override { _activated = true; }
    void LogAppEvent(const std::string& name, std::optional<float> value, const EventFields& data) override;

    [[nodiscard]] bool IsActivated() const { return _activated; }

private:
    bool _initialized = false;
    bool _activated = false;
};

} // namespace engine::services
