// The ranking-race start: a copy of the picked race, its time from the tier's
// table, a leaderboard player as its opponent, the opponent's engine tuned
// by the headless simulator to that time, and the copy handed to the menu's
// ordinary race start.

#include <string>

#include "content/race_groups.h"
#include "content/race_tier.h"
#include "core/creation_helper.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "menu/control/menu_control.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "online/multiplayer_state.h"
#include "race/career/race_manager.h"
#include "race/physics/game_simulator.h"

using multiplayer_state::LogLine;
using multiplayer_state::S;

namespace {

using Mode = MultiplayerController::MultiplayerRaceMode;

// Every ranking race is tuned over a quarter mile, whatever its own length.
constexpr float kTuningMiles = 0.25f;

template <class Group>
std::vector<int32_t> TargetTimes(const Group& group) {
  std::vector<int32_t> times;
  // A missing race still adds a 0, so an index into the list stays equal to the race's place in
  // its group.
  for (const auto& race : group.races) times.push_back(race ? race->targetTime : 0);
  return times;
}

// The tier's group of the copy's kind, for its step.
RaceTier* TierOf(const RaceData& race) { return RaceManager::Instance().GetTierData(race.Tier()); }

// Slots are indexed by the tier number itself, whereas timeSource is read at tier - 1. A tier
// without a slot gets 0.
int32_t StartPos(int32_t tier) {
  const std::vector<int32_t>& slots = S().startPos;
  return tier >= 0 && static_cast<size_t>(tier) < slots.size() ? slots[static_cast<size_t>(tier)] : 0;
}

// The false refuses racers already met. The result is null when nobody is left, which
// CreateMultiplayerRace accepts.
std::shared_ptr<Opponent> Draw(int32_t position, int32_t tier, bool halfMile) {
  return MultiplayerPlayerData::OpponentFromScorePosition(
      position, MultiplayerController::GetLeaderboardForTier(tier, halfMile), false);
}

}  // namespace

void MultiplayerController::InitTimeSource() {
  // Emptied first, so a second call rebuilds the table instead of appending to it.
  timeSource.clear();
  const std::vector<RaceTier>& tiers = RaceManager::Instance().GetTierDatas();
  for (size_t i = 0; i < tiers.size(); ++i) {
    const RaceTier& tier = tiers[i];
    TimeSource source;
    source.tier = static_cast<int32_t>(i) + 1;
    for (size_t mode = 0; mode < kRaceModes; ++mode) source.raceTimes[mode].raceMode = static_cast<Mode>(mode);
    source.raceTimes[static_cast<size_t>(Mode::RankingRace)].targetTimes = TargetTimes(tier.influenceRaceGroup);
    TimeSource::MultiplayerRaceTime& street = source.raceTimes[static_cast<size_t>(Mode::StreetRace)];
    street.targetTimes = TargetTimes(tier.zoneRaceGroup);
    // Each street list gets one value per race, so StreetGoRace can use a single index for all
    // three.
    for (const auto& race : tier.zoneRaceGroup.races) {
      street.targetTimesModMinus.push_back(race ? race->targetTimeModMinus : 0);
      street.targetTimesModPlus.push_back(race ? race->targetTimeModPlus : 0);
    }
    // The mode names do not match the group names: LimitedRace holds the modified group's times
    // and SponsorRace the limited group's. ModifiedRaceGo and LimitedGoRace read them by the same
    // pairing, so a change here has to be made there too.
    source.raceTimes[static_cast<size_t>(Mode::LimitedRace)].targetTimes = TargetTimes(tier.modifiedGroup);
    source.raceTimes[static_cast<size_t>(Mode::SponsorRace)].targetTimes = TargetTimes(tier.limitedRaceGroup);
    source.raceTimes[static_cast<size_t>(Mode::MasterRace)].targetTimes = TargetTimes(tier.masterRaceGroup);
    timeSource.push_back(std::move(source));
  }
}

// Tiers count from 1 and steps from 0: tier 2, step 3 reads timeSource[1] and its fourth time.
// Anything outside the table gives nullopt, which makes the callers refuse the ranking start.
std::optional<int32_t> MultiplayerController::TargetTime(int32_t tier, MultiplayerRaceMode mode, int32_t step) const {
  if (tier < 1 || static_cast<size_t>(tier) > timeSource.size() || step < 0) return std::nullopt;
  const std::vector<int32_t>& times = timeSource[static_cast<size_t>(tier - 1)].raceTimes[static_cast<size_t>(mode)].targetTimes;
  if (static_cast<size_t>(step) >= times.size()) return std::nullopt;
  return times[static_cast<size_t>(step)];
}

// Works on a clone, so the picked race itself is not renamed or tuned. False means that no ranking
// race was created.
bool MultiplayerController::GoRaceMultiplayer(const RaceData& race) {
  MultiplayerController* controller = instance();
  if (!controller) return false;
  // Cleared before the variants are tried, so a refused start does not leave the last race's
  // opponent behind.
  S().nextUsedOpponent = nullptr;
  std::shared_ptr<RaceData> copy = race.Clone();
  bool started = false;
  switch (race.Variant()) {
    case RaceVariant::Influence:
      started = controller->InfluenceGoRace(copy);
      break;
    case RaceVariant::Zone: {
      // One of the street race's own opponents, copied: the content's record
      // never wears a leaderboard name or tuning.
      const std::shared_ptr<Opponent> own = race.GetOpponent();
      if (!own) return false;
      copy->opponent = std::make_shared<Opponent>(own->Clone());
      // The race meets whom the copy draws: only the dressed copy.
      if (auto street = std::dynamic_pointer_cast<ZoneRaceData>(copy)) street->opponents = {copy->opponent};
      started = controller->StreetGoRace(copy);
      break;
    }
    case RaceVariant::Modified:
      started = controller->ModifiedRaceGo(copy);
      break;
    case RaceVariant::Limited:
      started = controller->LimitedGoRace(copy);
      break;
    case RaceVariant::Master:
      started = controller->MasterRaceGo(copy);
      break;
    default:
      return false;
  }
  if (!started)
    LogLine("The " + std::string(MemberName(race.Variant())) + " race of tier " + std::to_string(race.Tier()) +
            " has no ranking time or places for its step: it starts as a normal race");
  return started;
}

// The opponent comes from the prepared grid instead of a draw: tier 3, step 5 reads grid[2][5]. An
// empty place or a step past the grid leaves it null, and the race still starts, with the copy's
// own opponent keeping its name.
bool MultiplayerController::InfluenceGoRace(const std::shared_ptr<RaceData>& copy) {
  RaceTier* tier = TierOf(*copy);
  if (!tier) return false;
  const int32_t t = copy->Tier();
  const int32_t step = tier->influenceRaceGroup.CurrentStep();
  const std::optional<int32_t> time = TargetTime(t, Mode::RankingRace, step);
  if (!time) return false;
  std::shared_ptr<Opponent> opponent;
  const auto& grid = MultiplayerPlayerData::rankingOpponents();
  if (t >= 1 && t <= MultiplayerPlayerData::kTierCount && step < MultiplayerPlayerData::kLadderSteps) {
    const auto& row = grid[static_cast<size_t>(t - 1)];
    // TargetTime has refused a negative step by now, so the cast cannot wrap.
    if (static_cast<size_t>(step) < row.size()) opponent = row[static_cast<size_t>(step)];
  }
  CreateMultiplayerRace(t, *time, opponent, copy, false);
  return true;
}

bool MultiplayerController::StreetGoRace(const std::shared_ptr<RaceData>& copy) {
  RaceTier* tier = TierOf(*copy);
  if (!tier) return false;
  const int32_t t = copy->Tier();
  // Checked here because this method indexes timeSource directly instead of going through
  // TargetTime.
  if (t < 1 || static_cast<size_t>(t) > timeSource.size()) return false;
  const TimeSource::MultiplayerRaceTime& street =
      timeSource[static_cast<size_t>(t - 1)].raceTimes[static_cast<size_t>(Mode::StreetRace)];
  const ZoneRank rank = tier->zoneRaceGroup.Rank();
  const bool known = rank == ZoneRank::Rookie || rank == ZoneRank::Amateur || rank == ZoneRank::Pro;
  const auto index = static_cast<size_t>(known ? static_cast<int32_t>(rank) : 0);
  if (index >= street.targetTimes.size() || index >= street.targetTimesModMinus.size() ||
      index >= street.targetTimesModPlus.size())
    return false;
  // The flag goes to both Draw and CreateMultiplayerRace, so the opponent and the player's own
  // entry are looked up on the same board.
  const bool halfMile = rank == ZoneRank::Amateur;
  // From `minus` faster to one millisecond short of `plus` slower.
  const int32_t minus = street.targetTimesModMinus[index];
  const int32_t plus = street.targetTimesModPlus[index];
  // With minus 200 and plus 300 the spread runs from -200 to 299, so a base of 12000 gives 11800
  // to 12299. When both are 0 the range would be empty, and the spread is simply 0.
  const int32_t spread = plus > -minus ? engine::Random::Range(-minus, plus) : -minus;
  const int32_t time = (known ? street.targetTimes[index] : 0) + spread;
  const std::shared_ptr<Opponent> opponent = Draw(StartPos(t) + GetRandomNumber(10, nullptr), t, halfMile);
  CreateMultiplayerRace(t, time, opponent, copy, halfMile);
  return true;
}

bool MultiplayerController::ModifiedRaceGo(const std::shared_ptr<RaceData>& copy) {
  RaceTier* tier = TierOf(*copy);
  return tier && PlacedGoRace(copy, Mode::LimitedRace, tier->modifiedGroup.CurrentStep());
}

bool MultiplayerController::LimitedGoRace(const std::shared_ptr<RaceData>& copy) {
  RaceTier* tier = TierOf(*copy);
  if (!tier) return false;
  const int32_t t = copy->Tier();
  const int32_t step = tier->limitedRaceGroup.CurrentStep();
  const std::optional<int32_t> time = TargetTime(t, Mode::SponsorRace, step);
  if (!time) return false;
  // Places from the step's own on to the ladder's last.
  const int32_t first = step + StartPos(t);
  const int32_t end = tier->limitedRaceGroup.MaxStep();
  // The end is excluded: step 2 with a start of 1 and a MaxStep of 6 draws place 3, 4 or 5. With
  // no place left the race is refused before Range is given an empty interval.
  if (first >= end) return false;
  CreateMultiplayerRace(t, *time, Draw(engine::Random::Range(first, end), t, false), copy, false);
  return true;
}

bool MultiplayerController::MasterRaceGo(const std::shared_ptr<RaceData>& copy) {
  RaceTier* tier = TierOf(*copy);
  return tier && PlacedGoRace(copy, Mode::MasterRace, tier->masterRaceGroup.CurrentStep());
}

// The place is fixed, not random: step 4 with a start of 3 asks for place 7.
// OpponentFromScorePosition looks for somebody else when that player is already raced or the page
// is too short.
bool MultiplayerController::PlacedGoRace(const std::shared_ptr<RaceData>& copy, MultiplayerRaceMode mode,
                                         int32_t step) {
  const int32_t t = copy->Tier();
  const std::optional<int32_t> time = TargetTime(t, mode, step);
  if (!time) return false;
  CreateMultiplayerRace(t, *time, Draw(step + StartPos(t), t, false), copy, false);
  return true;
}

// Only the name, avatar and id come from the leaderboard player; the car stays the copy's own, and
// its engine multiplier is searched to suit the given time. A null opponent leaves the copy's
// identity as it is, and the car is tuned all the same.
void MultiplayerController::CreateMultiplayerRace(int32_t tier, int32_t time, std::shared_ptr<Opponent> opponent,
                                                  const std::shared_ptr<RaceData>& copy, bool halfMile) {
  // Holds the drawn record, not the copy's opponent, and may be null.
  S().nextUsedOpponent = opponent;
  S().rankingTargetTime = time;
  if (!copy->opponent) copy->opponent = std::make_shared<Opponent>();
  Opponent& own = *copy->opponent;
  if (opponent) {
    own.name = opponent->name;
    own.multiplayerAvatarUrl = opponent->multiplayerAvatarUrl;
    own.multiPlayerId = opponent->multiPlayerId;
  }
  if (own.carParams) {
    GameSimulator* simulator = CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr);
    if (simulator) {
      simulator->Setup(*own.carParams, kTuningMiles, -1, false);
      own.baseEngineMultiplier = simulator->FindBestEngineMult(time);
      // The simulator is spawned for this one search, so its game object goes as soon as the
      // multiplier is known.
      engine::Destroy(simulator->gameObject());
    }
  } else {
    LogLine("The ranking opponent has no car to tune");
  }
  S().debugMpOpponentAvatarUrl = own.multiplayerAvatarUrl.value_or("");
  // Shares its object with the copy, so the decal and colour set below show in both.
  currentOpponent = copy->opponent;
  currentPlayerAsOpp = MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(GetLeaderboardForTier(tier, halfMile));
  if (own.carParams) {
    own.carParams->decalId = std::string(CarParams::RandomDecalId);
    own.carParams->SetColorId(CarParams::RandomColorId);
  }
  // Drops the previous opponent's picture, so it cannot be shown for the new one; a finished
  // download through RequestRacerPicture fills it again.
  opponentAvatarTex = nullptr;
  // Comes last, so the race starts with its time, opponent and tuning already in place.
  if (MenuControl* menu = MenuControl::instance.Get()) menu->GoRace(copy);
}
