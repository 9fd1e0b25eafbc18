#pragma once
#include "engine/di/Deps.h"

namespace Common::Audio {
class SoundsFactory;
}

namespace Infrastructure {

class AssetProvider;

// The project services handed to scene objects that the container does not make.
class ProjectServicesProvider {
public:
    using Deps = engine::di::Deps<AssetProvider, Common::Audio::SoundsFactory>;
    ProjectServicesProvider(AssetProvider& assetProvider, Common::Audio::SoundsFactory& soundsFactory)
        : _assetProvider(assetProvider), _soundsFactory(soundsFactory) {}

    [[nodiscard]] AssetProvider& GetAssetProvider() const { return _assetProvider; }
    [[nodiscard]] Common::Audio::SoundsFactory& GetSoundsFactory() const { return _soundsFactory; }

private:
    AssetProvider& _assetProvider;
    Common::Audio::SoundsFactory& _soundsFactory;
};

} // namespace Infrastructure
