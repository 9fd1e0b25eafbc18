#pragma once
#include "engine/app/Screen.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

namespace engine::scene {
class SceneManager;
}

namespace Common::Configs {
struct GameSettings;
}

namespace Infrastructure {

class AssetProvider;

// Checks the tuning the game cannot start without, then applies the frame-rate, log and
// resolution settings at start.
class BootstrapService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<AssetProvider, engine::app::Screen, engine::scene::SceneManager>;
    BootstrapService(AssetProvider& assetProvider, engine::app::Screen& screen, engine::scene::SceneManager& scenes)
        : _assetProvider(assetProvider), _screen(screen), _scenes(scenes) {}

    // Bad tuning throws DataError naming the file and key, before any service reads the record.
    void Initialize() override;

private:
    void CheckTuning(const Common::Configs::GameSettings& settings);

    AssetProvider& _assetProvider;
    engine::app::Screen& _screen;
    engine::scene::SceneManager& _scenes;
};

} // namespace Infrastructure
