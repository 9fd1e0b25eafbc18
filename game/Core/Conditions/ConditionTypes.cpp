/*
 * Binds a string name to each concrete condition class in the type registry, with Condition as the
 * shared base, so that stored data can name a class and get a matching object. The logic classes
 * hold other conditions, which lets data describe a whole tree of tests. Registration has to run
 * before such data is read, since these names are unknown to the registry until then.
 */
#include "Core/Conditions/ConditionTypes.h"

#include "Common/Purchases/PurchaseConfig.h"
#include "Core/Conditions/ActionConditions.h"
#include "Core/Conditions/LogicConditions.h"
#include "Core/Conditions/PerkConditions.h"
#include "Core/Conditions/StateConditions.h"
#include "Core/Conditions/StatusEffectConditions.h"

#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

namespace Core::Conditions {

bool RegisterConditionTypes() {
    using engine::storage::TypeRegistry;
    // The string is part of the data format: a class can be renamed freely, but changing its text
    // here breaks data that already uses it.
    TypeRegistry::Register<Condition, Condition_Or>("Condition_Or");
    TypeRegistry::Register<Condition, Condition_And>("Condition_And");
    TypeRegistry::Register<Condition, Condition_Not>("Condition_Not");
    TypeRegistry::Register<Condition, Condition_False>("Condition_False");
    TypeRegistry::Register<Condition, Chance>("Chance");
    TypeRegistry::Register<Condition, HitCount>("HitCount");
    TypeRegistry::Register<Condition, EndActionTags>("EndActionTags");
    TypeRegistry::Register<Condition, CurrentBattleMove>("CurrentBattleMove");
    TypeRegistry::Register<Condition, CurrentMoveMultiplicity>("CurrentMoveMultiplicity");
    TypeRegistry::Register<Condition, StatChance>("StatChance");
    TypeRegistry::Register<Condition, CurrentHpPercent>("CurrentHpPercent");
    TypeRegistry::Register<Condition, HasPerks>("HasPerks");
    TypeRegistry::Register<Condition, HasAnyPerks>("HasAnyPerks");
    TypeRegistry::Register<Condition, HasStatusEffect>("HasStatusEffect");
    TypeRegistry::Register<Condition, CompletedBattlesInLevel>("CompletedBattlesInLevel");
    TypeRegistry::Register<Condition, EndCoreSessionCount>("EndCoreSessionCount");
    TypeRegistry::Register<Condition, HasAnyEquipItem>("HasAnyEquipItem");
    TypeRegistry::Register<Condition, HasInventoryItems>("HasInventoryItems");
    TypeRegistry::Register<Condition, TutorialSequenceCompleted>("TutorialSequenceCompleted");
    // StateConditions.h only forward-declares PurchaseConfig, so its full header is included above
    // to make the type complete here.
    TypeRegistry::Register<Condition, PurchaseCompleted>("PurchaseCompleted");
    return true;
}

} // namespace Core::Conditions
