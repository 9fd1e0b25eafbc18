#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine::di {
class Container;
}
namespace engine::scene {
class SceneObject;
class Transform;
}
namespace UI {
class UIMain;
}

class UIFlyItem;

// The run window's flying texts (damage, heal, dodge, instant kill, hints). Items are made from
// the interface host's templates under the view's parent and go by themselves.
class UIFlyView : public engine::scene::Component {
public:
    // Template names in the host; an empty hint name shows no hint.
    struct Prefabs {
        std::string Damage;
        std::string Heal;
        std::string InstantKill;
        std::string Dodge;
        std::string CanNotChangeSpeedHint;
    };

    void Setup(Prefabs prefabs, engine::scene::Transform* parent);
    // Keeps the scene's container, which makes and fills the items; the run window calls it when it
    // is opened. The view shows nothing before.
    void Construct(engine::di::Container& container);

    // World points; each throws std::logic_error before Construct or without its template.
    void ShowDamage(const glm::vec3& start, const std::string& text);
    // "+" and the value cut to a whole number towards zero.
    void ShowHeal(const glm::vec3& start, float value);
    // Plain texts share the damage template.
    void ShowText(const glm::vec3& start, const std::string& text);
    void ShowInstantKill(const glm::vec3& start);
    void ShowDodge(const glm::vec3& start);
    // A screen point (z: the distance in front of the camera); the text then moves in the world.
    void ShowCanNotChangeSpeedHint(const glm::vec3& screenPosition);

    [[nodiscard]] static std::string HealText(float value);
    [[nodiscard]] const Prefabs& GetPrefabs() const { return _prefabs; }
    [[nodiscard]] engine::scene::Transform& Parent() const;

private:
    // The item at the screen point of start, injected; null when the scene has no main camera.
    UIFlyItem* Make(const std::string& prefab, const glm::vec3& start);
    UIFlyItem* Instantiate(const std::string& prefab, const glm::vec3& screenPoint);

    Prefabs _prefabs;
    engine::scene::Handle<engine::scene::Transform> _parent;
    engine::di::Container* _container = nullptr;
};

// A window that carries the flying texts.
class IGetUIFlyView {
public:
    virtual ~IGetUIFlyView() = default;
    [[nodiscard]] virtual UIFlyView* GetUIFlyView() = 0;
};

namespace Core::UI::FlyTexts {

// The names the default templates are registered under.
inline constexpr const char* DamagePrefabName = "DamageFlyText";
inline constexpr const char* HealPrefabName = "HealFlyText";
inline constexpr const char* InstantKillPrefabName = "InstantKillFlyText";
inline constexpr const char* DodgePrefabName = "DodgeFlyText";
inline constexpr const char* CanNotChangeSpeedHintPrefabName = "CanNotChangeSpeedHint";

// Builds the fly view under the run window's root, using the default templates.
UIFlyView& BuildFlyView(engine::scene::SceneObject& parent);
// The default text templates on the run scene's host: damage white, heal green, "KO", "Miss" and
// the speed hint; each lives 1 s, rises 1.5 units (damage drifts -0.3..0.3 sideways) and fades
// from 0.5 s.
void RegisterFlyTextTemplates(::UI::UIMain& uiMain);

} // namespace Core::UI::FlyTexts
