/*
 * Implements the built-in reactions: hiding, showing, sounds, tweens and scale pulses. Each
 * description's Create hands the new action a shared pointer to itself, and Play later reads its
 * parameters from there. The tween and pulse actions also hold running state, which their
 * destructors stop.
 */
#include "Common/ViewActions/ViewActions.h"

#include "Common/Audio/SoundsFactory.h"
#include "Common/Tweens/ScaleUpSettings.h"
#include "Common/Utils/Helper.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ProjectServicesProvider.h"

#include "engine/tween/TweenManager.h"

#include <utility>

namespace Common::ViewActions {

// The description must already be owned by a shared_ptr, or shared_from_this throws
// std::bad_weak_ptr. It returns the base type, hence the cast back to the concrete one.
std::unique_ptr<ViewAction> HideObject::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<HideObjectAction>(projectServicesProvider,
                                              std::static_pointer_cast<const HideObject>(shared_from_this()));
}

void HideObjectAction::Play() { Utils::Helper::SafeSetActive(_data->Target.Get(), false); }

std::unique_ptr<ViewAction> ShowObject::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<ShowObjectAction>(projectServicesProvider,
                                              std::static_pointer_cast<const ShowObject>(shared_from_this()));
}

void ShowObjectAction::Play() { Utils::Helper::SafeSetActive(_data->Target.Get(), true); }

std::unique_ptr<ViewAction> PlaySound::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<PlaySoundAction>(projectServicesProvider,
                                             std::static_pointer_cast<const PlaySound>(shared_from_this()));
}

void PlaySoundAction::Play() {
    auto& sounds = _projectServicesProvider.GetSoundsFactory();
    // A nonempty key wins even when a clip is set. With no key and no clip, the play is silent.
    if (!_data->SoundDataTypeIsEmpty()) {
        sounds.CreateSound(_data->SoundDataType);
    } else if (_data->Clip) {
        sounds.CreateSound(_data->Clip, _data->AudioSettings);
    }
}

std::unique_ptr<ViewAction> PlayTween::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<PlayTweenAction>(projectServicesProvider,
                                             std::static_pointer_cast<const PlayTween>(shared_from_this()));
}

PlayTweenAction::PlayTweenAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                                 std::shared_ptr<const PlayTween> data)
    : ViewAction(projectServicesProvider), _data(std::move(data)) {
    // The animation is built once and reused by every play. Null tween data leaves it empty, so
    // Play does nothing.
    if (_data->TweenData()) _animation.emplace(_data->TweenData()->CreateLogic(_data->Tweens()));
}

PlayTweenAction::~PlayTweenAction() {
    if (_animation) _animation->Clear();
}

void PlayTweenAction::Play() {
    if (_animation) _animation->Play();
}

std::unique_ptr<ViewAction> ScaleUp::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<ScaleUpAction>(projectServicesProvider,
                                           std::static_pointer_cast<const ScaleUp>(shared_from_this()));
}

ScaleUpAction::ScaleUpAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                             std::shared_ptr<const ScaleUp> data)
    : ViewAction(projectServicesProvider), _data(std::move(data)) {
    // If the target is missing now, the transform handle stays empty for good and later plays end
    // early.
    if (auto* target = _data->Target.Get()) {
        _transform = engine::scene::Handle<engine::scene::Transform>(target->GetTransform());
        _startScale = target->GetTransform().GetLocalScale();
    }
}

// Stops the tween before its callback could reach a destroyed action; unlike Clear, it does not
// restore the scale.
ScaleUpAction::~ScaleUpAction() { _tween.Kill(false); }

const Tweens::ScaleUpData& ScaleUpAction::Data() {
    // Resolved on first use and then cached, so later changes to the settings do not affect this
    // action.
    if (!_scaleUpData) {
        if (_data->IsCustom) {
            _scaleUpData = _data->CustomData();
        } else {
            // Static, so one default-built fallback serves all actions when no settings are
            // configured.
            static const Tweens::ScaleUpSettings none;
            const auto& settings = _projectServicesProvider.GetAssetProvider().Settings().ScaleUpSettings;
            _scaleUpData = (settings ? *settings : none).GetScaleUpData(_data->Type());
        }
    }
    return *_scaleUpData;
}

void ScaleUpAction::Play() {
    // Must come before the new tween: it stops the old one and restores the start scale. If the
    // object started at 2 and is replayed at 2.5, the new pulse grows from 2 again.
    Clear();
    auto* transform = _transform.Get();
    // The object may have gone since the action was built.
    if (transform == nullptr) return;
    const Tweens::ScaleUpData& data = Data();
    _tween = _data->Tweens()
                 .Scale(*transform, data.To, data.Time)
                 .SetEase(data.Ease)
                 .SetUnscaledTime(data.IsIgnoreTimeScale);
    // A looping pulse never completes by itself; it runs until the next Play, Clear or the
    // destructor kills it.
    if (data.IsLoop) {
        _tween.SetLoops(engine::tween::Tween::InfiniteLoops, engine::tween::LoopType::Restart);
    } else {
        // Jumps back to the start scale once the target scale is reached; there is no shrinking
        // tween.
        _tween.OnComplete([this] { Clear(); });
    }
}

void ScaleUpAction::Clear() {
    // Killed before the scale is written, so the old tween cannot overwrite the restored value.
    _tween.Kill(false);
    _tween.Reset();
    if (auto* transform = _transform.Get()) transform->SetLocalScale(_startScale);
}

} // namespace Common::ViewActions
