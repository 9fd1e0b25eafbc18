#pragma once
#include "engine/di/Deps.h"

#include <string>

namespace Common::Analytics {

class AnalyticsEvent;
class AnalyticsEventFactory;
class AnalyticsService;

// How a run ended; sent as its name.
enum class EndCoreSessionAnalyticsType { Win = 0, Lose = 1, Exit = 2 };
[[nodiscard]] const char* ToString(EndCoreSessionAnalyticsType type);

// One method per analytics event, the only way the game reports one. Unless a method says
// otherwise an event carries "time stamp", "run number" and "chapter number" first, then its own
// fields in order.
class ProxyAnalyticsService {
public:
    static constexpr const char* TimeFunnelEventName = "Time funnel";
    static constexpr const char* RewardShowEventName = "RewardShow";
    static constexpr const char* TryShowRewardShowEventName = "RV_tryshow";
    static constexpr const char* StartInappEventName = "Inapp start";
    static constexpr const char* SuccessInappEventName = "Inapp success";
    static constexpr const char* StartTutorialSequenceEventName = "Tutorial sequence start";
    static constexpr const char* EndTutorialSequenceEventName = "Tutorial sequence end";
    static constexpr const char* StartCoreSessionEventName = "Run start";
    static constexpr const char* EndCoreSessionEventName = "Run end";
    static constexpr const char* StartAutoBattleEventName = "Battle start";
    static constexpr const char* EndAutoBattleEventName = "Battle end";
    static constexpr const char* StartQuadrelEventName = "Minigame start";
    static constexpr const char* EndQuadrelEventName = "Minigame end";
    static constexpr const char* OpenShopChestEventName = "Chest open";
    static constexpr const char* BuyTalentEventName = "Talent buy";
    static constexpr const char* EquipItemEventName = "Equip item";
    static constexpr const char* UpgradeEquipItemEventName = "Upgrade item";
    static constexpr const char* MergeEquipItemEventName = "Merge item";
    static constexpr const char* BuyEnergyEventName = "Buy energy";
    static constexpr const char* GetChapterRewardEventName = "Chapter reward";

    using Deps = engine::di::Deps<AnalyticsEventFactory, AnalyticsService>;
    ProxyAnalyticsService(AnalyticsEventFactory& analyticsEventFactory, AnalyticsService& analyticsService)
        : _analyticsEventFactory(analyticsEventFactory), _analyticsService(analyticsService) {}

    // Only "time stamp" = time and "fps", the frame rate (0 while the game is paused).
    void TimeFunnel(int time);
    void RewardShow(const std::string& source, const std::string& itemId, bool rewarded);
    void TryShowRewardShow(const std::string& source, const std::string& itemId);
    void StartInapp(const std::string& inappId);
    void SuccessInapp(const std::string& inappId);
    void StartTutorialSequence(const std::string& sequenceName);
    void EndTutorialSequence(const std::string& sequenceName);
    void StartCoreSession();
    void EndCoreSession(EndCoreSessionAnalyticsType endCoreSessionType);
    void StartAutoBattle(int autoBattleNumber);
    // result: "Win" or "Lose".
    void EndAutoBattle(int autoBattleNumber, const std::string& result);
    void StartQuadrel(int autoBattleNumber);
    void EndQuadrel(int autoBattleNumber);
    void OpenShopChest(const std::string& chestId, const std::string& currency, int numberAtTime);
    void BuyTalent(const std::string& stageId, const std::string& statId, int upgradesCount);
    void EquipItem(const std::string& itemId, const std::string& itemRarity);
    void UpgradeEquipItem(const std::string& itemId, const std::string& itemRarity, int newLevel);
    void MergeEquipItem(const std::string& itemId, const std::string& itemRarity, bool autoMerge);
    void BuyEnergy(const std::string& itemId);
    void GetChapterReward(int rewardChapterNumber, const std::string& rewardId);

    // A ready event, as it is.
    void Send(const AnalyticsEvent& analyticsEvent);

    // The frame rate a time funnel event carries: 0 for a zero (paused) or non-finite frame time.
    [[nodiscard]] static float FramesPerSecond(float smoothDeltaTime);

private:
    // The event with the common fields.
    [[nodiscard]] AnalyticsEvent CreateCommonEvent(const char* eventName) const;

    AnalyticsEventFactory& _analyticsEventFactory;
    AnalyticsService& _analyticsService;
};

} // namespace Common::Analytics
