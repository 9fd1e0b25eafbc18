/*
 * Declares the service that fills and opens a run's end window, with one thin subclass for a win
 * and one for a loss. Each subclass fixes the window type and passes the battle count to the
 * shared template, which runs Fill before showing the window. Callers go through a subclass, as
 * the base keeps its template protected.
 */
#pragma once
#include "Core/RunEnds/UIEndGameWindow.h"

#include "engine/di/Deps.h"

namespace Infrastructure {
class AssetProvider;
class ICoroutineRunner;
}
namespace UI {
class UIMainService;
}
namespace Common::Maps {
class MapService;
}
namespace Core::Levels {
class LevelService;
class LevelInventoryRewardService;
}

namespace Core::Perks {
class CurrentPerksWindowService;
}

namespace Core::RunEnds {

// Opens one of the run's end windows; a second request while it is open does nothing. Its leave
// button loads the lobby (the run's end was reported when the run reached it); its perks button
// lists the run's perks.
class LevelEndWindowService {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, ::UI::UIMainService, Levels::LevelService, Common::Maps::MapService,
                                  Levels::LevelInventoryRewardService, Common::Ecs::Rewards::Hints::UI::RewardHintService,
                                  Infrastructure::ICoroutineRunner, Perks::CurrentPerksWindowService>;
    // The parameters follow the order of Deps. The subclasses inherit both, so a new dependency is
    // added to the list and to this constructor, but not to them.
    LevelEndWindowService(Infrastructure::AssetProvider& assetProvider, ::UI::UIMainService& uiMainService,
                          Levels::LevelService& levelService, Common::Maps::MapService& mapService,
                          Levels::LevelInventoryRewardService& levelInventoryRewardService,
                          Common::Ecs::Rewards::Hints::UI::RewardHintService& rewardHintService,
                          Infrastructure::ICoroutineRunner& coroutineRunner,
                          Perks::CurrentPerksWindowService& currentPerksWindowService)
        : _assetProvider(assetProvider), _uiMainService(uiMainService), _levelService(levelService),
          _mapService(mapService), _levelInventoryRewardService(levelInventoryRewardService),
          _rewardHintService(rewardHintService), _coroutineRunner(coroutineRunner),
          _currentPerksWindowService(currentPerksWindowService) {}
    // Destruction is the one virtual operation; which ShowWindow runs is settled at compile time
    // by the subclass used.
    virtual ~LevelEndWindowService() = default;

    void OnLeaveLevelButtonClicked();

protected:
    // TWindow has to derive from UIEndGameWindow, since Fill takes the window by that base.
    template <class TWindow>
    void ShowWindow(int currentCompletedBattle);

private:
    void Fill(UIEndGameWindow& window, int currentCompletedBattle);

    // The services are held by reference and not owned, so they have to outlive this object.
    Infrastructure::AssetProvider& _assetProvider;
    ::UI::UIMainService& _uiMainService;
    Levels::LevelService& _levelService;
    Common::Maps::MapService& _mapService;
    Levels::LevelInventoryRewardService& _levelInventoryRewardService;
    Common::Ecs::Rewards::Hints::UI::RewardHintService& _rewardHintService;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    Perks::CurrentPerksWindowService& _currentPerksWindowService;
};

// The window of a won level.
class LevelWinWindowService final : public LevelEndWindowService {
public:
    using LevelEndWindowService::LevelEndWindowService;
    // The base is named explicitly because this ShowWindow hides the base template of the same
    // name; an unqualified call would not find it.
    void ShowWindow(int currentCompletedBattle) { LevelEndWindowService::ShowWindow<UIWinGame>(currentCompletedBattle); }
};

// The window of a lost run.
class LevelLoseWindowService final : public LevelEndWindowService {
public:
    using LevelEndWindowService::LevelEndWindowService;
    void ShowWindow(int currentCompletedBattle) { LevelEndWindowService::ShowWindow<UILoseGame>(currentCompletedBattle); }
};

} // namespace Core::RunEnds
