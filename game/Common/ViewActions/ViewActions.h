#pragma once
#include "Common/Audio/AudioConfig.h"
#include "Common/Formats/EnumValue.h"
#include "Common/Tweens/ScaleUpData.h"
#include "Common/Tweens/TweenAnimation.h"
#include "Common/Tweens/TweenData.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <utility>

namespace Infrastructure {
class ProjectServicesProvider;
}
namespace engine::tween {
class TweenManager;
}

// The reactions a scene author wires to interface events: each description (ViewActionData) makes
// its own live action (ViewAction) when the holder initialises.
namespace Common::ViewActions {

// The live reaction made from one action description.
class ViewAction {
public:
    virtual ~ViewAction() = default;
    ViewAction(const ViewAction&) = delete;
    ViewAction& operator=(const ViewAction&) = delete;

    virtual void Play() = 0;

protected:
    explicit ViewAction(Infrastructure::ProjectServicesProvider& projectServicesProvider)
        : _projectServicesProvider(projectServicesProvider) {}

    Infrastructure::ProjectServicesProvider& _projectServicesProvider;
};

// What a view action does, chosen and filled in by the scene's author. Each kind makes its own
// action, which refers back to the description: keep descriptions in shared_ptr.
class ViewActionData : public std::enable_shared_from_this<ViewActionData> {
public:
    virtual ~ViewActionData() = default;

    [[nodiscard]] virtual std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const = 0;

protected:
    ViewActionData() = default;
};

// Deactivates a scene object.
class HideObject final : public ViewActionData {
public:
    explicit HideObject(engine::scene::SceneObject* target = nullptr) : Target(target) {}

    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

    engine::scene::ObjectHandle Target;
};

class HideObjectAction final : public ViewAction {
public:
    HideObjectAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                     std::shared_ptr<const HideObject> data)
        : ViewAction(projectServicesProvider), _data(std::move(data)) {}

    void Play() override;

private:
    std::shared_ptr<const HideObject> _data;
};

// Activates a scene object.
class ShowObject final : public ViewActionData {
public:
    explicit ShowObject(engine::scene::SceneObject* target = nullptr) : Target(target) {}

    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

    engine::scene::ObjectHandle Target;
};

class ShowObjectAction final : public ViewAction {
public:
    ShowObjectAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                     std::shared_ptr<const ShowObject> data)
        : ViewAction(projectServicesProvider), _data(std::move(data)) {}

    void Play() override;

private:
    std::shared_ptr<const ShowObject> _data;
};

// Plays a configured sound by key, else a clip of its own; a key wins over the clip.
class PlaySound final : public ViewActionData {
public:
    PlaySound() = default;
    explicit PlaySound(Formats::SoundDataType soundDataType) : SoundDataType(std::move(soundDataType)) {}
    PlaySound(std::shared_ptr<const engine::audio::AudioClip> clip, const Audio::AudioSettings& settings)
        : Clip(std::move(clip)), AudioSettings(settings) {}

    [[nodiscard]] bool SoundDataTypeIsEmpty() const { return SoundDataType.Empty(); }
    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

    Formats::SoundDataType SoundDataType;
    std::shared_ptr<const engine::audio::AudioClip> Clip;
    Audio::AudioSettings AudioSettings;
};

class PlaySoundAction final : public ViewAction {
public:
    PlaySoundAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                    std::shared_ptr<const PlaySound> data)
        : ViewAction(projectServicesProvider), _data(std::move(data)) {}

    // No position and no delay.
    void Play() override;

private:
    std::shared_ptr<const PlaySound> _data;
};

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
    std::shared_ptr<const Tweens::TweenData> _tweenData;
    engine::tween::TweenManager& _tweens;
};

class PlayTweenAction final : public ViewAction {
public:
    // Makes the animation of the description once.
    PlayTweenAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                    std::shared_ptr<const PlayTween> data);
    // The running animation stops with the action.
    ~PlayTweenAction() override;

    // Restarts the animation, without a completion callback.
    void Play() override;
    [[nodiscard]] const Tweens::TweenAnimation* Animation() const { return _animation ? &*_animation : nullptr; }

private:
    std::shared_ptr<const PlayTween> _data;
    std::optional<Tweens::TweenAnimation> _animation;
};

// A scale pulse of a chosen object: its own pulse when IsCustom, else a pulse of the settings by key.
class ScaleUp final : public ViewActionData {
public:
    ScaleUp(engine::scene::SceneObject* target, Formats::ScaleUpDataType type, engine::tween::TweenManager& tweens)
        : Target(target), _type(std::move(type)), _tweens(tweens) {}
    ScaleUp(engine::scene::SceneObject* target, const Tweens::ScaleUpData& customData,
            engine::tween::TweenManager& tweens)
        : Target(target), IsCustom(true), _customData(customData), _tweens(tweens) {}

    [[nodiscard]] const Tweens::ScaleUpData& CustomData() const { return _customData; }
    [[nodiscard]] const Formats::ScaleUpDataType& Type() const { return _type; }
    [[nodiscard]] engine::tween::TweenManager& Tweens() const { return _tweens; }
    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

    engine::scene::ObjectHandle Target;
    bool IsCustom = false;

private:
    Tweens::ScaleUpData _customData;
    Formats::ScaleUpDataType _type;
    engine::tween::TweenManager& _tweens;
};

// Plays a pulse from the scale the object had when the action was built: every play restarts from
// it, and a pulse that does not loop snaps back to it as soon as it has grown.
class ScaleUpAction final : public ViewAction {
public:
    // Records the target's transform and its local scale now.
    ScaleUpAction(Infrastructure::ProjectServicesProvider& projectServicesProvider, std::shared_ptr<const ScaleUp> data);
    ~ScaleUpAction() override;

    void Play() override;
    // Kills the running pulse without completing it and snaps to the start scale.
    void Clear();

    [[nodiscard]] const glm::vec3& StartScale() const { return _startScale; }

private:
    [[nodiscard]] const Tweens::ScaleUpData& Data();

    std::shared_ptr<const ScaleUp> _data;
    glm::vec3 _startScale{1.0F};
    engine::scene::Handle<engine::scene::Transform> _transform;
    std::optional<Tweens::ScaleUpData> _scaleUpData;
    engine::tween::TweenHandle _tween;
};

} // namespace Common::ViewActions
