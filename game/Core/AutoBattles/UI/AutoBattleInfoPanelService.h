#pragma once
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "engine/di/IInitializable.h"

namespace Common::Ecs::Shared {
class SharedDataProvider;
}

namespace Core::AutoBattles::UI {

class AutoBattleInfoPanel;

// Hands out the scene's battle information panel, taken from the scene data when the scene starts.
class AutoBattleInfoPanelService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider>;
    explicit AutoBattleInfoPanelService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(sharedDataProvider) {}

    void Initialize() override;

    // Null in a scene without the panel, before Initialize, or once it is gone.
    [[nodiscard]] AutoBattleInfoPanel* GetAutoBattleInfoPanel() const;

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    engine::scene::Handle<AutoBattleInfoPanel> _panel;
};

} // namespace Core::AutoBattles::UI
