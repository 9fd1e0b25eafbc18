/*
 * Plays scale pulses on its own object and can also snap it to either end. Each public pulse first
 * runs TryInit, which fixes the resting scale, then StopAll, so that two tweens never drive the
 * scale together. The pulse data come from the object's own copy or the shared settings and are
 * cached on first use.
 */
#include "Common/Tweens/ScaleUpObject.h"

#include "Common/Tweens/ScaleUpSettings.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Common::Tweens {

namespace {

// The settings the game is tuned with; an empty set (its default pulse) when none is configured.
const ScaleUpSettings& SettingsOf(Infrastructure::AssetProvider* assetProvider) {
    // Static, because callers receive a reference that must outlive this call.
    static const ScaleUpSettings none;
    if (assetProvider == nullptr) return none;
    const auto& settings = assetProvider->Settings().ScaleUpSettings;
    return settings ? *settings : none;
}

} // namespace

void ScaleUpObject::Construct(Infrastructure::AssetProvider& assetProvider, engine::tween::TweenManager& tweens) {
    _assetProvider = &assetProvider;
    _tweens = &tweens;
}

const ScaleUpData& ScaleUpObject::Data() {
    // Keeps a copy, so settings changed after the first call do not reach this object.
    if (!_data) _data = _isCustom ? _customData : SettingsOf(_assetProvider).GetScaleUpData(_type);
    return *_data;
}

const glm::vec3& ScaleUpObject::StartScale() {
    if (!_transform) _transform = &GetTransform();
    // Recorded once: reading it again in the middle of a pulse would make an enlarged scale the
    // new resting scale.
    if (!_startScale) _startScale = _transform->GetLocalScale();
    return *_startScale;
}

// Must run before SetScale or Tween, which dereference _transform without a check.
void ScaleUpObject::TryInit() {
    if (_wasInit) return;
    _wasInit = true;
    (void)StartScale();
}

void ScaleUpObject::Start() {
    if (Data().OnAwake) ScaleUp();
}

void ScaleUpObject::OnDestroy() { StopAll(); }

// The cached data, start scale, transform and running tweens are left out, so the copy resolves
// its own on first use.
std::unique_ptr<engine::scene::Component> ScaleUpObject::Clone() const {
    auto copy = std::make_unique<ScaleUpObject>();
    copy->SetEnabled(IsEnabled());
    copy->_isCustom = _isCustom;
    copy->_customData = _customData;
    copy->_type = _type;
    copy->_assetProvider = _assetProvider;
    copy->_tweens = _tweens;
    return copy;
}

void ScaleUpObject::StopAll() {
    _upAndDownSequence.Kill(false);
    _upAndDownSequence = {};
    _scaleTween.Kill(false);
    _scaleTween.Reset();
}

void ScaleUpObject::SetScale(const glm::vec3& scale) { _transform->SetLocalScale(scale); }

engine::tween::TweenHandle ScaleUpObject::Tween(const glm::vec3& to) {
    if (_tweens == nullptr) return {};
    const ScaleUpData& data = Data();
    return _tweens->Scale(*_transform, to, data.Time).SetEase(data.Ease).SetUnscaledTime(data.IsIgnoreTimeScale);
}

void ScaleUpObject::ScaleUp() {
    TryInit();
    StopAll();
    _scaleTween = Tween(Data().To);
    // Set as soon as growth begins, not when it ends.
    IsScaleUp = true;
}

void ScaleUpObject::ScaleUpAndDown() {
    TryInit();
    StopAll();
    // Begins from rest even if a pulse was cut short. With the default data and a start scale of
    // 1, it goes 1 to 1.1 in 0.1 s and back in another 0.1 s.
    SetScale(StartScale());
    if (_tweens != nullptr) {
        _upAndDownSequence = _tweens->CreateSequence();
        _upAndDownSequence.Append(Tween(Data().To)).Append(Tween(StartScale()));
        _upAndDownSequence.SetUnscaledTime(Data().IsIgnoreTimeScale);
    }
    IsScaleUp = false;
}

void ScaleUpObject::ScaleDown(engine::tween::Tween::Callback onComplete) {
    TryInit();
    StopAll();
    _scaleTween = Tween(StartScale());
    _scaleTween.OnComplete(std::move(onComplete));
    IsScaleUp = false;
}

void ScaleUpObject::ForceScaleUp() {
    TryInit();
    StopAll();
    SetScale(Data().To);
    IsScaleUp = true;
}

void ScaleUpObject::ForceScaleDown() {
    TryInit();
    StopAll();
    SetScale(StartScale());
    IsScaleUp = false;
}

void ScaleUpObject::ClearScaleUpAndDown() {
    TryInit();
    StopAll();
    SetScale(StartScale());
}

} // namespace Common::Tweens
