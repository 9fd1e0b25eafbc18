#pragma once

namespace engine::di {
class Container;
}

namespace Core::AutoBattles {

// The battle's services in their binding order (their tick order): effects, units and stats; the
// battle machine; the round machine with movements and actions.
void BindAutoBattleServices(engine::di::Container& container);
// The battle speed; bound after the round services, before the battle music.
void BindBattleSpeedServices(engine::di::Container& container);

} // namespace Core::AutoBattles
