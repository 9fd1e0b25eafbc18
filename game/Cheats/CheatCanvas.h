#pragma once
#include "Cheats/CheatUI.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Button;
}
namespace Infrastructure {
class AssetProvider;
}

namespace Cheats::UI {

// The developer overlay's root: a small show button and the panel. It survives scene loads.
class CheatCanvas final : public engine::scene::Component {
public:
    void Setup(engine::ui::Button* showCheatButton, CheatUI* cheatUI);
    // Hands the panel its cheats and where they grant.
    void Construct(Infrastructure::AssetProvider& assetProvider, RewardServiceSource rewardService);

    [[nodiscard]] CheatUI* GetCheatUI() const { return _cheatUI.Get(); }

private:
    void ShowCheat();

    engine::scene::Handle<engine::ui::Button> _showCheatButton;
    engine::scene::Handle<CheatUI> _cheatUI;
    engine::core::ScopedConnection _showClick;
    engine::core::ScopedConnection _closed;
};

} // namespace Cheats::UI
