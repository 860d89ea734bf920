/*
 * Passes the operations of a tier on to its race groups and collects what they answer. A finished
 * race enters through RaceFinished, which picks the group by kind, advances its ladder on a win
 * and reports the changes in a TierBooking. GetSaveString and Load share a text whose pieces are
 * known by position alone. The boss ladder needs its races before Load, since its saved step is
 * checked against their number.
 */
#include "content/race_tier.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "core/debug.h"

void RaceTier::Setup(int32_t tierNumber) {
  for (RaceGroupBase* group : Groups()) group->Setup(tierNumber);
}

// The pointers lead to members of this tier, so they must not outlive it.
std::vector<RaceGroupBase*> RaceTier::Groups() {
  return {&influenceRaceGroup, &zoneRaceGroup,    &bossRaceGroup,  &dailyRaceGroup,
          &modifiedGroup,      &limitedRaceGroup, &masterRaceGroup};
}

TierBooking RaceTier::RaceFinished(RaceVariant variant, bool won) {
  TierBooking booking;
  booking.booked = true;
  switch (variant) {
    case RaceVariant::Influence:
      // Advance runs only on a win, and its answer gates the flag, so a ladder that did not move
      // reports no completion.
      if (won && influenceRaceGroup.Advance()) booking.rankingCompleted = influenceRaceGroup.IsCompleted();
      break;
    case RaceVariant::Zone:
      break;
    case RaceVariant::Boss:
      if (won) {
        // Must be read before Advance moves the step. At total step 1 this books boss 0, step 2;
        // after Advance the current boss is already 1.
        const BossCompletion completion = bossRaceGroup.GetCurrentBossCompletion();
        booking.bossWon = TierBooking::BossWin{bossRaceGroup.CurrentBoss(), completion.currentStep + 1,
                                               bossRaceGroup.CurrentTotalStep() == 0};
        if (bossRaceGroup.Advance()) booking.bossCompleted = bossRaceGroup.IsCompleted();
      }
      break;
    case RaceVariant::Daily:
      dailyRaceGroup.RaceFinished(won);
      break;
    case RaceVariant::Modified:
      if (won && modifiedGroup.Advance()) booking.modifiedCompleted = modifiedGroup.IsCompleted();
      break;
    case RaceVariant::Limited:
      if (won) limitedRaceGroup.Advance();
      break;
    case RaceVariant::Master:
      if (won) masterRaceGroup.Advance();
      break;
    default:
      Debug::LogWarning("[RaceTier] a race of kind " + std::string(MemberName(variant)) + " in tier " +
                        std::to_string(tier) + " has no place in the career; nothing is booked");
      booking.booked = false;
      return booking;
  }
  // Read from the ladders' state, so once all four are completed it is true after every further
  // booked win, street and daily ones included.
  if (won)
    booking.allRacesCompleted = influenceRaceGroup.IsCompleted() && modifiedGroup.IsCompleted() &&
                                limitedRaceGroup.IsCompleted() && bossRaceGroup.IsCompleted();
  return booking;
}

int32_t RaceTier::GetPositionInRace(RaceVariant variant) const {
  switch (variant) {
    case RaceVariant::Influence:
      return influenceRaceGroup.MaxStep() - influenceRaceGroup.CurrentStep() + 1;
    case RaceVariant::Boss:
      // With nine races and none won the player is tenth; after nine wins, first.
      return bossRaceGroup.MaxStep() - bossRaceGroup.CurrentTotalStep() + 1;
    case RaceVariant::Daily:
      return dailyRaceGroup.MaxStep() - dailyRaceGroup.CurrentStep() + 1;
    case RaceVariant::Modified:
      return modifiedGroup.MaxStep() - modifiedGroup.CurrentStep() + 1;
    case RaceVariant::Limited:
      return limitedRaceGroup.MaxStep() - limitedRaceGroup.CurrentStep() + 1;
    case RaceVariant::Master:
      return masterRaceGroup.MaxStep() - masterRaceGroup.CurrentStep() + 1;
    default:
      return 1;
  }
}

namespace {

// Overwrites the flags, so LockAllRaces also closes groups opened singly by UnlockRace.
void SetGroupsUnlocked(RaceTier& tier, bool unlocked) {
  for (RaceGroupBase* group : std::initializer_list<RaceGroupBase*>{
           &tier.influenceRaceGroup, &tier.zoneRaceGroup, &tier.bossRaceGroup, &tier.dailyRaceGroup,
           &tier.modifiedGroup, &tier.limitedRaceGroup})
    group->isUnlocked = unlocked;
  tier.mechanicUnlocked = unlocked;
}

}  // namespace

void RaceTier::UnlockAllRaces() { SetGroupsUnlocked(*this, true); }

void RaceTier::LockAllRaces() { SetGroupsUnlocked(*this, false); }

void RaceTier::UnlockRace(RaceVariant variant) {
  RaceGroupBase* group = nullptr;
  switch (variant) {
    case RaceVariant::Influence: group = &influenceRaceGroup; break;
    case RaceVariant::Zone: group = &zoneRaceGroup; break;
    case RaceVariant::Boss: group = &bossRaceGroup; break;
    case RaceVariant::Daily: group = &dailyRaceGroup; break;
    case RaceVariant::Modified: group = &modifiedGroup; break;
    case RaceVariant::Limited: group = &limitedRaceGroup; break;
    default: break;
  }
  if (group) group->isUnlocked = true;
}

std::string RaceTier::GetSaveString() const {
  std::string text;
  bool first = true;
  // This order is the save format and must match `targets` in Load. The daily group is left out
  // because its progress belongs to the service.
  for (const RaceGroupBase* group : std::initializer_list<const RaceGroupBase*>{
           &influenceRaceGroup, &zoneRaceGroup, &bossRaceGroup, &modifiedGroup, &limitedRaceGroup,
           &masterRaceGroup}) {
    // A flag is used because a piece may be empty, so the text's length cannot tell whether a
    // separator is due.
    if (!first) text += SaveSeparator;
    first = false;
    text += group->GetSaveString();
  }
  return text;
}

bool RaceTier::Load(std::string_view text) {
  std::vector<std::string_view> parts;
  // Empty pieces are kept to hold the positions: "4::7" splits into "4", "" and "7", and 7 reaches
  // the boss ladder.
  for (size_t start = 0;;) {
    const size_t end = text.find(SaveSeparator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // The second piece is the street group's, which keeps no progress.
  RaceGroupBase* const targets[] = {&influenceRaceGroup, nullptr, &bossRaceGroup,
                                    &modifiedGroup,      &limitedRaceGroup, &masterRaceGroup};
  bool read = true;
  // A piece that fails does not stop the later ladders from loading.
  for (size_t i = 0; i < parts.size() && i < std::size(targets); ++i)
    if (targets[i] && !targets[i]->LoadFromString(parts[i])) read = false;
  if (parts.size() > std::size(targets)) {
    Debug::LogWarning("[RaceTier] the saved text of tier " + std::to_string(tier) + " has more parts than ladders");
    read = false;
  }
  return read;
}
