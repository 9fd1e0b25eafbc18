/*
 * Carries out authored rewards: items, experience, perks, battle effects, board bonuses, choice
 * windows and progress shortcuts. A grant resolves its services from the container it is given;
 * when a required one is missing it logs an error and returns, leaving the caller free to go on.
 * The entries themselves stay unchanged, and results land in services, the save state, the scene's
 * entity world or a window. The item kinds share one path for granting and one for display cells,
 * and only they read the reward context. Registration has to run before entries can be created
 * from their kind names.
 */
#include "Rewards/RewardKinds.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Common/Formats/NumberFormatUtils.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Tutorials/TutorialService.h"
#include "Common/Utils/RandomUtils.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Perks/ICharacterEntityHolder.h"
#include "Core/Perks/PerkService.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/PlayerLevels/ProxyPlayerLevel.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardService.h"
#include "Rewards/SelectRewardWindows.h"
#include "UI/UIMainService.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"
#include "engine/storage/Json.h"
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/Bonuses/BonusFactory.h"
#include "Core/Quadrels/Bonuses/BonusService.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/storage/TypeRegistry.h"

#include <cmath>

namespace Rewards {

using Inventories::ItemData;

// Ties each kind's name to its class under the RewardData base. The strings are what authored data
// refers to, so renaming one breaks existing entries even when the class keeps its name. A new
// kind needs a line here as well.
bool RegisterRewardTypes() {
    using engine::storage::TypeRegistry;
    TypeRegistry::Register<RewardData, GiveItems>("GiveItems");
    TypeRegistry::Register<RewardData, GiveItemsByCondition>("GiveItemsByCondition");
    TypeRegistry::Register<RewardData, GiveExp>("GiveExp");
    TypeRegistry::Register<RewardData, GiveExpToQuadrelCounter>("GiveExpToQuadrelCounter");
    TypeRegistry::Register<RewardData, GiveBonusToQuadrelCounter>("GiveBonusToQuadrelCounter");
    TypeRegistry::Register<RewardData, AddPerks>("AddPerks");
    TypeRegistry::Register<RewardData, ApplyEffects>("ApplyEffects");
    // ApplyEffects entries hold battle effects, which are looked up in the same registry under
    // their own base type, so their kinds are registered along with the rewards.
    Core::AutoBattles::BattleEffects::RegisterBattleTypes();
    TypeRegistry::Register<RewardData, SelectPerksAsLevelUp>("SelectPerksAsLevelUp");
    TypeRegistry::Register<RewardData, SelectRewardByRandom>("SelectRewardByRandom");
    TypeRegistry::Register<RewardData, SelectRewardManually>("SelectRewardManually");
    TypeRegistry::Register<RewardData, CompleteCurrentLevel>("CompleteCurrentLevel");
    TypeRegistry::Register<RewardData, CompleteTutorial>("CompleteTutorial");
    TypeRegistry::Register<RewardData, RemoveAllQuadrelFigures>("RemoveAllQuadrelFigures");
    return true;
}

namespace {

// A kind granted where its service is not bound is skipped with an error; the rest of the list goes on.
template <class T>
T* Need(engine::di::Container& container, const char* kind) {
    // Returns null after logging, so callers must test the result before using it. kind only
    // serves the message.
    T* service = container.TryResolve<T>();
    if (service == nullptr) {
        engine::core::Log::Error(std::string(kind) + " cannot be granted here: no " + engine::di::TypeName<T>() +
                                 " in this container");
    }
    return service;
}

// The same for a window the scene's host has no template of.
template <class TWindow>
bool HasWindow(::UI::UIMainService& uiMainService, const char* kind, const char* window) {
    // The pointer's type tells the lookup which window is meant. Its value is not used afterwards;
    // only the presence of a template matters.
    const TWindow* prefab = nullptr;
    if (uiMainService.TryGetPrefab(prefab)) return true;
    engine::core::Log::Error(std::string(kind) + " cannot be granted here: no " + window + " window in this scene");
    return false;
}

// The living character of the scene, when there is one.
std::optional<engine::ecs::PackedEntityWithWorld> LivingCharacter(engine::di::Container& container) {
    const auto* holder = container.TryResolve<Core::Perks::ICharacterEntityHolder>();
    // Unlike Need, this stays silent: a scene without a character is an ordinary case, and the
    // callers then grant nothing.
    if (holder == nullptr) return std::nullopt;
    auto character = holder->GetCharacterEntity();
    // A holder can still return a packed reference to an entity that has since been destroyed, so
    // validity is checked before anyone uses it.
    if (!character || !Common::Ecs::EcsFactory::IsValid(*character)) return std::nullopt;
    return character;
}

} // namespace

// Shared by GiveItems and GiveItemsByCondition; kind names the caller in error messages. Without a
// context each stack is added as authored. With one, stacks of the configured soft item are
// multiplied first and the others are added unchanged.
void GiveItems::Give(const std::vector<ItemData>& items, engine::di::Container& container, const RewardContext* context,
                     const char* kind) {
    auto* inventory = Need<Inventories::InventoryService>(container, kind);
    if (inventory == nullptr) return;
    std::string softId;
    if (context != nullptr) {
        auto* assets = Need<Infrastructure::AssetProvider>(container, kind);
        // With a context but no asset provider nothing at all is given, since the stacks to scale
        // could not be told apart.
        if (assets == nullptr) return;
        const auto& soft = assets->Settings().SoftConfig;
        if (soft) softId = soft->Id;
    }
    for (const ItemData& item : items) {
        // The check for an empty softId keeps an unset soft config from matching an item whose own
        // id is empty.
        if (context != nullptr && item.Config && !softId.empty() && item.Config->Id == softId) {
            // Scaled on a copy: the authored entry stays as it is. Halves go to the even neighbour.
            ItemData scaled = item.Copy();
            // With a multiplier of 1.5, a count of 5 gives 7.5 and becomes 8, while 3 gives 4.5
            // and becomes 4. Rounding happens at a multiplier of 1 too, so a fractional count does
            // not survive this branch.
            scaled.Count = std::nearbyint(item.Count * static_cast<double>(context->SoftItemMultiplier));
            inventory->AddToItem(scaled);
        } else {
            inventory->AddToItem(item);
        }
    }
}

// Makes one cell per stack, in the same order. A stack without a config still gets a cell with its
// count, but no sprite, template name or hint, so cells and stacks keep matching positions.
std::vector<RewardViewData> GiveItems::Views(const std::vector<ItemData>& items) {
    std::vector<RewardViewData> views;
    views.reserve(items.size());
    for (const ItemData& item : items) {
        RewardViewData view;
        view.Text = Common::Formats::NumberFormatUtils::GetStringFromDouble(item.Count);
        view.Type = RewardViewType::InventoryItem;
        if (const auto& config = item.Config) {
            view.Sprite = config->Sprite;
            view.CellPrefab = config->RewardCellPrefab;
            view.HintData = Common::Ecs::Rewards::Hints::UI::RewardHintData{config->Title, config->HintDescription,
                                                                            config->HintTitleColor};
        }
        views.push_back(std::move(view));
    }
    return views;
}

std::string GiveItems::ItemId(engine::di::Container&) const {
    // The first stack stands for the whole entry, here and in Count, so the two describe the same
    // stack. Later stacks show up only in the views and the text.
    return !ItemDatas.empty() && ItemDatas.front().Config ? ItemDatas.front().Config->Id : std::string();
}

double GiveItems::Count() const { return ItemDatas.empty() ? 0 : ItemDatas.front().Count; }

void GiveItems::GiveReward(engine::di::Container& container, const RewardContext* context) const {
    Give(ItemDatas, container, context, "GiveItems");
}

std::optional<std::vector<RewardViewData>> GiveItems::GetViewDatas(engine::di::Container&) const {
    return Views(ItemDatas);
}

std::string GiveItems::ToString() const {
    std::string text;
    // Each stack is written as icon and count with nothing between them, then a space, so a
    // non-empty result ends in a space.
    for (const ItemData& item : ItemDatas) text += item.ToStringWithIcon("", false) + " ";
    return text;
}

// Finds the first setup whose condition holds; later ones are not checked, so the authored order
// is the priority. Null means that none holds or that the condition service is not bound. The
// result points into ItemsByCondition and must not outlive it. Nothing is remembered between
// calls, so a view built earlier and a later grant can pick different setups if the conditions
// change in between.
const GiveItemsByConditionSetup* GiveItemsByCondition::Chosen(engine::di::Container& container) const {
    auto* conditions = Need<Core::Conditions::IConditionService>(container, "GiveItemsByCondition");
    if (conditions == nullptr) return nullptr;
    for (const auto& setup : ItemsByCondition) {
        if (conditions->CheckCondition(setup.Condition.get(), nullptr)) return &setup;
    }
    return nullptr;
}

std::string GiveItemsByCondition::ItemId(engine::di::Container& container) const {
    const auto* setup = Chosen(container);
    if (setup == nullptr || setup->Items.empty() || !setup->Items.front().Config) return {};
    return setup->Items.front().Config->Id;
}

void GiveItemsByCondition::GiveReward(engine::di::Container& container, const RewardContext* context) const {
    if (const auto* setup = Chosen(container)) GiveItems::Give(setup->Items, container, context, "GiveItemsByCondition");
}

std::optional<std::vector<RewardViewData>> GiveItemsByCondition::GetViewDatas(engine::di::Container& container) const {
    const auto* setup = Chosen(container);
    // No matching setup means the entry shows nothing, which is distinct from a matching setup
    // with an empty item list.
    if (setup == nullptr) return std::nullopt;
    return GiveItems::Views(setup->Items);
}

std::string GiveExp::ItemId(engine::di::Container& container) const {
    auto* assets = Need<Infrastructure::AssetProvider>(container, "GiveExp");
    if (assets == nullptr) return {};
    const auto& levels = assets->Settings().PlayerLevelsConfig;
    // Both the levels config and its experience item may be unset; either gap gives an empty id.
    return levels && levels->ExpConfig ? levels->ExpConfig->Id : std::string();
}

// The context is ignored, so the soft item multiplier does not affect experience.
void GiveExp::GiveReward(engine::di::Container& container, const RewardContext*) const {
    if (auto* exp = Need<Core::PlayerLevels::ExpService>(container, "GiveExp")) exp->GiveExp(Value);
}

void GiveExpToQuadrelCounter::GiveReward(engine::di::Container& container, const RewardContext*) const {
    if (auto* exp = Need<Core::PlayerLevels::ExpService>(container, "GiveExpToQuadrelCounter")) {
        exp->GiveExp(static_cast<float>(ExpCount));
    }
}

// Draws one of the bonuses possible now, by weight, creates it and marks it for collection at
// once.
void GiveBonusToQuadrelCounter::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "GiveBonusToQuadrelCounter";
    auto* factory = Need<Core::Quadrels::Bonuses::BonusFactory>(container, kind);
    auto* bonuses = Need<Core::Quadrels::Bonuses::BonusService>(container, kind);
    auto* shared = Need<Common::Ecs::Shared::SharedDataProvider>(container, kind);
    // Tested only after all three lookups, so each missing service gets its own error, and before
    // anything is created, so no bonus is left half set up.
    if (factory == nullptr || bonuses == nullptr || shared == nullptr) return;
    const auto possible = bonuses->GetPossibleBonuses();
    const auto* picked = Common::RandomUtils::RandomByWeight(possible);
    if (picked == nullptr) {
        engine::core::Log::Error(std::string(kind) + " cannot be granted: no board bonus may appear now");
        return;
    }
    // picked points at an element of possible, and that element is itself a pointer to the bonus,
    // hence the double dereference. The list has to stay alive up to this call.
    const engine::ecs::Entity bonus = factory->CreateBonus(**picked);
    // The component only marks the new entity as collected; the bonus's effect is not run here.
    Common::Ecs::EcsFactory::GetOrCreate<Core::Quadrels::Bonuses::Collect>(bonus, shared->World());
}

std::string AddPerks::ItemId(engine::di::Container&) const {
    // Only the first perk is reported, and an unresolved reference there gives an empty id.
    return !Perks.empty() && Perks.front() ? Perks.front()->Id : std::string();
}

std::string AddPerks::ToString() const {
    std::string text;
    // An unresolved perk adds just its trailing space instead of ending the list.
    for (const auto& perk : Perks) text += (perk ? perk->Id : std::string()) + " ";
    return text;
}

void AddPerks::GiveReward(engine::di::Container& container, const RewardContext*) const {
    auto* perks = Need<Core::Perks::PerkService>(container, "AddPerks");
    if (perks == nullptr) return;
    // With no living character the perks are dropped without an error; they are not kept for a
    // later one.
    if (const auto character = LivingCharacter(container)) {
        perks->AddPerks(Core::Perks::ResolvedPerks(Perks), *character, true);
    }
}

namespace {

// An effect's text form: its kind's name.
std::string EffectText(const Core::AutoBattles::BattleEffects::BattleEffectData* effect) {
    // Has to come before the typeid below, which would throw on a dereferenced null pointer.
    if (effect == nullptr) return {};
    // typeid on the object gives its actual class rather than the base, and that is the key the
    // registry is searched by. An unregistered class ends up as empty text.
    const auto* entry = engine::storage::TypeRegistry::FindByType<Core::AutoBattles::BattleEffects::BattleEffectData>(typeid(*effect));
    return entry != nullptr ? entry->Name : std::string();
}

} // namespace

std::string ApplyEffects::ItemId(engine::di::Container&) const {
    return Effects.empty() ? std::string() : EffectText(Effects.front().get());
}

std::string ApplyEffects::ToString() const {
    std::string text;
    for (const auto& effect : Effects) text += EffectText(effect.get()) + " ";
    return text;
}

void ApplyEffects::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "ApplyEffects";
    auto* shared = Need<Common::Ecs::Shared::SharedDataProvider>(container, kind);
    auto* effects = Need<Core::AutoBattles::BattleEffects::BattleEffectFactory>(container, kind);
    // The shared data is tested before World() is asked for, as the provider can be bound while it
    // holds no data.
    if (shared == nullptr || effects == nullptr || shared->GetSharedData() == nullptr) return;
    auto& world = shared->World();
    // The characters are gathered into a list before the first effect is applied, so what an
    // effect changes in the world does not disturb the walk. Each character found gets the
    // effects, not just the one the entity holder names.
    for (const auto entity : Common::Ecs::EcsFactory::ToEntityList(world.Filter<Core::AutoBattles::Units::Character>().End())) {
        effects->ApplyEffects(Effects, Common::Ecs::EcsFactory::GetPackedEntity(entity, world), 1.0F);
    }
}

// Offers a choice of perks like a level-up does. The pool comes from the player levels config,
// while the rarity weights and the number offered come from this entry. Nothing is granted here:
// the window receives the character, the offer and the perk service.
void SelectPerksAsLevelUp::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "SelectPerksAsLevelUp";
    auto* assets = Need<Infrastructure::AssetProvider>(container, kind);
    auto* uiMainService = Need<::UI::UIMainService>(container, kind);
    auto* perks = Need<Core::Perks::PerkService>(container, kind);
    auto* conditions = Need<Core::Conditions::IConditionService>(container, kind);
    if (assets == nullptr || uiMainService == nullptr || perks == nullptr || conditions == nullptr) return;
    const auto character = LivingCharacter(container);
    const auto& levels = assets->Settings().PlayerLevelsConfig;
    if (!character || !levels) return;
    const auto offer = Core::PlayerLevels::ProxyPlayerLevel::GetPerkConfigsForLevelUp(
        levels->PossiblePerksForLevelUp, *character, RarityWeightDatas, MaxPerks, *conditions, nullptr);
    // Leaves before touching the window, so the player is not faced with a choice that has no
    // options.
    if (offer.empty()) return;
    if (!HasWindow<Core::PlayerLevels::UISelectPerks>(*uiMainService, kind, "UISelectPerks")) return;
    // Left as Get makes it: open, without the pop-up show.
    uiMainService->Get<Core::PlayerLevels::UISelectPerks>().SetContent(*character, offer, *perks);
}

void SelectRewardByRandom::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "SelectRewardByRandom";
    auto* uiMainService = Need<::UI::UIMainService>(container, kind);
    auto* rewardService = Need<IRewardService>(container, kind);
    if (uiMainService == nullptr || rewardService == nullptr) return;
    // Checked before the draw, so a scene that cannot show the result does not grant it either.
    if (!HasWindow<UISelectRewardByRandom>(*uiMainService, kind, "UISelectRewardByRandom")) return;
    // No positive weight: nothing to draw, so nothing to grant or show.
    const RewardWithWeightData* pick = Common::RandomUtils::RandomByWeight(RewardWithWeightDatas);
    if (pick == nullptr) {
        engine::core::Log::Warning("SelectRewardByRandom has no entry with a positive weight; nothing is granted");
        return;
    }
    auto& window = uiMainService->Get<UISelectRewardByRandom>();
    // The draw is already settled and is passed in along with the full list, so what the window is
    // told and what is granted below are the same entry.
    window.SetContent(RewardWithWeightDatas, *pick);
    window.Show();
    // Granted right away, without waiting for the window to close. The null context means soft
    // items inside the picked rewards are not multiplied, even if this entry was granted with a
    // context.
    rewardService->GiveRewards(pick->Rewards, nullptr);
}

void SelectRewardManually::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "SelectRewardManually";
    auto* uiMainService = Need<::UI::UIMainService>(container, kind);
    if (uiMainService == nullptr) return;
    if (!HasWindow<UISelectRewardManually>(*uiMainService, kind, "UISelectRewardManually")) return;
    auto& window = uiMainService->Get<UISelectRewardManually>();
    // The options are only handed to the window; this method itself gives none of them.
    window.SetContent(SelectRewardDatas);
    window.Show();
}

// Completes the first unfinished level in config order. If the first of three levels is done, one
// grant completes the second, another the third, and a further one changes nothing.
void CompleteCurrentLevel::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "CompleteCurrentLevel";
    auto* assets = Need<Infrastructure::AssetProvider>(container, kind);
    auto* states = Need<Common::Save::GameStateProvider>(container, kind);
    if (assets == nullptr || states == nullptr) return;
    const auto& levels = assets->Settings().LevelsConfig;
    if (!levels) return;
    auto& saved = states->State().LevelsState.LevelStates;
    for (const auto& level : levels->Levels) {
        if (!level) continue;
        // Asking creates a missing state, so a level with no saved record counts as unfinished.
        auto& state = saved.GetOrCreateState(level->Id);
        if (state.IsCompleted) continue;
        state.IsCompleted = true;
        // Set together with the flag so that the saved progress agrees with a level whose battles
        // have all been won.
        state.MaxCompletedBattles = level->BattleCount();
        // Stops here so that one grant completes one level; going on would finish all the rest.
        return;
    }
}

void RemoveAllQuadrelFigures::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "RemoveAllQuadrelFigures";
    auto* assets = Need<Infrastructure::AssetProvider>(container, kind);
    auto* inventory = Need<Inventories::InventoryService>(container, kind);
    if (assets == nullptr || inventory == nullptr) return;
    if (const auto& block = assets->Settings().BlockConfig) {
        // Adding the negated held count brings it to zero: with 7 held, -7 is added. This precedes
        // the board part because that part returns early when there is no world, and the count
        // must be cleared there too.
        inventory->AddToItem(block->Id, -inventory->GetItemCount(block->Id));
    }
    // The lobby has no board: no scene world, no figures.
    auto* shared = container.TryResolve<Common::Ecs::Shared::SharedDataProvider>();
    // The provider, its data and its world are tested in turn, each before the next is reached
    // through it. Their absence is expected, so no error is logged.
    if (shared == nullptr || shared->GetSharedData() == nullptr || !shared->GetSharedData()->World) return;
    auto& world = shared->World();
    auto& figures = world.GetPool<Core::Quadrels::Figure>();
    auto& quadrels = world.GetPool<Core::Quadrels::Quadrel>();
    auto& slots = world.GetPool<Core::Quadrels::FigureSlot>();
    auto& holders = world.GetPool<Core::Quadrels::FigureHolder>();
    for (engine::ecs::Entity entity = 0; entity < world.GetEntitiesCount(); ++entity) {
        // The loop runs over entity indices, which include those of dead entities, so these are
        // skipped before any pool is asked about them.
        if (!world.IsEntityAlive(entity)) continue;
        if (figures.Has(entity) && quadrels.Has(entity)) {
            // The figure is only marked; its removal is left to whatever handles the Destroy
            // component.
            Common::Ecs::EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(entity, world);
        }
        // Taking the holder off a slot releases it at once, so it does not go on referring to a
        // figure that is about to go.
        if (slots.Has(entity) && holders.Has(entity)) holders.Del(entity);
    }
}

// Marks the listed tutorial steps and tab unlocks as done, whatever their present values, and then
// stops running tutorials. The flags come first, so they are already set when the tutorials are
// told to stop.
void CompleteTutorial::GiveReward(engine::di::Container& container, const RewardContext*) const {
    constexpr const char* kind = "CompleteTutorial";
    auto* states = Need<Common::Save::GameStateProvider>(container, kind);
    if (states == nullptr) return;
    auto& tutorial = states->State().TutorialState;
    // The list holds addresses so that the loop writes into the saved state itself. A flag added
    // to the tutorial state is not covered until it is listed here.
    for (bool* flag : {&tutorial.TalentsTabUnlocked, &tutorial.TalentsTabUnlockAnimationEnded,
                       &tutorial.FirstBuyTalentTutorialCompleted, &tutorial.ShopTabUnlocked,
                       &tutorial.ShopTabUnlockAnimationEnded, &tutorial.FirstOpenShopChestTutorialCompleted,
                       &tutorial.EquipmentTabUnlocked, &tutorial.EquipmentTabUnlockAnimationEnded,
                       &tutorial.FirstEquipTutorialCompleted, &tutorial.FirstPlaceFigureToFieldTutorialCompleted}) {
        *flag = true;
    }
    // The flags are the reward and are kept; without the scene's tutorials there is nothing running to stop.
    if (auto* tutorials = Need<Common::Tutorials::TutorialService>(container, kind)) tutorials->ForceStopTutorials();
}

} // namespace Rewards
