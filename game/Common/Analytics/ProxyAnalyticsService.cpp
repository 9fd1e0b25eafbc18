/*
 * Turns game actions into named analytics events and sends them at once. Most methods start from
 * CreateCommonEvent, add their own fields in a fixed order and pass the result to Send, which
 * hands it to AnalyticsService. The time funnel starts from a bare event instead. Field names must
 * differ within an event, the three common ones included, or AddField throws.
 */
#include "Common/Analytics/ProxyAnalyticsService.h"

#include "Common/Analytics/AnalyticsEvent.h"
#include "Common/Analytics/AnalyticsEventFactory.h"
#include "Common/Analytics/AnalyticsService.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Common::Analytics {

// The returned text goes out as the "end type" value, so changing it changes the reported data. A
// value outside the enum gives "Unknown".
const char* ToString(EndCoreSessionAnalyticsType type) {
    switch (type) {
    case EndCoreSessionAnalyticsType::Win: return "Win";
    case EndCoreSessionAnalyticsType::Lose: return "Lose";
    case EndCoreSessionAnalyticsType::Exit: return "Exit";
    }
    return "Unknown";
}

// A frame time of 0.02 gives about 50. The negated comparison also catches NaN, which a plain test
// for zero or less would let through.
float ProxyAnalyticsService::FramesPerSecond(float smoothDeltaTime) {
    // The smoothed frame time is scaled, so it is 0 while paused; infinity is no JSON number.
    if (!(smoothDeltaTime > 0) || !std::isfinite(smoothDeltaTime)) return 0;
    const float fps = 1.0f / smoothDeltaTime;
    // A tiny positive frame time can still overflow: 1 / 1e-40 is beyond the float range and
    // becomes infinity, so it is reported as 0.
    return std::isfinite(fps) ? fps : 0;
}

// Returned by value with three fields already set, so a caller can't add "time stamp", "run
// number" or "chapter number" again.
AnalyticsEvent ProxyAnalyticsService::CreateCommonEvent(const char* eventName) const {
    auto analyticsEvent = _analyticsEventFactory.CreateEvent(eventName);
    analyticsEvent.AddTimeStamp().AddRunNumber().AddChapterNumber();
    return analyticsEvent;
}

void ProxyAnalyticsService::Send(const AnalyticsEvent& analyticsEvent) { _analyticsService.SendEvent(analyticsEvent); }

void ProxyAnalyticsService::TimeFunnel(int time) {
    auto analyticsEvent = _analyticsEventFactory.CreateEvent(TimeFunnelEventName);
    // The given time replaces the play time from the save, and run and chapter are left out.
    analyticsEvent.AddTimeStamp(time).AddField("fps", FramesPerSecond(engine::core::Time::SmoothDeltaTime()));
    Send(analyticsEvent);
}

void ProxyAnalyticsService::RewardShow(const std::string& source, const std::string& itemId, bool rewarded) {
    // The builders return a reference to the temporary event, which lives until the end of this
    // full expression. Send must therefore stay in the same statement; a reference kept past it
    // would dangle.
    Send(CreateCommonEvent(RewardShowEventName).AddField("source", source).AddField("item id", itemId).AddField("rewarded", rewarded));
}

// Reports the wish to see a video, whether or not one can be shown; it has no "rewarded" field,
// unlike RewardShow.
void ProxyAnalyticsService::TryShowRewardShow(const std::string& source, const std::string& itemId) {
    Send(CreateCommonEvent(TryShowRewardShowEventName).AddField("source", source).AddField("item id", itemId));
}

void ProxyAnalyticsService::StartInapp(const std::string& inappId) {
    Send(CreateCommonEvent(StartInappEventName).AddField("inapp id", inappId));
}

// Carries the same "inapp id" field as StartInapp, so a start and its success can be matched by
// id.
void ProxyAnalyticsService::SuccessInapp(const std::string& inappId) {
    Send(CreateCommonEvent(SuccessInappEventName).AddField("inapp id", inappId));
}

void ProxyAnalyticsService::StartTutorialSequence(const std::string& sequenceName) {
    Send(CreateCommonEvent(StartTutorialSequenceEventName).AddField("sequence", sequenceName));
}

void ProxyAnalyticsService::EndTutorialSequence(const std::string& sequenceName) {
    Send(CreateCommonEvent(EndTutorialSequenceEventName).AddField("sequence", sequenceName));
}

void ProxyAnalyticsService::StartCoreSession() { Send(CreateCommonEvent(StartCoreSessionEventName)); }

// The energy count is read while this event is built, so energy spent or granted before the call
// is already included.
void ProxyAnalyticsService::EndCoreSession(EndCoreSessionAnalyticsType endCoreSessionType) {
    Send(CreateCommonEvent(EndCoreSessionEventName)
             .AddField("end type", std::string(ToString(endCoreSessionType)))
             .AddEnergyCount());
}

void ProxyAnalyticsService::StartAutoBattle(int autoBattleNumber) {
    Send(CreateCommonEvent(StartAutoBattleEventName).AddAutoBattleNumber(autoBattleNumber));
}

// The result is passed on unchecked, so the caller is responsible for its spelling.
void ProxyAnalyticsService::EndAutoBattle(int autoBattleNumber, const std::string& result) {
    Send(CreateCommonEvent(EndAutoBattleEventName).AddAutoBattleNumber(autoBattleNumber).AddField("result", result));
}

// Shares the field "battle number" with the battle events; the event name alone tells the two
// apart.
void ProxyAnalyticsService::StartQuadrel(int autoBattleNumber) {
    Send(CreateCommonEvent(StartQuadrelEventName).AddAutoBattleNumber(autoBattleNumber));
}

void ProxyAnalyticsService::EndQuadrel(int autoBattleNumber) {
    Send(CreateCommonEvent(EndQuadrelEventName).AddAutoBattleNumber(autoBattleNumber));
}

// The count goes out under "number", a name BuyTalent also uses for its upgrade count, so its
// meaning depends on the event name.
void ProxyAnalyticsService::OpenShopChest(const std::string& chestId, const std::string& currency, int numberAtTime) {
    Send(CreateCommonEvent(OpenShopChestEventName)
             .AddField("chest id", chestId)
             .AddField("currency", currency)
             .AddField("number", static_cast<std::int32_t>(numberAtTime)));
}

void ProxyAnalyticsService::BuyTalent(const std::string& stageId, const std::string& statId, int upgradesCount) {
    Send(CreateCommonEvent(BuyTalentEventName)
             .AddField("stage id", stageId)
             .AddField("stat", statId)
             .AddField("number", static_cast<std::int32_t>(upgradesCount)));
}

// The key "itemRarity" has no space, unlike "item id"; the three equipment events spell it alike
// and have to change together.
void ProxyAnalyticsService::EquipItem(const std::string& itemId, const std::string& itemRarity) {
    Send(CreateCommonEvent(EquipItemEventName).AddField("item id", itemId).AddField("itemRarity", itemRarity));
}

// The level is sent as given, so the caller passes the level after the upgrade.
void ProxyAnalyticsService::UpgradeEquipItem(const std::string& itemId, const std::string& itemRarity, int newLevel) {
    Send(CreateCommonEvent(UpgradeEquipItemEventName)
             .AddField("item id", itemId)
             .AddField("itemRarity", itemRarity)
             .AddField("new level", static_cast<std::int32_t>(newLevel)));
}

void ProxyAnalyticsService::MergeEquipItem(const std::string& itemId, const std::string& itemRarity, bool autoMerge) {
    Send(CreateCommonEvent(MergeEquipItemEventName)
             .AddField("item id", itemId)
             .AddField("itemRarity", itemRarity)
             .AddField("auto merge", autoMerge));
}

// Names the item bought, not the resulting energy; that count is added in EndCoreSession.
void ProxyAnalyticsService::BuyEnergy(const std::string& itemId) {
    Send(CreateCommonEvent(BuyEnergyEventName).AddField("item id", itemId));
}

// The reward's chapter needs a field name of its own beside the common one: claiming the reward of
// chapter 3 while playing chapter 5 sends "chapter number" 5 and "reward chapter" 3.
void ProxyAnalyticsService::GetChapterReward(int rewardChapterNumber, const std::string& rewardId) {
    Send(CreateCommonEvent(GetChapterRewardEventName)
             .AddField("reward chapter", static_cast<std::int32_t>(rewardChapterNumber))
             .AddField("reward id", rewardId));
}

} // namespace Common::Analytics
