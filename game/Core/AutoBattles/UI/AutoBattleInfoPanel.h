#pragma once
#include "Core/UI/CoreGameHolders.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::scene {
class SceneObject;
}
namespace Common::Ecs::Shared {
class CoreSceneData;
}

namespace Core::AutoBattles::UI {

// The battle's information panel: the character's stats and the run level's bar. It fades out
// when the board begins and back in with the next run-in.
class AutoBattleInfoPanel final : public engine::scene::Component, public Core::UI::IGetCharacterStats,
                                  public Core::UI::IGetPlayerLevelBar {
public:
    float ShowTime = 0.5F;
    float HideTime = 0.5F;

    // Any part may be absent.
    void Setup(engine::ui::CanvasGroup* canvasGroup, Core::UI::UICharacterStats* characterStats,
               Core::UI::UIPlayerLevelBar* playerLevelBar);

    [[nodiscard]] Core::UI::UICharacterStats* GetCharacterStats() const override { return _characterStats.Get(); }
    [[nodiscard]] Core::UI::UIPlayerLevelBar* GetPlayerLevelBar() const override { return _playerLevelBar.Get(); }

    // The group's alpha from 0 to 1 over ShowTime seconds of game time; a running fade is replaced.
    void ShowPanel();
    // From 1 to 0 over HideTime.
    void HidePanel();

    void Update() override;

private:
    void StartFade(bool show);
    void SetAlpha(float alpha);

    engine::scene::Handle<engine::ui::CanvasGroup> _canvasGroup;
    engine::scene::Handle<Core::UI::UICharacterStats> _characterStats;
    engine::scene::Handle<Core::UI::UIPlayerLevelBar> _playerLevelBar;
    bool _fading = false;
    bool _showing = false;
    float _fadeTime = 0;
    float _fadeElapsed = 0;
};

// Builds the panel as a canvas of the scene's interface, at the top of the screen, and hands it to
// the scene data.
AutoBattleInfoPanel& BuildAutoBattleInfoPanel(engine::scene::SceneObject& interfaceHost,
                                              Common::Ecs::Shared::CoreSceneData& sceneData);

} // namespace Core::AutoBattles::UI
