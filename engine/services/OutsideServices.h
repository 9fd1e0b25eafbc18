#pragma once
// The outside services the game reports to: analytics and the social network. The game talks to
// these interfaces only; a device build plugs in the real clients, the engine ships local stand-ins.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::services {

// One field of an event; the alternative is the value's type on the wire.
using EventValue = std::variant<bool, std::int32_t, float, double, std::string>;
// Fields in the order they were added.
using EventFields = std::vector<std::pair<std::string, EventValue>>;

// The fields as one JSON object text, keys in their order; "{}" for none.
[[nodiscard]] std::string ToJsonText(const EventFields& fields);

// Reports an event as a name and a JSON object text.
class IMobileAnalyticsService {
public:
    virtual ~IMobileAnalyticsService() = default;
    // False when the service did not start; nothing is reported then.
    [[nodiscard]] virtual bool Activate(const std::string& key) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& jsonText) = 0;
};

// Logs an event as a name and its fields.
class IProductAnalyticsService {
public:
    virtual ~IProductAnalyticsService() = default;
    // The client's own diagnostics, not the events.
    virtual void SetLoggingEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool Initialize(const std::string& key) = 0;
    virtual void SetSessionEventsEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventFields& data) = 0;
};

// The social network's app link; initialised and activated at start.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // onDone runs once the attempt ends, at once or later; IsInitialized tells how it went.
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value, const EventFields& data) = 0;
};

} // namespace engine::services
