#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"
#include "Core/AutoBattles/Units/UnitConfig.h"
#include "Inventories/ItemConfig.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/storage/AssetRef.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Core::AutoBattles {

// How a damage number of one type is written; {0} receives the damage as a whole number.
struct DamageTextFormatData {
    Damages::DamageTextFormatType Type = Damages::DamageTextFormatType::Unknown;
    std::string TextFormat = "-{0}";

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("TextFormat", TextFormat);
    }
};

// The battle's tuning. The bar and icon-row templates join with the run's interface.
struct AutoBattleConfig {
    // The player's character; the lobby reads it for the character's stats.
    Units::UnitConfigRef CharacterConfig;
    std::string HitAnimationName = "Hit";
    std::string DieAnimationName = "Die";
    std::string RunAnimationName = "Run";
    std::string IdleAnimationName = "Idle";
    // Seconds a dead unit stays before it is destroyed.
    float DieTime = 0.5F;
    float DieAlphaDelay = 0.3F;
    float DieAlphaTime = 0.5F;
    glm::vec4 StartTintColor{1, 1, 1, 1};
    glm::vec4 StartDarkColor{0, 0, 0, 1};
    glm::vec4 NextTintColor{1, 1, 1, 1};
    glm::vec4 NextDarkColor{1, 1, 1, 1};
    float NextHitColorTime = 0.3F;
    float EndHitColorTime = 0.3F;
    // Draw order of the unit that acts.
    int CurrentActionOrderInLayer = 10;
    std::shared_ptr<Common::Ecs::Effects::SpawnEffectData> LifestealEffect;
    float ShowShieldTime = 0.5F;
    // Progress of a battle walk to the share of the way covered.
    engine::animation::AnimationCurve UnitMovementCurve;
    float ChangeIdleToRunTime = 0.5F;
    float ChangeRunToIdleTime = 0.5F;
    float CharacterRunTime = 3;
    float EnemyRunTime = 2;
    engine::animation::AnimationCurve StartRunCurve;
    engine::animation::AnimationCurve EndRunCurve;
    float ParallaxSpeed = 1;
    float ShowBossFightLabelDelay = 2;
    // The holder every walk is made from.
    std::shared_ptr<BattleActions::BattleActionHolderData> MovementHolderData;
    float DodgeAnimationDuration = 0.5F;
    float DodgeMoveDistance = 0.5F;
    // Seconds of a view scale change.
    float ScaleTime = 0.2F;
    float HpMultEnemyBattleMultiplier = 2.5F;
    float AtkMultEnemyBattleMultiplier = 1;
    // The first entry of a type writes its numbers; a type without one is written "-{0}".
    std::vector<DamageTextFormatData> DamageTextFormats;
    // Run-internal items the end windows never show as earned.
    std::vector<engine::storage::AssetRef<Inventories::ItemConfig>> LevelInventoryRewardBlackList;

    template <class V>
    void Fields(V& v) {
        v("CharacterConfig", CharacterConfig);
        v("HitAnimationName", HitAnimationName);
        v("DieAnimationName", DieAnimationName);
        v("RunAnimationName", RunAnimationName);
        v("IdleAnimationName", IdleAnimationName);
        v("DieTime", DieTime);
        v("DieAlphaDelay", DieAlphaDelay);
        v("DieAlphaTime", DieAlphaTime);
        v("StartTintColor", StartTintColor);
        v("StartDarkColor", StartDarkColor);
        v("NextTintColor", NextTintColor);
        v("NextDarkColor", NextDarkColor);
        v("NextHitColorTime", NextHitColorTime);
        v("EndHitColorTime", EndHitColorTime);
        v("CurrentActionOrderInLayer", CurrentActionOrderInLayer);
        v("LifestealEffect", LifestealEffect);
        v("ShowShieldTime", ShowShieldTime);
        v("UnitMovementCurve", UnitMovementCurve);
        v("ChangeIdleToRunTime", ChangeIdleToRunTime);
        v("ChangeRunToIdleTime", ChangeRunToIdleTime);
        v("CharacterRunTime", CharacterRunTime);
        v("EnemyRunTime", EnemyRunTime);
        v("StartRunCurve", StartRunCurve);
        v("EndRunCurve", EndRunCurve);
        v("ParallaxSpeed", ParallaxSpeed);
        v("ShowBossFightLabelDelay", ShowBossFightLabelDelay);
        v("MovementHolderData", MovementHolderData);
        v("DodgeAnimationDuration", DodgeAnimationDuration);
        v("DodgeMoveDistance", DodgeMoveDistance);
        v("ScaleTime", ScaleTime);
        v("HpMultEnemyBattleMultiplier", HpMultEnemyBattleMultiplier);
        v("AtkMultEnemyBattleMultiplier", AtkMultEnemyBattleMultiplier);
        v("DamageTextFormats", DamageTextFormats);
        HudFields(v);
        v("LevelInventoryRewardBlackList", LevelInventoryRewardBlackList);
    }

    // ---- The units' overhead views: template names in the scene interface's registry ----
    std::string CharacterHealthBarPrefab = "CharacterHealthBar";
    std::string EnemyHealthBarPrefab = "EnemyHealthBar";
    std::string UIStatusEffectsPrefab = "UIStatusEffects";

    template <class V>
    void HudFields(V& v) {
        v("CharacterHealthBarPrefab", CharacterHealthBarPrefab);
        v("EnemyHealthBarPrefab", EnemyHealthBarPrefab);
        v("UIStatusEffectsPrefab", UIStatusEffectsPrefab);
    }
};

} // namespace Core::AutoBattles
