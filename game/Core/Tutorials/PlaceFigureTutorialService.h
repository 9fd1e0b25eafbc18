#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Tutorials/PlaceFigureTutorial.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"
#include "engine/tween/SequenceHandle.h"

#include <glm/vec3.hpp>

namespace engine::tween {
class TweenManager;
}

namespace Core::Tutorials {

// Moves the hand from the second figure slot to the board and back, every 3 s, while the
// place-figure tutorial asks for it. It finds the hand once the run window is open; a request made
// before is applied then.
class PlaceFigureTutorialService final : public engine::di::ITickable {
public:
    static constexpr float MoveTime = 1.5F;

    using Deps = engine::di::Deps<::UI::UIMainService, Common::Ecs::Shared::SharedDataProvider, engine::tween::TweenManager>;
    // Reads the slot and the board's points of the scene; without a second slot or the board's
    // point it logs an error and the hand never shows.
    PlaceFigureTutorialService(::UI::UIMainService& uiMainService,
                               Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                               engine::tween::TweenManager& tweens);
    ~PlaceFigureTutorialService() override;
    PlaceFigureTutorialService(const PlaceFigureTutorialService&) = delete;
    PlaceFigureTutorialService& operator=(const PlaceFigureTutorialService&) = delete;

    void SetIsShow(bool isShow);
    void Tick() override;

    [[nodiscard]] bool IsShow() const { return _isShow; }
    [[nodiscard]] bool WasInit() const { return _wasInit; }

private:
    void Apply();
    void Show();
    void Hide();
    void Loop();

    ::UI::UIMainService& _uiMainService;
    Common::Ecs::Shared::CoreSceneData* _sceneData = nullptr;
    engine::tween::TweenManager& _tweens;
    bool _wasInit = false;
    bool _isShow = false;
    // False when the scene lacks the points the hand moves between.
    bool _hasPath = false;
    engine::scene::Handle<PlaceFigureTutorial> _placeFigureTutorial;
    engine::tween::SequenceHandle _sequence;
    glm::vec3 _fromWorldPosition{0};
    glm::vec3 _toWorldPosition{0};
    glm::vec3 _fromScreenPosition{0};
    glm::vec3 _toScreenPosition{0};
};

} // namespace Core::Tutorials
