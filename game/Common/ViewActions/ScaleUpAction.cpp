/*
 * Runs a scale pulse on the described object. The constructor records the transform and start
 * scale, Play resets to that scale and starts a tween, and Clear undoes it. Pulse values are
 * resolved on the first play that finds its target and then kept.
 */
#include "Common/ViewActions/ScaleUpAction.h"

#include "Common/Tweens/ScaleUpSettings.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ProjectServicesProvider.h"

#include "engine/tween/TweenManager.h"

#include <utility>

namespace Common::ViewActions {

std::unique_ptr<ViewAction> ScaleUp::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<ScaleUpAction>(projectServicesProvider,
                                           std::static_pointer_cast<const ScaleUp>(shared_from_this()));
}

ScaleUpAction::ScaleUpAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                             std::shared_ptr<const ScaleUp> data)
    : ViewAction(projectServicesProvider), _data(std::move(data)) {
    if (auto* target = _data->Target.Get()) {
        _transform = engine::scene::Handle<engine::scene::Transform>(target->GetTransform());
        _startScale = target->GetTransform().GetLocalScale();
    }
}

// The completion callback captures this, so the tween must not outlive the action. The object
// keeps the scale it has reached.
ScaleUpAction::~ScaleUpAction() { _tween.Kill(false); }

const Tweens::ScaleUpData& ScaleUpAction::Data() {
    if (!_scaleUpData) {
        if (_data->IsCustom) {
            _scaleUpData = _data->CustomData();
        } else {
            // Default-built settings stand in when none are configured, so the lookup by key still
            // has an object to ask.
            static const Tweens::ScaleUpSettings none;
            const auto& settings = _projectServicesProvider.GetAssetProvider().Settings().ScaleUpSettings;
            _scaleUpData = (settings ? *settings : none).GetScaleUpData(_data->Type());
        }
    }
    return *_scaleUpData;
}

void ScaleUpAction::Play() {
    // With a start scale of 1 and a replay at 1.1, this puts 1 back first, so the new pulse does
    // not grow from 1.1.
    Clear();
    auto* transform = _transform.Get();
    if (transform == nullptr) return;
    const Tweens::ScaleUpData& data = Data();
    _tween = _data->Tweens()
                 .Scale(*transform, data.To, data.Time)
                 .SetEase(data.Ease)
                 .SetUnscaledTime(data.IsIgnoreTimeScale);
    if (data.IsLoop) {
        _tween.SetLoops(engine::tween::Tween::InfiniteLoops, engine::tween::LoopType::Restart);
    } else {
        _tween.OnComplete([this] { Clear(); });
    }
}

void ScaleUpAction::Clear() {
    _tween.Kill(false);
    _tween.Reset();
    if (auto* transform = _transform.Get()) transform->SetLocalScale(_startScale);
}

} // namespace Common::ViewActions
