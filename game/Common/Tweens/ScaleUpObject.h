#pragma once
#include "Common/Formats/EnumValue.h"
#include "Common/Tweens/ScaleUpData.h"

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <utility>

namespace engine::scene {
class Transform;
}
namespace engine::tween {
class TweenManager;
}
namespace Infrastructure {
class AssetProvider;
}

namespace Common::Tweens {

// Draws attention to its own object with scale pulses: its own data or a pulse of the shared
// settings by key. The start scale is the local scale the object had when first pulsed or forced.
class ScaleUpObject final : public engine::scene::Component {
public:
    ScaleUpObject() = default;
    // A pulse of the shared settings by key.
    explicit ScaleUpObject(Formats::ScaleUpDataType type) : _type(std::move(type)) {}
    // Its own pulse.
    explicit ScaleUpObject(const ScaleUpData& customData) : _isCustom(true), _customData(customData) {}

    // Set by the scene's builder before the object starts.
    void Construct(Infrastructure::AssetProvider& assetProvider, engine::tween::TweenManager& tweens);

    // Resolved on first use and kept.
    [[nodiscard]] const ScaleUpData& Data();
    // The local scale at first use, kept.
    [[nodiscard]] const glm::vec3& StartScale();
    void TryInit();

    // Grows to Data.To from the current scale.
    void ScaleUp();
    // Snaps to the start scale, then grows and shrinks back.
    void ScaleUpAndDown();
    // Shrinks to the start scale; onComplete runs when it gets there.
    void ScaleDown(engine::tween::Tween::Callback onComplete = nullptr);
    void ForceScaleUp();
    void ForceScaleDown();
    // Stops any pulse and snaps to the start scale; IsScaleUp stays.
    void ClearScaleUpAndDown();

    bool IsScaleUp = false;

    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override;

private:
    void StopAll();
    void SetScale(const glm::vec3& scale);
    engine::tween::TweenHandle Tween(const glm::vec3& to);

    bool _isCustom = false;
    ScaleUpData _customData;
    Formats::ScaleUpDataType _type;
    std::optional<ScaleUpData> _data;
    engine::scene::Transform* _transform = nullptr;
    std::optional<glm::vec3> _startScale;
    bool _wasInit = false;
    engine::tween::SequenceHandle _upAndDownSequence;
    engine::tween::TweenHandle _scaleTween;
    Infrastructure::AssetProvider* _assetProvider = nullptr;
    engine::tween::TweenManager* _tweens = nullptr;
};

} // namespace Common::Tweens
