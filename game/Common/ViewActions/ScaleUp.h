/*
 * Describes a scale pulse on one object, with its values given directly or looked up by key. The
 * constructor used decides which, and the action made by Create reads that choice through
 * IsCustom.
 */
#pragma once
#include "Common/Formats/ScaleUpDataType.h"
#include "Common/Tweens/ScaleUpData.h"
#include "Common/ViewActions/ViewActionData.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace engine::tween {
class TweenManager;
}

namespace Common::ViewActions {

// A scale pulse of a chosen object: its own pulse when IsCustom, else a pulse of the settings by key.
class ScaleUp final : public ViewActionData {
public:
    // IsCustom keeps its false default here, so the action looks the type up in the settings and
    // ignores the default-built custom data.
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
    // Selects which of the two private values counts; the other one is left default-built by the
    // constructors.
    bool IsCustom = false;

private:
    Tweens::ScaleUpData _customData;
    Formats::ScaleUpDataType _type;
    // Held by reference, so the manager must outlive this description and its actions, which start
    // their tweens on it.
    engine::tween::TweenManager& _tweens;
};

} // namespace Common::ViewActions
