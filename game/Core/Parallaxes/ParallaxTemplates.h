#pragma once
#include <glm/vec3.hpp>

namespace engine::scene {
class Scene;
class TemplateRegistry;
} // namespace engine::scene

namespace Common::Ecs::Shared {
class CoreSceneData;
class LobbySceneData;
}

namespace Core::Parallaxes {

// Each background: three rows (far, middle, near) scrolling at 0.2, 0.5 and 1 of its speed, each
// of three 20-unit segments laid end to end from one segment left of the root.
inline constexpr int SegmentsPerLayer = 3;
inline constexpr float SegmentLength = 20;
inline constexpr const char* ForestParallax = "Parallax/Forest";
inline constexpr const char* SwampParallax = "Parallax/Swamp";
inline constexpr const char* PeaksParallax = "Parallax/Peaks";

// The backgrounds of the shipped levels, registered by name.
void RegisterParallaxTemplates(engine::scene::TemplateRegistry& templates);

// Where the run makes its background: behind the battlefield, set on the scene data.
inline constexpr glm::vec3 SpawnParallaxPosition{0.0F, 0.0F, 10.0F};
void BuildSpawnParallaxPoint(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData);
// The lobby's camera stands at the origin: its background keeps the run's distance from the view.
inline constexpr glm::vec3 LobbySpawnParallaxPosition{0.0F, 0.0F, 20.0F};
void BuildSpawnParallaxPoint(engine::scene::Scene& scene, Common::Ecs::Shared::LobbySceneData& sceneData);

} // namespace Core::Parallaxes
