#pragma once
#include "Common/Tweens/ScaleUpData.h"
#include "Common/ViewActions/ScaleUp.h"
#include "Common/ViewActions/ViewAction.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Common::ViewActions {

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
