#pragma once

namespace engine::di {
class Container;
}

namespace Core::AutoBattles::Units {

// Template names of the shipped fighters and the archer's arrow.
inline constexpr const char* HeroTemplateName = "Units/Hero";
inline constexpr const char* SlimeTemplateName = "Units/Slime";
inline constexpr const char* ArcherTemplateName = "Units/Archer";
inline constexpr const char* BruteTemplateName = "Units/Brute";
inline constexpr const char* ToadTemplateName = "Units/Toad";
inline constexpr const char* ArrowTemplateName = "Effects/Arrow";
inline constexpr const char* HitEffectTemplateName = "Effects/Hit";
inline constexpr const char* DieEffectTemplateName = "Effects/Die";
inline constexpr const char* FairyTemplateName = "Units/Fairy";
inline constexpr const char* LifestealEffectTemplateName = "Effects/Lifesteal";
// The attack state's animation event at which an action takes effect.
inline constexpr const char* PlayActionEventName = "PlayAction";

// Registers the unit templates: a MonoUnit root with every dummy, a body picture from the sprite
// table, an animator with Idle, Run, Hit, Die and Attack (whose event fires at its hit), and a
// shield overlay and an overlay for each status of the StatusEffects folder; and the effects of a
// hit and of a death.
void RegisterUnitTemplates(engine::di::Container& container);

} // namespace Core::AutoBattles::Units
