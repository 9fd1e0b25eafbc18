#pragma once
#include "engine/services/OutsideServices.h"

#include <string>

namespace Common::Analytics {

// One outside service events go to.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Send(const std::string& eventName, const engine::services::EventFields& data, int importanceCode) = 0;
};

// Over the mobile-analytics service: the fields go as one JSON object text. Each provider starts its
// service when made with start true (outside the editor), and drops every event until it has.
class DravikAnalyticsProvider final : public IAnalyticsProvider {
public:
    DravikAnalyticsProvider(engine::services::IMobileAnalyticsService& service, const std::string& key, bool start);
    void Send(const std::string& eventName, const engine::services::EventFields& data, int importanceCode) override;
    [[nodiscard]] bool IsActive() const { return _isActive; }

private:
    engine::services::IMobileAnalyticsService& _service;
    bool _isActive = false;
};

// Over the product-analytics service: the fields go as they are.
class VaronelAnalyticsProvider final : public IAnalyticsProvider {
public:
    VaronelAnalyticsProvider(engine::services::IProductAnalyticsService& service, const std::string& key, bool start);
    void Send(const std::string& eventName, const engine::services::EventFields& data, int importanceCode) override;
    [[nodiscard]] bool IsActive() const { return _isActive; }

private:
    engine::services::IProductAnalyticsService& _service;
    bool _isActive = false;
};

// Over the social network: started for its app link; events reach it only with sendEvents.
class SorvaneAnalyticsProvider final : public IAnalyticsProvider {
public:
    SorvaneAnalyticsProvider(engine::services::ISocialService& service, bool sendEvents, bool start);
    void Send(const std::string& eventName, const engine::services::EventFields& data, int importanceCode) override;
    [[nodiscard]] bool IsActive() const { return _isActive; }

private:
    void OnInitialized();

    engine::services::ISocialService& _service;
    bool _sendEvents;
    bool _isActive = false;
};

} // namespace Common::Analytics
