#pragma once
#include "Infrastructure/AssetProvider.h"

#include "engine/app/Screen.h"
#include "engine/di/Container.h"

namespace Infrastructure {

// Applies the frame-rate, log and resolution settings at start.
class BootstrapService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<AssetProvider, engine::app::Screen>;
    BootstrapService(AssetProvider& assetProvider, engine::app::Screen& screen)
        : _assetProvider(assetProvider), _screen(screen) {}

    void Initialize() override;

private:
    AssetProvider& _assetProvider;
    engine::app::Screen& _screen;
};

} // namespace Infrastructure
