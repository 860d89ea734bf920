#pragma once
// The achievements a player's car reports while it races. The achievements
// service lives above the race (live/achievement_manager.h implements this and
// registers itself when it is created); without one nothing is reported.

class IRaceAchievements {
 public:
  virtual ~IRaceAchievements() = default;

  // A perfect gear change after the start.
  virtual void AddIdealShift() = 0;
  // A perfect start.
  virtual void AddIdealStart() = 0;
  // A race finished with nothing but perfect grades, the start included.
  virtual void AddPerfectRace() = 0;

  // The service in use; null until one has been created.
  static IRaceAchievements* Current();
  static void SetCurrent(IRaceAchievements* achievements);
  // Clears the registration only when it is still `achievements`.
  static void ClearCurrent(const IRaceAchievements* achievements);
};
