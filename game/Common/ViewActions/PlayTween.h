/*
 * Describes playing a tween: it pairs shared tween data with the manager that runs it, and the
 * action made by Create reads both.
 */
#pragma once
#include "Common/Tweens/TweenData.h"
#include "Common/ViewActions/ViewActionData.h"

#include <memory>
#include <utility>

namespace engine::tween {
class TweenManager;
}

namespace Common::ViewActions {

// Plays a tween description on the tween manager it was built with.
class PlayTween final : public ViewActionData {
public:
    PlayTween(std::shared_ptr<const Tweens::TweenData> tweenData, engine::tween::TweenManager& tweens)
        : _tweenData(std::move(tweenData)), _tweens(tweens) {}

    [[nodiscard]] const std::shared_ptr<const Tweens::TweenData>& TweenData() const { return _tweenData; }
    [[nodiscard]] engine::tween::TweenManager& Tweens() const { return _tweens; }
    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

private:
    // May be null; the action then has no animation and its Play does nothing.
    std::shared_ptr<const Tweens::TweenData> _tweenData;
    // Held by reference, so the manager must outlive this description.
    engine::tween::TweenManager& _tweens;
};

} // namespace Common::ViewActions
