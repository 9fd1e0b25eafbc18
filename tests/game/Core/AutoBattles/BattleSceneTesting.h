/*
 * Starts the real application on its gameplay scene for each test and lets the test reach into the
 * running world. SetUp brings the application up and finds the scene's container; Resolve and
 * World go through that container, so they work only between SetUp and TearDown. Units made by
 * MakeUnit are handed back as packed entities, which Value and Has take to read their components.
 */
#pragma once
// The shipped gameplay scene on a fresh data folder, with helpers that make units of given stats.
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/AutoBattles/Units/UnitFactory.h"
#include "Core/AutoBattles/Units/UnitTemplates.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/di/Container.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace battle_testing {

using Core::AutoBattles::Stats::StatType;

struct BattleScene : testing::Test {
    // The process id keeps test processes that run side by side apart; tests within one process
    // share the folder name, which is why SetUp and TearDown both remove it.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tb-battle-scene-test-" + std::to_string(::getpid()));
    std::unique_ptr<engine::app::Application> app;
    // Belongs to the scene inside app and must not be used once app is reset.
    engine::di::Container* scene = nullptr;

    void SetUp() override {
        std::filesystem::remove_all(dataDir);
        // A fixed seed gives each test the same random sequence from the start.
        engine::core::Random::Seed(7);
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) scene = context->GetContainer();
        }
        // A failure here ends SetUp and the test body is skipped, so no test gets to use a null
        // container.
        ASSERT_NE(scene, nullptr);
        // The first pass makes the character; the fresh run then waits at its introduction.
        Frame();
    }
    void TearDown() override {
        // The application goes first, so it no longer uses the folder when that is removed; Time
        // is global and would carry its state into the next test.
        app.reset();
        std::filesystem::remove_all(dataDir);
        engine::core::Time::Reset();
    }

    void Frame(float seconds = 1.0F / 60) { app->RunFrame(seconds); }
    [[nodiscard]] engine::ecs::World& World() const { return scene->Resolve<Common::Ecs::Shared::SharedDataProvider>().World(); }
    template <class T>
    T& Resolve() {
        return scene->Resolve<T>();
    }

    // A unit of the slime's view with exactly these base stats, made in this pass.
    Common::Ecs::PackedEntityPtr MakeUnit(bool isEnemy, std::initializer_list<std::pair<StatType, float>> stats) {
        Core::AutoBattles::Units::UnitData data;
        data.Prefab = Core::AutoBattles::Units::SlimeTemplateName;
        Core::AutoBattles::Stats::StatDictionary dictionary;
        // A stat named twice keeps the later value.
        for (const auto& [type, value] : stats) dictionary[type] = value;
        const auto entity = Resolve<Core::AutoBattles::Units::UnitFactory>().CreateUnit(
            data, {}, dictionary, {0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr, isEnemy, 0, 0, World());
        return Common::Ecs::EcsFactory::GetPackedEntity(entity, World());
    }

    template <class T>
    [[nodiscard]] float Value(const Common::Ecs::PackedEntityPtr& unit) const {
        return Common::Ecs::EcsFactory::Get<T>(unit->Entity).Value;
    }
    template <class T>
    [[nodiscard]] bool Has(const Common::Ecs::PackedEntityPtr& unit) const {
        return Common::Ecs::EcsFactory::Has<T>(unit->Entity);
    }
};

} // namespace battle_testing
