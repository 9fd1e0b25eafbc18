#pragma once
#include "Common/Ecs/Inputs/PlayerInput.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Inputs {

// A click: a press of at most MaxJustClickTime that ends less than StopJustClickDelta of the
// viewport from where it began. IsJustClick holds for the pass in which the finger lifts only, and a
// new press starts its own count, so a click never repeats while another finger stays down.
class JustClickInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::CameraProvider, UI::UIMainService,
                                  Shared::SharedDataProvider>;
    JustClickInputSystem(Infrastructure::AssetProvider& assets, const Infrastructure::CameraProvider& cameras,
                         const UI::UIMainService& uiMain, const Shared::SharedDataProvider& sharedDataProvider)
        : _assets(assets), _cameras(cameras), _uiMain(uiMain), _sharedDataProvider(sharedDataProvider) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    Infrastructure::AssetProvider& _assets;
    const Infrastructure::CameraProvider& _cameras;
    const UI::UIMainService& _uiMain;
    const Shared::SharedDataProvider& _sharedDataProvider;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};
} // namespace Common::Ecs::Inputs
