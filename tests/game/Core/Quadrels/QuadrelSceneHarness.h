#pragma once
// The shipped gameplay scene with its board, on a data folder of its own, and a finger that plays
// real touches through the board camera.
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Ecs/ViewComponents.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/Cameras/CoreCamerasService.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"
#include "Core/Quadrels/ProxyQuadrel.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelRequests.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "Infrastructure/CameraProvider.h"
#include "Inventories/InventoryService.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuadrelTesting {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using namespace Core::Quadrels;

class QuadrelScene {
public:
    // After the first placement the board starts empty with three slots; before it, the tutorial's.
    using Tuning = std::function<void(nlohmann::json& quadrelConfig)>;
    // Only these figure drawings.
    static Tuning Figures(std::vector<std::string> figures) {
        return [figures = std::move(figures)](nlohmann::json& config) { config["FigurePrefabs"] = figures; };
    }

    // With a tuning, the board's config is changed on a copy of the resources.
    QuadrelScene(const std::string& name, bool firstPlacementDone, const Tuning& tuning = {})
        : _dataDir(std::filesystem::temp_directory_path() / ("tb-quadrel-" + name)), _resources(TB_RESOURCES_DIR) {
        std::filesystem::remove_all(_dataDir);
        if (tuning) {
            _resources = _dataDir / "resources";
            std::filesystem::create_directories(_dataDir);
            std::filesystem::copy(TB_RESOURCES_DIR, _resources, std::filesystem::copy_options::recursive);
            const auto file = _resources / "Quadrels" / "QuadrelConfig.json";
            std::ifstream in(file);
            auto config = nlohmann::json::parse(in);
            in.close();
            tuning(config);
            std::ofstream(file) << config.dump(2);
        }
        Launch();
        if (firstPlacementDone) {
            Resolve<Common::Save::GameStateProvider>().State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted =
                true;
            app->Quit();
            Launch();
        }
        Frame();
    }
    ~QuadrelScene() {
        finger.reset();
        app.reset();
        std::filesystem::remove_all(_dataDir);
        engine::core::Time::Reset();
    }
    QuadrelScene(const QuadrelScene&) = delete;
    QuadrelScene& operator=(const QuadrelScene&) = delete;

    template <class T>
    T& Resolve() {
        return scene->Resolve<T>();
    }
    engine::ecs::World& World() { return Resolve<Common::Ecs::Shared::SharedDataProvider>().World(); }
    const QuadrelConfig& Config() { return Resolve<Core::Levels::LevelService>().GetQuadrelConfig(); }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) app->RunFrame(1.0F / 60.0F);
    }

    FieldCells& Cells() { return *Resolve<QuadrelFieldProvider>().GetFieldCells(); }
    engine::ecs::Entity CellAt(int row, int column) { return Cells().At(row, column)->Entity.Id; }
    template <class T>
    bool CellHas(int row, int column) {
        return EcsFactory::Has<T>(CellAt(row, column), World());
    }
    void Fill(int row, int column) { EcsFactory::GetOrCreate<IsCompletedCell>(CellAt(row, column), World()); }
    // Every cell but the listed (row, column) pairs.
    void FillAllBut(std::initializer_list<glm::ivec2> gaps) {
        for (int r = 0; r < Cells().Rows; ++r) {
            for (int c = 0; c < Cells().Columns; ++c) {
                bool gap = false;
                for (const glm::ivec2& g : gaps) gap = gap || (g.x == r && g.y == c);
                if (!gap) Fill(r, c);
            }
        }
    }
    int FilledCount() {
        int count = 0;
        for (int r = 0; r < Cells().Rows; ++r) {
            for (int c = 0; c < Cells().Columns; ++c) count += CellHas<IsCompletedCell>(r, c) ? 1 : 0;
        }
        return count;
    }

    double Blocks() { return Resolve<Inventories::InventoryService>().GetItemCount("block"); }
    void GiveBlocks(double count) { Resolve<Inventories::InventoryService>().AddToItem("block", count); }
    // A spawn request as the board phase makes one; its timer is due the next frame.
    void Spawn() {
        QuadrelRequests::TrySpawnFigureRequest(0, World());
        // The figures fly in from the block counter before they stand in their slots.
        Frame(2 + static_cast<int>(Config().SpawnFigureAnimationTime * 60) + 2);
    }

    engine::ecs::Entity Slot(int index) {
        auto& world = World();
        for (engine::ecs::Entity e = 0; e < world.GetEntitiesCount(); ++e) {
            if (world.IsEntityAlive(e) && EcsFactory::Has<FigureSlot>(e, world) &&
                EcsFactory::Get<SlotIndex>(e, world).Value == index) {
                return e;
            }
        }
        ADD_FAILURE() << "no slot " << index;
        return 0;
    }
    // Null for an empty slot.
    PackedEntityPtr FigureIn(int slot) {
        auto& world = World();
        const engine::ecs::Entity entity = Slot(slot);
        return EcsFactory::Has<FigureHolder>(entity, world) ? EcsFactory::Get<FigureHolder>(entity, world).Value : nullptr;
    }
    MonoQuadrelFigure& View(const PackedEntityPtr& figure) {
        return *EcsFactory::Get<MonoQuadrelFigureHolder>(figure->Entity).Value.Get();
    }

    // The board view live, its blend over.
    void LookAtBoard() {
        Resolve<Core::Cameras::CoreCamerasService>().SetQuadrelCamera();
        Frame(40);
    }
    glm::vec2 Screen(const glm::vec3& world) {
        const glm::vec3 p = Resolve<Infrastructure::CameraProvider>().MainCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    glm::vec3 SpawnPoint(int slot) {
        auto& world = World();
        return EcsFactory::Get<MonoQuadrelFigureSlotHolder>(Slot(slot), world).Value->SpawnPoint()->GetPosition();
    }
    // Down on the slot; the pick-up is served the frame after the touch began.
    void Press(int slot) {
        _down = SpawnPoint(slot);
        finger->Down(Screen(_down));
        Frame(2);
    }
    // Where a dragged figure's shape origin must be for that cell, and the finger that puts it there
    // once the ease is over (the drag pulls sideways and forward travel on by its multipliers).
    void DragOriginTo(const PackedEntityPtr& figure, int row, int column) {
        const auto& config = Config();
        const glm::vec3 centre = EcsFactory::Get<MonoQuadrelFieldHolder>(Resolve<QuadrelFieldProvider>().Entity->Entity)
                                     .Value->CenterPoint->GetPosition();
        const glm::vec3 cell =
            ProxyQuadrel::GetCellPosition(ProxyQuadrel::GetStartCellPosition(centre, config), row, column, config);
        auto& view = View(figure);
        const glm::vec3 root = view.GetTransform().GetPosition();
        const glm::vec2 origin = view.GetStartPosition();
        const glm::vec3 target = root + glm::vec3(cell.x - origin.x, 0, cell.z - origin.y);
        const glm::vec3 s = EcsFactory::Get<StartMovePosition>(figure->Entity).Value;
        const glm::vec3 o = config.MoveFigureOffset;
        glm::vec3 w{(target.x - o.x + config.AddMoveFigureXMultiplier * s.x) / (1 + config.AddMoveFigureXMultiplier), 0,
                    target.z - o.z};
        if (w.z > s.z) w.z = (target.z - o.z + config.AddMoveFigureZMultiplier * s.z) / (1 + config.AddMoveFigureZMultiplier);
        finger->Move(Screen(w));
        Frame(12);
    }
    // The lift shows as the touch's last phase first; the frame after has no finger.
    void Lift() {
        finger->Up();
        Frame(2);
    }

    std::unique_ptr<engine::app::Application> app;
    engine::di::Container* scene = nullptr;
    engine::input::Input* input = nullptr;
    std::unique_ptr<engine::input::ScriptedInputSource> finger;

private:
    void Launch() {
        finger.reset();
        app.reset();
        engine::app::ApplicationOptions options;
        options.ResourcesDir = _resources;
        options.DataDir = _dataDir;
        app = std::make_unique<engine::app::Application>(options);
        input = &Scenes::RegisterGame(*app).Input;
        app->Start(Scenes::GameplaySceneName);
        scene = nullptr;
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) scene = context->GetContainer();
        }
        ASSERT_NE(scene, nullptr);
        finger = std::make_unique<engine::input::ScriptedInputSource>(*input);
    }

    std::filesystem::path _dataDir;
    std::filesystem::path _resources;
    glm::vec3 _down{0.0F};
};

} // namespace QuadrelTesting
