/*
 * Checks which analytics services start, with which keys and in what order, by building the test
 * app and reading what its recording doubles received. Events enter through the proxy and should
 * reach the active providers that carry events. The last test builds a single provider directly,
 * to cover the ways its social service can come up.
 */
#include "Common/Analytics/AnalyticsService.h"

#include "game/Common/Analytics/AnalyticsTestApp.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AnalyticsTesting::AnalyticsTestApp;
using Common::Analytics::DravikAnalyticsProvider;
using Common::Analytics::SorvaneAnalyticsProvider;
using Common::Analytics::VaronelAnalyticsProvider;
using engine::core::LogLevel;
using engine::core::RecordingLog;

TEST(AnalyticsService, OnADeviceEachProviderStartsItsServiceWithItsKeyInOrder) {
    // Has to exist before the app, because the providers start, and log, while the app is being
    // built.
    const RecordingLog log;
    AnalyticsTestApp app(false);
    const auto& providers = app.Service->Providers();
    // An assertion rather than an expectation, since the three indexed lookups below need the list
    // to have that length.
    ASSERT_EQ(providers.size(), 3u);
    EXPECT_NE(dynamic_cast<DravikAnalyticsProvider*>(providers[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<VaronelAnalyticsProvider*>(providers[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<SorvaneAnalyticsProvider*>(providers[2].get()), nullptr);
    EXPECT_EQ(app.Mobile.Keys, std::vector<std::string>{"dravik-key-2"});
    // The order matters as well as the content: logging is set before the service is initialised,
    // and sessions are turned on after it.
    EXPECT_EQ(app.Product.Calls, (std::vector<std::string>{"logging off", "initialise varonel-key-1", "sessions on"}));
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Analytics Varonel init done"));
    EXPECT_EQ(app.SocialNetwork.Activations, 1);

    app.Proxy->StartCoreSession();
    // One call on the proxy becomes one event in each of the two services that carry events.
    EXPECT_EQ(app.Mobile.Events.size(), 1u);
    EXPECT_EQ(app.Product.Events.size(), 1u);
    EXPECT_TRUE(app.SocialNetwork.Events.empty()) << "the social network carries no events";
    // The keys stay in the settings: no event or log line carries them.
    for (const auto& [level, text] : log.Entries()) {
        EXPECT_EQ(text.find("key-"), std::string::npos) << text;
    }
    EXPECT_EQ(app.Mobile.Events[0].second.find("key-"), std::string::npos);
}

TEST(AnalyticsService, InTheEditorNoProviderStartsSoEventsGoNowhere) {
    AnalyticsTestApp app(true);
    EXPECT_TRUE(app.Mobile.Keys.empty());
    EXPECT_TRUE(app.Product.Calls.empty());
    EXPECT_EQ(app.SocialNetwork.Activations, 0);
    EXPECT_FALSE(app.SocialNetwork.Initialized);
    // Both calls must be harmless without a running provider: they return normally and leave no
    // event behind.
    app.Proxy->StartCoreSession();
    app.Proxy->TimeFunnel(1);
    EXPECT_TRUE(app.Mobile.Events.empty());
    EXPECT_TRUE(app.Product.Events.empty());
}

TEST(AnalyticsService, MissingSettingsGiveEmptyKeys) {
    AnalyticsTestApp app(false, "{}");
    // The single entry shows that the service was still started, only without a key. A list with
    // no entries would mean that it never started.
    EXPECT_EQ(app.Mobile.Keys, std::vector<std::string>{""});
}

TEST(SorvaneAnalyticsProvider, ActivatesTheAppOnceTheSocialServiceIsInitialised) {
    const struct {
        const char* Name;
        bool AlreadyInitialized;
        bool Succeeds;
        bool Active;
    } cases[] = {
        {"initialised at start", false, true, true},
        {"already initialised", true, true, true},
        {"failed", false, false, false},
    };
    // The provider settles its state while it is constructed, so it can be checked straight away.
    // An already initialised service is activated just like a fresh one, once; a failed one is
    // logged, stays inactive and drops what is sent to it.
    for (const auto& c : cases) {
        const RecordingLog log;
        AnalyticsTesting::Social social;
        social.Initialized = c.AlreadyInitialized;
        social.Succeeds = c.Succeeds;
        SorvaneAnalyticsProvider provider(social, true, true);
        EXPECT_EQ(provider.IsActive(), c.Active) << c.Name;
        EXPECT_EQ(social.Activations, c.Active ? 1 : 0) << c.Name;
        EXPECT_EQ(log.Contains(LogLevel::Message, "Failed to Initialize the Sorvane SDK"), !c.Active) << c.Name;
        provider.Send("Run start", {}, 0);
        EXPECT_EQ(social.Events.size(), c.Active ? 1u : 0u) << c.Name;

        // The second argument turns event sending off. The count still holds the first provider's
        // event, so an unchanged number means that this one added nothing.
        SorvaneAnalyticsProvider silent(social, false, true);
        silent.Send("Run start", {}, 0);
        EXPECT_EQ(social.Events.size(), c.Active ? 1u : 0u) << c.Name << ": without sendEvents nothing goes";
    }
}

} // namespace
