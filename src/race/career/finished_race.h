#pragma once
// A finished race kept in the save from the moment it finishes until the menu
// books it. Between the two lie the finish card, the scene between race and
// menu and the after-boss scene, which waits for Continue as long as the
// player likes: a game closed (or killed) on any of them would otherwise lose
// the race, its reward and its progress while its fuel stays spent. The next
// menu scene to open, in this run or the next, books it once and clears it
// in the same write.
//
// Section "FinishedRace": a JSON object of the format version 1, the race's
// place in the career (tier, race kind, index in its group's races; a
// tutorial race by its tier alone), the boost and the rating the player's
// car was held to, both cars, the opponent as it was shown (its name, rating
// and decal) and both results. Races made by a developer entry point and
// races given up are not kept: they stay as they are.

#include <memory>
#include <string>
#include <string_view>

class Race;

class FinishedRace {
 public:
  static constexpr const char* kSection = "FinishedRace";

  // Keeps the race (unless it is not one to keep) and writes at once, or with
  // the open booking.
  static void Keep(const Race& race);
  static bool IsKept();
  // The kept race made anew on the career's own race record; none when none
  // is kept, or when the text does not read or names no race of this
  // career's content (logged; the caller's booking then clears it).
  static std::shared_ptr<Race> Restore();
  // Drops the kept race; the write goes with the caller's booking.
  static void Clear();

  // The section's text for the race; empty for a race that cannot be kept
  // (logged).
  static std::string ToText(const Race& race);
  // None, with the reason, for a text that does not read.
  static std::shared_ptr<Race> FromText(std::string_view text, std::string& why);
};
