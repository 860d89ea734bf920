/*
 * Keeps one process-wide pointer to the current achievements without owning it; an engine reset
 * empties it.
 */
#include "race/i_race_achievements.h"

#include "engine/engine.h"

namespace {

IRaceAchievements*& Registered() {
  static IRaceAchievements* achievements = [] {
    engine::Engine::AddResetHandler([] { Registered() = nullptr; });
    return nullptr;
  }();
  return achievements;
}

}  // namespace

IRaceAchievements* IRaceAchievements::Current() { return Registered(); }

void IRaceAchievements::SetCurrent(IRaceAchievements* achievements) { Registered() = achievements; }

void IRaceAchievements::ClearCurrent(const IRaceAchievements* achievements) {
  // A late clear by an earlier object leaves its successor registered.
  if (Registered() == achievements) Registered() = nullptr;
}
