/*
 * Keeps the career's progress, books ended races into it and stores it as one text and three
 * counters. Setup must come before Load, because the saved fields are handed to the game data's
 * tiers by position. A booked race goes first to the tutorial, then to its tier, whose booking
 * CarryOut turns into analytics, achievements and the next tier's unlock; the counters follow and
 * Save closes. Tier progress lives in the shared GameData object, while the unlocked tier and the
 * counters belong to the manager.
 */
#include "race/career/race_manager.h"

#include <algorithm>
#include <limits>

#include "content/game_data.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/helper.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "player/i_player_cars.h"
#include "player/i_progress_achievements.h"
#include "player/i_tutorial.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/i_career_services.h"
#include "race/career/race.h"
#include "services/analytics.h"

namespace {

// Stops at 2147483647, since a further step would be signed overflow, which is undefined in C++.
void Increment(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// The parts are views into text, which must outlive them. Empty fields are kept so that positions
// hold: "a;;b" gives three parts, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A saved counter: 0 when absent or no number, never below 0.
int32_t ReadCounter(const char* section) {
  const std::optional<std::string> text = SaveManager::Instance().GetString(section);
  // An absent counter is not logged, unlike a saved "-3", which is logged and read as 0.
  if (!text) return 0;
  const std::optional<int32_t> value = Helper::TryParseNullableInt(*text);
  if (!value || *value < 0) {
    Debug::LogError(std::string(RaceManager::GetTag()) + "saved \"" + section + "\" '" + *text +
                    "' is no count; read as 0");
    return 0;
  }
  return *value;
}

// Looked up afresh at each use and possibly null, so callers test it first.
IProgressAchievements* Achievements() { return IProgressAchievements::Current(); }

}  // namespace

void RaceManager::Create() {
  if (instance) return;
  RaceManager* manager = CreationHelper::SpawnScriptInstance<RaceManager>(&PersistentAnchor::Get());
  if (!manager) return;
  // Stored before Setup and Load, so that a call to Instance() from within them finds this manager
  // and does not spawn another.
  instance = manager;
  manager->Setup();
  manager->Load();
}

RaceManager& RaceManager::Instance() {
  Create();
  if (RaceManager* manager = instance.Get()) return *manager;
  // Only once the game has quit can nothing be created; a career without
  // tiers that belongs to no object answers then.
  static RaceManager detached;
  return detached;
}

void RaceManager::OnDestroy() {
  // A manager that is not the registered one must leave the reference alone when it goes.
  if (instance.Get() == this) instance = nullptr;
}

void RaceManager::Init() {
  Setup();
  Load();
}

void RaceManager::Setup() {
  gameData = GameData::instance();
  if (!gameData) {
    Debug::LogError(std::string(GetTag()) + "no game data is loaded: the career has no tiers");
    return;
  }
  std::vector<RaceTier>& tiers = gameData->raceTiers;
  for (size_t i = 0; i < tiers.size(); ++i) {
    const int32_t number = static_cast<int32_t>(i) + 1;
    // The place in the list decides a tier's number, because GetTierData looks a tier up at number
    // - 1. A tier at place 2 that calls itself 4 becomes tier 2.
    if (tiers[i].Tier() != number) {
      Debug::LogWarning(std::string(GetTag()) + "the tier at place " + std::to_string(number) + " calls itself " +
                        std::to_string(tiers[i].Tier()) + "; it is tier " + std::to_string(number));
      tiers[i].SetTier(number);
    }
    tiers[i].Setup(number);
  }
  if (IDailyChain* daily = IDailyChain::Current(); daily && !tiers.empty())
    daily->Setup(tiers.front().dailyRaceGroup.races);
  difficultyThresholds = gameData->difficultyThresholds;
}

void RaceManager::Load() {
  LoadFromString(SaveManager::Instance().GetString(kProgressSection).value_or(""));
  totalRacesCompleted = ReadCounter(kRacesSection);
  totalStreetRacesCompleted = ReadCounter(kStreetRacesSection);
  totalModifiedRacesCompleted = ReadCounter(kModifiedRacesSection);
}

void RaceManager::LoadFromString(std::string_view text) {
  // Loading can happen more than once; without this the fields of an earlier load would stay and
  // be written out again beside the new ones.
  extraTierFields.clear();
  if (text.empty()) {
    unlockedTier = 1;
    return;
  }
  // In "1;3;a;b;c" the first field is not read, the second opens tier 3, and a, b and c go to
  // tiers 1 to 3.
  const std::vector<std::string_view> parts = Split(text, ';');
  // The tier after the last one is open once its boss ladder is beaten.
  const int32_t highest = TierCount() + 1;
  const std::optional<int32_t> saved = parts.size() > 1 ? Helper::TryParseNullableInt(parts[1]) : std::nullopt;
  if (!saved) {
    Debug::LogError(std::string(GetTag()) + "the saved career has no unlocked tier; tier 1 is open");
    unlockedTier = 1;
  } else if (*saved < 1 || *saved > highest) {
    // With five tiers the range is 1 to 6: a saved 9 becomes 6 and a saved 0 becomes 1.
    unlockedTier = std::clamp(*saved, 1, std::max(highest, 1));
    Debug::LogError(std::string(GetTag()) + "the saved unlocked tier " + std::to_string(*saved) +
                    " lies outside the career; tier " + std::to_string(unlockedTier) + " is open");
  } else {
    unlockedTier = *saved;
  }
  std::vector<RaceTier>& tiers = GetTierDatas();
  // The test adds 2 to i instead of subtracting it from size(), which is unsigned and would wrap
  // to a huge number for a text with a single field.
  for (size_t i = 0; i + 2 < parts.size(); ++i) {
    if (i < tiers.size()) {
      tiers[i].Load(parts[i + 2]);
    } else {
      // Builds a string of its own here, because the view is good only as long as text is.
      extraTierFields.emplace_back(parts[i + 2]);
    }
  }
  if (!extraTierFields.empty())
    Debug::LogWarning(std::string(GetTag()) + "the saved career has " + std::to_string(extraTierFields.size()) +
                      " tier(s) more than the content; they are kept as saved");
}

void RaceManager::Save() {
  SaveManager& store = SaveManager::Instance();
  store.SetString(kProgressSection, GetSaveString());
  store.SetString(kRacesSection, std::to_string(totalRacesCompleted));
  store.SetString(kStreetRacesSection, std::to_string(totalStreetRacesCompleted));
  store.SetString(kModifiedRacesSection, std::to_string(totalModifiedRacesCompleted));
  // The count the cloud copy is weighed by and the save's own count reach
  // the disk in one write: a kill between two writes would leave the two a
  // race apart and the race missing from the save.
  const bool counted =
      Helper::TryParseNullableInt(engine::Preferences::GetString(kProgressKey)).value_or(0) != totalRacesCompleted;
  // Must stay below the comparison above: with the new count already stored, the two would be
  // equal and counted would be false even after a race.
  engine::Preferences::SetString(kProgressKey, std::to_string(totalRacesCompleted));
  // A save without a newly counted race, such as the one after a shown unlock presentation, finds
  // the count unchanged and takes the second branch.
  if (counted)
    store.SaveNow();
  else
    engine::Preferences::Save();
}

std::string RaceManager::GetSaveString() const {
  std::string text = "1;" + std::to_string(unlockedTier) + ";";
  if (gameData)
    for (const RaceTier& tier : gameData->raceTiers) text += tier.GetSaveString() + ";";
  // These follow the content's tiers, so each kept field returns to the position it was read from.
  for (const std::string& field : extraTierFields) text += field + ";";
  // Drops the last separator, which is there even without tiers. Left in place, it would make
  // Split return one more, empty field, and with two tiers "1;2;a;b;" would load as a career with
  // a third.
  text.pop_back();
  return text;
}

RaceTier* RaceManager::GetTierData(int32_t tier) {
  std::vector<RaceTier>& tiers = GetTierDatas();
  if (tier < 1 || tier > static_cast<int32_t>(tiers.size())) {
    Debug::LogError(std::string(GetTag()) + "the career has no tier " + std::to_string(tier));
    return nullptr;
  }
  return &tiers[static_cast<size_t>(tier - 1)];
}

std::vector<RaceTier>& RaceManager::GetTierDatas() {
  static std::vector<RaceTier> none;
  if (gameData) return gameData->raceTiers;
  none.clear();
  return none;
}

int32_t RaceManager::TierCount() const { return gameData ? static_cast<int32_t>(gameData->raceTiers.size()) : 0; }

BossRaceGroup* RaceManager::GetBossGroup(int32_t index) {
  RaceTier* tier = GetTierData(index + 1);
  return tier ? &tier->bossRaceGroup : nullptr;
}

DailyRaceGroup* RaceManager::GetDailyRaceGroup(int32_t /*tier*/) {
  RaceTier* first = GetTierData(1);
  return first ? &first->dailyRaceGroup : nullptr;
}

int32_t RaceManager::ClampedUnlockedTier() const { return std::clamp(unlockedTier, 1, kMaxTier); }

void RaceManager::UnlockTier(int32_t tier) {
  // Set before the calls below, so that whatever they read from the manager already shows the new
  // tier.
  unlockedTier = tier;
  if (tier <= kMaxTier) {
    SetDemoForTier(tier);
    if (IOnlinePlay* online = IOnlinePlay::Current(); online && online->CanUseMultiplayer())
      online->GetAllDataForTier(false, false);
  }
  // Tier 6, reached by beating the fifth ladder, has no presentation and no rankings to fetch, but
  // the promotions still hear of it.
  if (tier <= kMaxTier + 1)
    if (IPromotions* promotions = IPromotions::Current()) promotions->MarkTierFinished(tier);
  Save();
}

void RaceManager::SetDemoForTier(int32_t tier) {
  // Tier 2 uses entry 0 and tier 5 entry 3. Tier 1 is open from the start and has no entry, and
  // tier 6 would fall outside the array.
  if (tier > 1 && tier - 2 < kDemoTiers) pendingTierDemos[static_cast<size_t>(tier - 2)] = true;
}

void RaceManager::ShownDemoForTier(int32_t tier) {
  if (tier > 1 && tier - 2 < kDemoTiers) pendingTierDemos[static_cast<size_t>(tier - 2)] = false;
  Save();
}

std::optional<int32_t> RaceManager::GetLowestPendingDemoTier() const {
  for (int32_t n = 0; n < kDemoTiers; ++n)
    if (pendingTierDemos[static_cast<size_t>(n)]) return n + 2;
  return std::nullopt;
}

RaceDifficulty RaceManager::CalcRelativeDifficultyByTime(int32_t tier, int32_t targetTime, int32_t simTime) const {
  // The subtraction is done in 64 bits so that extreme times cannot overflow. A positive margin
  // means the simulated car beats the target time.
  const float margin = static_cast<float>(static_cast<int64_t>(targetTime) - simTime);
  if (difficultyThresholds.empty()) return RaceDifficulty::Impossible;
  const int32_t last = static_cast<int32_t>(difficultyThresholds.size()) - 1;
  // A tier past the end of the list uses the last group, and one below 1 the first. The empty list
  // has to be ruled out before this, as last would be -1.
  const DifficultyThresholdGroup& th = difficultyThresholds[static_cast<size_t>(std::clamp(tier - 1, 0, last))];
  // With limits of 500, 250 and 0, a target of 12000 and a simulated 11600 leave 400, which is
  // challenging; a margin of exactly 250 is difficult and 0 is impossible.
  if (margin > th.easyTime) return RaceDifficulty::Easy;
  if (margin > th.challengingTime) return RaceDifficulty::Challenging;
  if (margin > th.hardTime) return RaceDifficulty::Difficult;
  return RaceDifficulty::Impossible;
}

std::string RaceManager::GetBossAnalyticsId(int32_t tier, int32_t bossIndex, int32_t step) {
  // The boss index counts from 0 but is written from 1, while the step is written as given: tier
  // 2, index 0, step 3 gives "boss_2_1_3".
  return "boss_" + std::to_string(tier) + "_" + std::to_string(bossIndex + 1) + "_" + std::to_string(step);
}

std::optional<std::string> RaceManager::GetLastBossAnalyticsId() {
  // Goes down from the highest open tier. The smaller of the two limits keeps the index inside the
  // list when the content has fewer tiers than are unlocked; without tiers the loop does not run.
  for (int32_t tier = std::min(ClampedUnlockedTier(), TierCount()); tier >= 1; --tier) {
    const BossRaceGroup& group = GetTierDatas()[static_cast<size_t>(tier - 1)].bossRaceGroup;
    if (group.CurrentTotalStep() <= 0) continue;
    return GetBossAnalyticsId(tier, group.LastBoss(), group.GetLastBossCompletion().currentStep + 1);
  }
  return std::nullopt;
}

void RaceManager::ReportTutorialEvents(const Race& race, bool won) {
  ITutorial* tutorial = ITutorial::Current();
  if (!tutorial || tutorial->IsDone()) return;
  const RaceVariant variant = race.Variant();
  auto report = [&](TutorialEvent event) { tutorial->TutorialEventCompleted(event); };
  auto reportDifference = [&](const char* name) {
    Analytics::ReportEvent(name, {{name, int64_t{race.GetTimeDifference()}}});
  };
  // The step is read once, before any event is reported, so an event that moves the tutorial on
  // cannot lead to a second case for the same race.
  switch (tutorial->Step()) {
    case TutorialStep::SoloRace:
      report(TutorialEvent::SoloRaceFinished);
      reportDifference("tut_race1_diff");
      Analytics::ReportPendingEvent("1st_session_1tut");
      break;
    case TutorialStep::InitialOpponentRace:
    case TutorialStep::InitialOpponentRaceLost:
      report(won ? TutorialEvent::FirstRaceFinishedWin : TutorialEvent::FirstRaceFinishedLoss);
      reportDifference("tut_race2_diff");
      Analytics::ReportPendingEvent("1st_session_2tut");
      break;
    case TutorialStep::ZoneRace:
    case TutorialStep::ZoneRaceExplained:
      // The player may run another kind of race during this step; such a race must not count as
      // the zone race. The influence, boss and daily steps check the variant in the same way.
      if (variant == RaceVariant::Zone) report(won ? TutorialEvent::ZoneRaceWon : TutorialEvent::ZoneRaceLost);
      break;
    case TutorialStep::InfluenceRace:
    case TutorialStep::InfluenceRaceExplained:
      if (variant == RaceVariant::Influence)
        report(won ? TutorialEvent::InfluenceRaceWon : TutorialEvent::InfluenceRaceLost);
      break;
    case TutorialStep::BossRace:
    case TutorialStep::BossRaceExplained:
      if (variant == RaceVariant::Boss) report(won ? TutorialEvent::BossRaceWon : TutorialEvent::BossRaceLost);
      break;
    case TutorialStep::ZeroRacesAfterRanking:
    case TutorialStep::OneRaceAfterRanking:
    case TutorialStep::TwoRacesAfterRanking:
      report(TutorialEvent::FinishedRaceAfterRanking);
      break;
    case TutorialStep::DailyRace:
    case TutorialStep::DailyRaceExplained:
      if (variant == RaceVariant::Daily) report(TutorialEvent::DailyRaceFinished);
      break;
    default:
      break;
  }
  // IsDone is asked again because the event reported above may have ended the tutorial. LostARace
  // comes on top of that step's own event, and a forfeit counts too, as it arrives with won false.
  if (!won && !tutorial->IsDone() && tutorial->StepIsDone(TutorialStep::BossRace)) report(TutorialEvent::LostARace);
}

void RaceManager::CarryOut(const TierBooking& booking, int32_t tier) {
  IProgressAchievements* achievements = Achievements();
  // The parts of a booking are tested one by one and not as alternatives, since one race can
  // complete several things at once.
  if (booking.rankingCompleted && achievements) achievements->InfluenceRaceCompleted(tier);
  if (booking.bossWon) {
    Analytics::ReportEvent(GetBossAnalyticsId(tier, booking.bossWon->boss, booking.bossWon->step),
                           {{"beaten", int64_t{1}}});
    if (booking.bossWon->first) {
      const IPlayerCars* cars = IPlayerCars::Current();
      Analytics::ReportEvent("tutorial_finished",
                             {{"primary_car_id", "c" + (cars ? cars->FirstBoughtCar() : std::string())},
                              {"early_count_tut", ProfileData::TotalEarlyShifts()},
                              {"perfect_count_tut", ProfileData::TotalPerfectShifts()},
                              {"late_count_tut", ProfileData::TotalLateShifts()},
                              {"burned_fuel", ProfileData::TotalUsedFuel()}});
    }
  }
  if (booking.bossCompleted) {
    // Beating tier 5 passes 6 here, the value that stands for a finished career. UnlockTier also
    // saves, so the race count must already be raised by this point.
    UnlockTier(tier + 1);
    if (achievements) achievements->BossBattleCompleted(tier);
  }
  if (booking.modifiedCompleted && achievements) achievements->AllModifiedRacesWon();
  if (booking.allRacesCompleted && achievements) achievements->AllRacesCompleted(tier);
}

void RaceManager::RaceFinished(const Race& race, bool won, bool completed) {
  if (!race.raceData) {
    Debug::LogError(std::string(GetTag()) + "a race without race data cannot be booked");
    return;
  }
  ReportTutorialEvents(race, won);
  // Raised before the tutorial check below, so the tutorial's race counts as well. That race
  // returns without a save, and its count is written by the next Save.
  if (completed) Increment(totalRacesCompleted);
  const RaceVariant variant = race.Variant();
  if (variant == RaceVariant::Tutorial) return;

  const int32_t tierNumber = race.raceData->Tier();
  // A tier number outside the career is logged and skips the tier's booking, but the counters and
  // the save below still go ahead.
  if (RaceTier* tier = GetTierData(tierNumber)) {
    const TierBooking booking = tier->RaceFinished(variant, won);
    CarryOut(booking, tier->Tier());
  }

  // Comes after the tier's booking because the master check reads the groups' completion, which
  // has to include the race just run.
  switch (variant) {
    case RaceVariant::Master: {
      const std::vector<RaceTier>& tiers = GetTierDatas();
      const size_t count = std::min<size_t>(tiers.size(), kMaxTier);
      // all_of is true for an empty range, so count > 0 keeps a career without tiers from earning
      // the achievement. Tiers past the fifth are not looked at.
      const bool allWon = count > 0 && std::all_of(tiers.begin(), tiers.begin() + static_cast<ptrdiff_t>(count),
                                                   [](const RaceTier& t) { return t.masterRaceGroup.IsCompleted(); });
      if (allWon && Achievements()) Achievements()->AllMasterRacesWon();
      break;
    }
    case RaceVariant::Daily:
      if (IDailyChain* daily = IDailyChain::Current(); daily && daily->AreAllWon() && Achievements())
        Achievements()->AllDailyRacesWon();
      break;
    case RaceVariant::Zone:
      // Neither won nor completed is asked here, so lost and forfeited races count too.
      Increment(totalStreetRacesCompleted);
      break;
    case RaceVariant::Limited:
      Increment(totalModifiedRacesCompleted);
      break;
    default:
      break;
  }
  // Writes the counters raised in the switch. After a boss ladder is completed, UnlockTier has
  // already saved the new race count, so this second save finds it unchanged.
  Save();
}
