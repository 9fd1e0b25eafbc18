#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine::scene {
class SceneObject;
}

namespace Core::AutoBattles::UI {

// The battle screen's banners: each is played by setting its trigger on its animator.
class AutoBattleLabels final : public engine::scene::Component {
public:
    // Either animator may be null; an empty trigger name turns its banner off.
    void Setup(engine::animation::Animator* showFightAnimator, engine::animation::Animator* showBossFightAnimator,
               std::string showFightTriggerName = "Fight", std::string showBossFightTriggerName = "BossFight");

    // Nothing without the animator or with an empty trigger name.
    void TryShowFightLabel();
    void TryShowBossFightLabel();

private:
    static void TryShow(const std::string& triggerName, const engine::scene::Handle<engine::animation::Animator>& animator);

    std::string _showFightLabelAnimationTriggerName = "Fight";
    engine::scene::Handle<engine::animation::Animator> _showFightAnimator;
    std::string _showBossFightLabelAnimationTriggerName = "BossFight";
    engine::scene::Handle<engine::animation::Animator> _showBossFightAnimator;
};

// A window that carries the battle's banners.
class IAutoBattleLabelsHolder {
public:
    virtual ~IAutoBattleLabelsHolder() = default;
    // Null when the window has none.
    [[nodiscard]] virtual AutoBattleLabels* GetAutoBattleLabels() const = 0;
};

// Shows its banner while its animator plays the shown state, fading it in and out at the ends; the
// banner's object is inactive the rest of the time.
class UILabelBanner final : public engine::scene::Component {
public:
    static constexpr const char* HiddenStateName = "Hidden";
    static constexpr const char* ShownStateName = "Shown";
    // Share of the shown state spent fading in, and again fading out.
    static constexpr float FadeShare = 0.15F;

    void Setup(engine::animation::Animator* animator, engine::scene::SceneObject* banner);
    void Update() override;

private:
    engine::scene::Handle<engine::animation::Animator> _animator;
    engine::scene::ObjectHandle _banner;
};

// Both banners under the run window's root, hidden; returns the labels view.
AutoBattleLabels& BuildAutoBattleLabels(engine::scene::SceneObject& parent);

} // namespace Core::AutoBattles::UI
