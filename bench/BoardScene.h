// The board inside the real gameplay scene, shared by the board's benchmarks: a fresh save in its own
// data folder, past the first-placement tutorial, one frame played.
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFeature.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <memory>

namespace bench {

// Owns the application and the extra systems; container, world and cells only point into the
// running application and are stale after another Launch.
struct BoardScene {
    // Launches twice over one data folder: the first run makes the save and marks the tutorial
    // done, the second starts from it. "resources" is a relative path, so the benchmark must be
    // started from the folder that holds it. The data folder is wiped first, since leftovers of an
    // interrupted run would not be a fresh save.
    explicit BoardScene(const char* dataDirName) {
        engine::core::Log::SetConsoleEnabled(false);
        options.ResourcesDir = "resources";
        options.DataDir = std::filesystem::temp_directory_path() / dataDirName;
        std::filesystem::remove_all(options.DataDir);
        Launch();
        // A board after the first placement: no tutorial cells, three slots.
        container->Resolve<Common::Save::GameStateProvider>().State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted =
            true;
        // Ends the first run before the second loads, so that the changed flag is in the save by
        // then.
        app->Quit();
        Launch();
        app->RunFrame(1.0F / 60.0F);
        // Taken only now, as pointers from the first launch would dangle.
        world = &container->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
        cells = container->Resolve<Core::Quadrels::QuadrelFieldProvider>().GetFieldCells();
    }
    ~BoardScene() {
        // The systems work on a world the application holds, so they go first; the folder goes
        // last, once nothing is left running that could write to it.
        systems.reset();
        app.reset();
        std::filesystem::remove_all(options.DataDir);
    }

    void Launch() {
        // A plain assignment would build the new application while the old one still lived on the
        // same data folder.
        app.reset();
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            // With several contexts the last one that has a container wins.
            if (context->GetContainer() != nullptr) container = context->GetContainer();
        }
    }

    // The board's run systems once more over the scene's world; the scene's own made the board.
    void MakeBoardPass() {
        // Keeps only systems with a run step, because start-up ones would set up a second board.
        // Needs world, so it can be called only after the constructor, and Inject has to wait
        // until all systems are added.
        systems = std::make_unique<engine::ecs::Systems>(*world);
        auto& factory = container->Resolve<Infrastructure::ISystemFactory>();
        const auto feature = factory.CreateFeature<Core::Quadrels::QuadrelFeature>();
        for (const auto& system : feature->GetSystems()) {
            if (dynamic_cast<engine::ecs::IEcsRunSystem*>(system.get()) != nullptr) systems->Add(system);
        }
        systems->Inject();
    }

    engine::ecs::Entity Cell(int r, int c) const { return cells->At(r, c)->Entity.Id; }
    void SetFilled(int r, int c, bool filled) {
        Common::Ecs::EcsFactory::AddOrDel<Core::Quadrels::IsCompletedCell>(Cell(r, c), *world, filled);
    }

    engine::app::ApplicationOptions options;
    std::unique_ptr<engine::app::Application> app;
    engine::di::Container* container = nullptr;
    engine::ecs::World* world = nullptr;
    Core::Quadrels::FieldCells* cells = nullptr;
    std::unique_ptr<engine::ecs::Systems> systems;
};

} // namespace bench
