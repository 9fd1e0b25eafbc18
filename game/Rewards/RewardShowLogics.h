#pragma once
#include "engine/core/RoutineRunner.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Infrastructure {
class ICoroutineRunner;
}

namespace Rewards {

class UIRewardsPanel;
class RewardWindowShowLogic;

// Makes every show-logic kind readable by its name in "$type". Harmless to call again.
bool RegisterShowLogicTypes();

// How a rewards panel reveals its cells; tuning picks one per use.
class RewardWindowShowLogicData {
public:
    virtual ~RewardWindowShowLogicData() = default;
    // A new logic bound to the panel and the project's routine runner.
    [[nodiscard]] virtual std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel,
                                                                            Infrastructure::ICoroutineRunner& runner) const = 0;
};

class InstantRewardShowLogicData final : public RewardWindowShowLogicData {
public:
    [[nodiscard]] std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel,
                                                                    Infrastructure::ICoroutineRunner& runner) const override;
    template <class V>
    void Fields(V&) {}
};

class MultipleRewardShowLogicData final : public RewardWindowShowLogicData {
public:
    float AppearanceStageTime = 1.5F;
    float AfterAppearanceScaleUpTime = 0.25F;
    engine::tween::Ease AfterAppearanceScaleUpEase = engine::tween::Ease::OutBack;
    float WaitCanExitStageTime = 1.0F;
    float ShowExitButtonTime = 0.5F;

    [[nodiscard]] std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel,
                                                                    Infrastructure::ICoroutineRunner& runner) const override;
    template <class V>
    void Fields(V& v) {
        v("AppearanceStageTime", AppearanceStageTime);
        v("AfterAppearanceScaleUpTime", AfterAppearanceScaleUpTime);
        v("AfterAppearanceScaleUpEase", AfterAppearanceScaleUpEase);
        v("WaitCanExitStageTime", WaitCanExitStageTime);
        v("ShowExitButtonTime", ShowExitButtonTime);
    }
};

class PeriodicallyRewardShowLogicData final : public RewardWindowShowLogicData {
public:
    float BetweenApearanceCellDelay = 0.5F;

    [[nodiscard]] std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel,
                                                                    Infrastructure::ICoroutineRunner& runner) const override;
    template <class V>
    void Fields(V& v) {
        v("BetweenApearanceCellDelay", BetweenApearanceCellDelay);
    }
};

class RewardWindowShowLogic {
public:
    RewardWindowShowLogic(UIRewardsPanel& panel, Infrastructure::ICoroutineRunner& coroutineRunner);
    virtual ~RewardWindowShowLogic() = default;
    [[nodiscard]] virtual float AppearanceAnimationDuration() const = 0;
    virtual void Start() = 0;
    virtual void DoUpdate(float deltaTime) = 0;

protected:
    // Weak: the routine runner outlives the panel.
    engine::scene::Handle<UIRewardsPanel> _panel;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
};

// Every cell and the exit at once.
class InstantRewardShowLogic final : public RewardWindowShowLogic {
public:
    using RewardWindowShowLogic::RewardWindowShowLogic;
    [[nodiscard]] float AppearanceAnimationDuration() const override { return 0; }
    void Start() override;
    void DoUpdate(float) override {}
};

enum class ShowStageType { Appearance = 0, WaitCanExit = 1, CanExit = 2 };

// Appearance views for a while, then the cells grow in, then the exit fades in; driven by DoUpdate.
class MultipleRewardShowLogic final : public RewardWindowShowLogic {
public:
    MultipleRewardShowLogic(UIRewardsPanel& panel, Infrastructure::ICoroutineRunner& runner,
                            const MultipleRewardShowLogicData& data)
        : RewardWindowShowLogic(panel, runner), _data(data) {}
    [[nodiscard]] float AppearanceAnimationDuration() const override { return 0; }
    void Start() override;
    void DoUpdate(float deltaTime) override;
    [[nodiscard]] ShowStageType Stage() const { return _stageType; }

private:
    void ApplyTweens();

    MultipleRewardShowLogicData _data;
    ShowStageType _stageType = ShowStageType::Appearance;
    float _currentStageTime = 0;
    // Time since the cells started growing and since the exit started fading; negative: not yet.
    float _scaleTime = -1;
    float _fadeTime = -1;
};

// One cell after another on the routine runner; the routine holds only weak handles, so it ends
// quietly when its window or the lobby is gone.
class PeriodicallyRewardShowLogic final : public RewardWindowShowLogic {
public:
    PeriodicallyRewardShowLogic(UIRewardsPanel& panel, Infrastructure::ICoroutineRunner& runner,
                                const PeriodicallyRewardShowLogicData& data)
        : RewardWindowShowLogic(panel, runner), _data(data) {}
    [[nodiscard]] float AppearanceAnimationDuration() const override;
    void Start() override;
    void DoUpdate(float) override {}

private:
    PeriodicallyRewardShowLogicData _data;
    engine::core::RoutineHandle _appearanceCoroutine;
};

} // namespace Rewards
