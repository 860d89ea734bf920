/*
 * Holds one service pointer in a resettable static and never deletes it. Clearing compares first,
 * so an older service going away cannot unregister the one that replaced it.
 */
#include "race/physics/i_race_achievements.h"

#include "engine/world/resettable_static.h"

namespace {

IRaceAchievements*& Registered() { return engine::ResettableStatic<IRaceAchievements, IRaceAchievements*>(); }

}  // namespace

IRaceAchievements* IRaceAchievements::Current() { return Registered(); }

void IRaceAchievements::SetCurrent(IRaceAchievements* achievements) { Registered() = achievements; }

void IRaceAchievements::ClearCurrent(const IRaceAchievements* achievements) {
  if (Registered() == achievements) Registered() = nullptr;
}
