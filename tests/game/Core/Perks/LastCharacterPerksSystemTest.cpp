/*
 * Tests the system that keeps the character's perk list when its entity is marked for destruction.
 * The holder tells the system which entity is the character; the test gives units perks, adds the
 * Destroy component, runs the systems and then looks for LastCharacterPerks components in the
 * world.
 */
#include "Core/Perks/LastCharacterPerksSystem.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Perks/ICharacterEntityHolder.h"

#include "engine/di/Container.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Core::Perks;
using Common::Ecs::Destroy::Destroy;

class Holder final : public ICharacterEntityHolder {
public:
    // Empty means there is no character, which is how the test begins.
    std::optional<engine::ecs::PackedEntityWithWorld> Entity;
    [[nodiscard]] std::optional<engine::ecs::PackedEntityWithWorld> GetCharacterEntity() const override { return Entity; }
};

struct LastCharacterPerksSystemTest : testing::Test {
    engine::ecs::World world;
    engine::di::Container container;
    Holder holder;
    engine::ecs::Systems systems{world};

    void SetUp() override {
        container.BindInstanceInterfaces<ICharacterEntityHolder>(holder);
        systems.Add(std::make_shared<LastCharacterPerksSystem>(container));
        systems.Init();
    }

    engine::ecs::Entity Unit() {
        const auto entity = world.NewEntity();
        // The perk has no config, since the list is kept as a whole and its contents play no part.
        world.GetPool<Perks>().Add(entity).Value = std::make_shared<PerkList>(PerkList{PerkData{nullptr, true}});
        return entity;
    }
    std::vector<std::shared_ptr<PerkList>> Kept() {
        std::vector<std::shared_ptr<PerkList>> kept;
        auto& pool = world.GetPool<LastCharacterPerks>();
        // Tries the entities one by one, so a second keeper would be found as well, whichever
        // entity carries it.
        for (engine::ecs::Entity e = 0; e < world.GetEntitiesCount(); ++e) {
            if (pool.Has(e)) kept.push_back(pool.Get(e).Value);
        }
        return kept;
    }
};

TEST_F(LastCharacterPerksSystemTest, TheDestroyedCharactersListItselfOutlivesItsEntity) {
    const auto enemy = Unit();
    world.GetPool<Destroy>().Add(enemy);
    systems.Run();
    // Only the character's list is kept.
    EXPECT_TRUE(Kept().empty());

    const auto character = Unit();
    holder.Entity = world.PackEntityWithWorld(character);
    const auto list = world.GetPool<Perks>().Get(character).Value;
    systems.Run();
    EXPECT_TRUE(Kept().empty());
    // Destroy is the trigger, as the run just before kept nothing. The system has to run while the
    // marked entity still has its perks, so the deletion comes only after it.
    world.GetPool<Destroy>().Add(character);
    systems.Run();
    world.DelEntity(character);
    ASSERT_EQ(Kept().size(), 1U);
    // Compares pointers: the very same list is kept, not a copy of it.
    EXPECT_EQ(Kept()[0], list);
    EXPECT_EQ(Kept()[0]->size(), 1U);

    // A later character replaces the kept list; no second keeper is made.
    const auto next = Unit();
    holder.Entity = world.PackEntityWithWorld(next);
    const auto nextList = world.GetPool<Perks>().Get(next).Value;
    world.GetPool<Destroy>().Add(next);
    systems.Run();
    ASSERT_EQ(Kept().size(), 1U);
    EXPECT_EQ(Kept()[0], nextList);
}

} // namespace
