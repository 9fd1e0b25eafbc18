/*
 * Checks what happens to the character reference and the perks when the character's entity is
 * destroyed. The first test builds a small world with just the forgetting system and the deleting
 * system, and the second runs the real gameplay scene for a frame. In both, adding a Destroy
 * component is the request, and the next pass or frame carries it out.
 */
#include "Core/CoreDestroyFeature.h"

#include "Common/Ecs/Destroy/DestroySystems.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/Perks/ICharacterEntityHolder.h"
#include "Core/Perks/PerkConfig.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Core::AutoBattles::Units::Character;
using Core::AutoBattles::Units::CharacterService;

// The character's reference goes in the pass its entity is deleted, not before, and never for
// another entity's destruction.
TEST(CharacterDestroySystem, TheCharacterIsForgottenInThePassItsEntityIsDestroyed) {
    engine::ecs::World world;
    CharacterService service;
    engine::ecs::Systems systems(world);
    // This system goes in ahead of the one that deletes entities, so it can still find the Destroy
    // mark on the character.
    systems.Add(std::make_shared<Core::CharacterDestroySystem>(service));
    systems.Add(std::make_shared<Common::Ecs::Destroy::DestroyEntitySystem>());
    systems.Init();
    engine::ecs::Entity character = 0;
    Common::Ecs::EcsFactory::AddNew<Character>(world, character);
    service.SetCharacter(Common::Ecs::EcsFactory::GetPackedEntity(character, world));
    engine::ecs::Entity other = 0;
    // The first pass destroys only this other entity, so the character's reference has to survive
    // it.
    Common::Ecs::EcsFactory::AddNew<Common::Ecs::Destroy::Destroy>(world, other);
    systems.Run();
    EXPECT_TRUE(Common::Ecs::EcsFactory::IsValid(service.Entity()));
    // Now the character itself is marked, and a single pass must both clear the reference and
    // delete the entity.
    world.GetPool<Common::Ecs::Destroy::Destroy>().Add(character);
    systems.Run();
    EXPECT_EQ(service.Entity(), nullptr);
    EXPECT_FALSE(world.IsEntityAlive(character));
    systems.Destroy();
}

// In the run scene the character's holder is the battle's character service, and the destroy step
// keeps the character's perk list (the same object) before it forgets the character.
TEST(CoreDestroyFeature, TheRunKeepsTheDestroyedCharactersPerksBeforeForgettingIt) {
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-core-destroy-feature-test";
    // Data left by an interrupted earlier run would otherwise be loaded into this one.
    std::filesystem::remove_all(dataDir);
    {
        // The application is confined to this block so that it is gone before the data directory
        // is removed at the end. The container pointer and service references below are valid only
        // inside it.
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::GameplaySceneName);
        engine::di::Container* scene = nullptr;
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app.Scenes())) {
            // Contexts without a container are passed over; if several have one, the last found is
            // used.
            if (context->GetContainer() != nullptr) scene = context->GetContainer();
        }
        ASSERT_NE(scene, nullptr);
        app.RunFrame(0.02F);
        auto& service = scene->Resolve<CharacterService>();
        // The addresses are compared, so the holder interface must lead to the very same object
        // and not to a second service.
        EXPECT_EQ(scene->TryResolve<Core::Perks::ICharacterEntityHolder>(), &service);
        auto& world = scene->Resolve<Core::CoreStateMachines::CoreStateMachineService>().World();
        engine::ecs::Entity character = 0;
        Common::Ecs::EcsFactory::AddNew<Character>(world, character);
        // The test keeps its own shared pointer, so the list outlives the component and can be
        // compared after the entity is gone.
        const auto perks = std::make_shared<Core::Perks::PerkList>(1);
        world.GetPool<Core::Perks::Perks>().Add(character).Value = perks;
        service.SetCharacter(Common::Ecs::EcsFactory::GetPackedEntity(character, world));
        EXPECT_TRUE(service.GetCharacterEntity().has_value());
        // One frame after this mark has to save the perks, forget the character and delete the
        // entity. Saving must come first, because the list is reached through the character.
        world.GetPool<Common::Ecs::Destroy::Destroy>().Add(character);
        app.RunFrame(0.02F);
        EXPECT_FALSE(world.IsEntityAlive(character));
        EXPECT_FALSE(service.GetCharacterEntity().has_value());
        int kept = 0;
        auto& last = world.GetPool<Core::Perks::LastCharacterPerks>();
        // The entity that received the saved list is not known here, so each id is tried and Has
        // guards the Get.
        for (engine::ecs::Entity entity = 0; entity < world.GetEntitiesCount(); ++entity) {
            if (!last.Has(entity)) continue;
            ++kept;
            EXPECT_EQ(last.Get(entity).Value, perks) << "the same list, not a copy";
        }
        // Exactly one entity may carry the saved list; zero would mean the perks were lost with
        // the character.
        EXPECT_EQ(kept, 1);
    }
    std::filesystem::remove_all(dataDir);
    // Time is static, so the frames run here would otherwise affect later tests in the same
    // process.
    engine::core::Time::Reset();
}

} // namespace
