/*
 * Stands in for the analytics and social clients by writing events to a file or the log. Each
 * service drops events until its own flag is set: Activate, Initialize or ActivateApp. Keys are
 * ignored.
 */
#include "engine/services/LocalServices.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace engine::services {

bool LocalMobileAnalyticsService::Activate(const std::string&) {
    _active = true;
    return true;
}

void LocalMobileAnalyticsService::ReportEvent(const std::string& name, const std::string& jsonText) {
    if (!_active) return;
    nlohmann::ordered_json data;
    try {
        // Parsed before the file is opened, so a bad event throws without leaving a partial line.
        data = nlohmann::ordered_json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument("Analytics event " + name + " carries data that is not JSON: " + e.what());
    }
    // Text such as [1] or 3 parses as JSON but is refused here.
    if (!data.is_object()) throw std::invalid_argument("Analytics event " + name + " carries data that is not an object");
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = name;
    line["data"] = std::move(data);
    std::ofstream out(_file, std::ios::app);
    if (out) out << line.dump() << '\n';
    // A file that did not open leaves the stream failed, so this test covers that too.
    if (!out) core::Log::Warning("Could not write the analytics event " + name + " to " + _file.string());
}

bool LocalProductAnalyticsService::Initialize(const std::string&) {
    _initialized = true;
    return true;
}

void LocalProductAnalyticsService::LogEvent(const std::string& name, const EventFields&) {
    if (_initialized) core::Log::Message("analytics " + name);
}

void LocalSocialService::Initialize(std::function<void()> onDone) {
    _initialized = true;
    // An empty std::function would throw when called.
    if (onDone) onDone();
}

void LocalSocialService::LogAppEvent(const std::string& name, std::optional<float>, const EventFields&) {
    if (_activated) core::Log::Message("social " + name);
}

} // namespace engine::services
