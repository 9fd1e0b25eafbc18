/*
 * Adapts three outside services to one Send call. Each constructor starts its service when asked
 * to, and _isActive records whether that worked; Send drops events while it is false, with no
 * queue for later. Two of the services answer at once, while the third may finish starting in a
 * callback.
 */
#include "Common/Analytics/AnalyticsProviders.h"

#include "engine/core/Log.h"

#include <optional>

namespace Common::Analytics {

DravikAnalyticsProvider::DravikAnalyticsProvider(engine::services::IMobileAnalyticsService& service,
                                                 const std::string& key, bool start)
    : _service(service) {
    // One attempt at starting: if Activate returns false, this provider stays silent for good.
    if (start) _isActive = _service.Activate(key);
}

void DravikAnalyticsProvider::Send(const std::string& eventName, const engine::services::EventFields& data, int) {
    // The JSON text is built inside the check, so an inactive provider costs no conversion.
    if (_isActive) _service.ReportEvent(eventName, engine::services::ToJsonText(data));
}

VaronelAnalyticsProvider::VaronelAnalyticsProvider(engine::services::IProductAnalyticsService& service,
                                                   const std::string& key, bool start)
    : _service(service) {
    if (!start) return;
    // Logging is switched off before Initialize, so the setting is in place when the service
    // starts; session events are enabled after it has succeeded.
    _service.SetLoggingEnabled(false);
    _isActive = _service.Initialize(key);
    if (!_isActive) return;
    _service.SetSessionEventsEnabled(true);
    engine::core::Log::Message("Analytics Varonel init done");
}

void VaronelAnalyticsProvider::Send(const std::string& eventName, const engine::services::EventFields& data, int) {
    if (_isActive) _service.LogEvent(eventName, data);
}

SorvaneAnalyticsProvider::SorvaneAnalyticsProvider(engine::services::ISocialService& service, bool sendEvents,
                                                   bool start)
    : _service(service), _sendEvents(sendEvents) {
    if (!start) return;
    // An already running service is activated directly; otherwise activation waits for the
    // callback, and events sent until then are dropped.
    if (_service.IsInitialized()) {
        _service.ActivateApp();
        _isActive = true;
        return;
    }
    // The provider lives for the process, so the callback never outlives it.
    _service.Initialize([this] { OnInitialized(); });
}

void SorvaneAnalyticsProvider::OnInitialized() {
    // The callback alone does not prove success, so the state is asked again before the provider
    // becomes active.
    if (!_service.IsInitialized()) {
        engine::core::Log::Message("Failed to Initialize the Sorvane SDK");
        return;
    }
    _service.ActivateApp();
    _isActive = true;
}

void SorvaneAnalyticsProvider::Send(const std::string& eventName, const engine::services::EventFields& data, int) {
    // Activation and sending are separate: with _sendEvents false the app is still activated, but
    // no event goes out.
    if (_isActive && _sendEvents) _service.LogAppEvent(eventName, std::nullopt, data);
}

} // namespace Common::Analytics
