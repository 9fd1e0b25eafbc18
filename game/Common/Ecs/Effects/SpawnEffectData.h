#pragma once
#include <string>

namespace Common::Ecs::Effects {

// What an effect spawns: the name of its object template and how long it lives.
struct SpawnEffectData {
    // Template name; empty for none.
    std::string Prefab;
    float LifeTime = 0;

    [[nodiscard]] bool IsValid() const { return !Prefab.empty(); }
};

} // namespace Common::Ecs::Effects
