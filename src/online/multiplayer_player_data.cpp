/*
 * Keeps the known leaderboard players in one shared State and draws opponents from it. A new page
 * passes through AddData, which adds unseen players to the pool, stores the page as text and then
 * keeps it; CheckSavedData sends stored pages down the same path at start. Draws read a board's
 * page first and the pool second, and can skip players on the used list, which MarkOpponentAsUsed
 * fills. Init has to run before the rest, because it clears everything and sizes the opponent
 * grid.
 */
#include "online/multiplayer_player_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/debug.h"
#include "engine/assets/preferences.h"
#include "engine/world/random.h"
#include "engine/world/resettable_static.h"
#include "online/multiplayer_controller.h"
#include "player/player_data.h"

namespace {

using Entry = MultiplayerPlayerData::Entry;
using Page = MultiplayerPlayerData::Page;

struct State {
  bool initialised = false;
  std::array<std::vector<std::shared_ptr<Opponent>>, MultiplayerPlayerData::kTierCount> rankingOpponents;
  std::map<LeaderboardID, Page> playerData;
  std::vector<Entry> allPlayerData;
  std::vector<Entry> usedPlayersData;
  std::map<LeaderboardID, Entry> currentPlayerData;
};

State& S() { return engine::ResettableStatic<MultiplayerPlayerData, State>(); }

// Another player's name may hold the separator: it must not shift the fields.
std::string EscapeField(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    // The percent sign is escaped too, so text that already looks like an escape survives: "A%7C"
    // is stored as "A%257C" and reads back unchanged.
    if (c == '%')
      out += "%25";
    else if (c == '|')
      out += "%7C";
    else
      out += c;
  }
  return out;
}

std::string UnescapeField(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    // Needs two characters after the sign; a "%" that starts no known code is kept, so "50%" stays
    // "50%". Skipping past the code keeps its result from being decoded twice: "%257C" gives
    // "%7C", not a bar.
    if (field[i] == '%' && i + 2 < field.size()) {
      const std::string code = field.substr(i + 1, 2);
      if (code == "25" || code == "7C" || code == "7c") {
        out += code == "25" ? '%' : '|';
        i += 2;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// Whole ranks have no fraction.
std::string RankText(double rank) {
  // Below 1e15 a whole double is exact and fits int64_t, so the cast loses nothing: 12.0 is
  // written "12", while 12.5 goes through to_chars as "12.5".
  if (std::isfinite(rank) && rank == std::floor(rank) && std::abs(rank) < 1e15)
    return std::to_string(static_cast<int64_t>(rank));
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rank);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

double ParseRank(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12x" stops early and gives 0. A stored "nan" or "inf"
  // parses but becomes 0 as well, which the sort in CheckSavedData relies on.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

// Empty fields are kept so that positions hold: "a||b" gives three fields, and an empty text gives
// one empty field.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return fields;
}

Entry FromOpponent(const Opponent& opponent) {
  Entry entry;
  entry.playerName = opponent.Name();
  entry.playerId = opponent.multiPlayerId.value_or("");
  return entry;
}

bool SamePlayer(const Entry& a, const Entry& b) {
  return &a == &b || a.playerId == b.playerId || a.playerName == b.playerName;
}

// Builds a fresh Opponent each time, so a caller can change it without touching the entry in the
// page or pool.
std::shared_ptr<Opponent> OpponentOf(const Entry& entry) {
  auto opponent = std::make_shared<Opponent>();
  opponent->name = entry.playerName;
  opponent->multiplayerAvatarUrl = entry.avatarUrl;
  opponent->multiPlayerId = entry.playerId;
  return opponent;
}

void Flush() { engine::Preferences::Save(); }

}  // namespace

void MultiplayerPlayerData::Init() {
  State& s = S();
  s.playerData.clear();
  s.currentPlayerData.clear();
  s.allPlayerData.clear();
  s.usedPlayersData.clear();
  // Sized up front with null places, so a step below kLadderSteps can be indexed before an
  // opponent is put there.
  for (auto& tier : s.rankingOpponents) tier.assign(kLadderSteps, nullptr);
  s.initialised = true;
  // Comes last, because it fills the containers cleared above.
  CheckSavedData();
}

bool MultiplayerPlayerData::initialised() { return S().initialised; }

bool MultiplayerPlayerData::HasSavedData() {
  for (int32_t b = 0; b <= static_cast<int32_t>(LeaderboardID::empty_id); ++b)
    if (engine::Preferences::HasKey(LeaderboardName(static_cast<LeaderboardID>(b)))) return true;
  return false;
}

bool MultiplayerPlayerData::HasSavedData(LeaderboardID board) {
  if (board == LeaderboardID::empty_id) return HasSavedData();
  const std::string name = LeaderboardName(board);
  return !name.empty() && engine::Preferences::HasKey(name);
}

void MultiplayerPlayerData::CheckSavedData() {
  if (!HasSavedData()) return;
  for (int32_t b = 0; b <= static_cast<int32_t>(LeaderboardID::empty_id); ++b) {
    const auto board = static_cast<LeaderboardID>(b);
    const std::string name = LeaderboardName(board);
    if (!engine::Preferences::HasKey(name)) continue;
    // Set before this board's score and page are handed to the controller, and put back to
    // empty_id after the loop.
    MultiplayerController::SetCurrentLoadingLeaderboardId(board);
    Entry own;
    const Page ownRecord = DecodeEntries(engine::Preferences::GetString(kOwnEntryPrefix + name));
    if (!ownRecord.empty()) own = ownRecord.front();
    MultiplayerController::SetPlayerScore(own);
    AddCurrentPlayerData(board, own);
    Page page = DecodeEntries(engine::Preferences::GetString(name));
    // Equal ranks keep their stored order. ParseRank never returns NaN, so the comparison is a
    // valid ordering; an unreadable rank counts as 0 and sorts ahead of rank 1.
    std::stable_sort(page.begin(), page.end(), [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
    AddData(board, page);
    MultiplayerController::InitLoadedScores(page, true);
  }
  MultiplayerController::SetCurrentLoadingLeaderboardId(LeaderboardID::empty_id);
}

void MultiplayerPlayerData::AddData(LeaderboardID board, Page page) {
  State& s = S();
  // The pool itself is the list searched, so a player who appears twice in one page joins once. A
  // known player keeps the entry first seen; a later page does not refresh it.
  for (const Entry& entry : page)
    if (!WasPlayerUsed(entry, &s.allPlayerData)) s.allPlayerData.push_back(entry);
  // Has to come before the move below, which takes the page's contents.
  SavePlayerData(board, page);
  s.playerData[board] = std::move(page);
}

void MultiplayerPlayerData::SavePlayerData(LeaderboardID board, const Page& page) {
  const std::string name = LeaderboardName(board);
  if (name.empty()) return;
  engine::Preferences::SetString(name, EncodeEntries(page));
  Flush();
}

void MultiplayerPlayerData::AddCurrentPlayerData(LeaderboardID board, const Entry& entry) {
  if (entry.playerName.empty() || entry.formattedValue.empty()) return;
  S().currentPlayerData[board] = entry;
  SaveCurrentPlayerData(board, entry);
  MarkOpponentAsUsed(entry);
}

// The prefix keeps this record apart from the board's page, and the one-entry list lets
// CheckSavedData read it with DecodeEntries.
void MultiplayerPlayerData::SaveCurrentPlayerData(LeaderboardID board, const Entry& entry) {
  const std::string name = LeaderboardName(board);
  if (name.empty()) return;
  engine::Preferences::SetString(kOwnEntryPrefix + name, EncodeEntries({entry}));
  Flush();
}

void MultiplayerPlayerData::MarkOpponentAsUsed(const Opponent& opponent) { MarkOpponentAsUsed(FromOpponent(opponent)); }

// A player already on the list is not added again, but the reload check still runs. With a pool of
// 30 the reload is asked for from 20 raced players on; a pool of 1 to 10 asks at every mark.
// Adding 10 on the left avoids the unsigned wrap that subtracting it from a small pool would give.
void MultiplayerPlayerData::MarkOpponentAsUsed(const Entry& entry) {
  if (entry.playerName.empty()) return;
  State& s = S();
  if (!WasPlayerUsed(entry)) s.usedPlayersData.push_back(entry);
  // Nearly everybody raced: fresh players are wanted.
  if (!s.allPlayerData.empty() && s.usedPlayersData.size() + 10 >= s.allPlayerData.size())
    MultiplayerController::GetAllDataForTier(true, false);
}

bool MultiplayerPlayerData::WasPlayerUsed(const Entry& entry, const std::vector<Entry>* list) {
  const std::vector<Entry>& within = list ? *list : S().usedPlayersData;
  return std::any_of(within.begin(), within.end(), [&entry](const Entry& other) { return SamePlayer(entry, other); });
}

bool MultiplayerPlayerData::WasPlayerUsed(const Opponent& opponent, const std::vector<Entry>* list) {
  return WasPlayerUsed(FromOpponent(opponent), list);
}

// Draws without marking: until MarkOpponentAsUsed is called, the same player can come up again.
// With a page of 20, position 19 takes its last entry, while 25 or a negative position picks at
// random from the pool.
std::shared_ptr<Opponent> MultiplayerPlayerData::OpponentFromScorePosition(int32_t position, LeaderboardID board,
                                                                           bool allowUsed) {
  const State& s = S();
  const std::vector<Entry>* list = &s.allPlayerData;
  const auto page = s.playerData.find(board);
  if (page != s.playerData.end() && position >= 0 && static_cast<size_t>(position) < page->second.size()) {
    list = &page->second;
  } else {
    if (s.allPlayerData.empty()) return nullptr;
    position = engine::Random::Range(0, static_cast<int>(s.allPlayerData.size()));
  }
  if (list->empty()) return nullptr;
  const Entry* chosen = &(*list)[static_cast<size_t>(position)];
  if (!allowUsed && WasPlayerUsed(*chosen)) {
    // One pass over the pool from a random place: when everybody is raced
    // there is nobody to draw, and the search ends.
    chosen = nullptr;
    const size_t count = s.allPlayerData.size();
    const size_t start = count ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count))) : 0;
    for (size_t i = 0; i < count && !chosen; ++i) {
      // Wraps round so that each pool entry is tested at most once: with count 5 and start 3 the
      // order is 3, 4, 0, 1, 2.
      const Entry& candidate = s.allPlayerData[(start + i) % count];
      if (!WasPlayerUsed(candidate)) chosen = &candidate;
    }
    if (!chosen) return nullptr;
  }
  return OpponentOf(*chosen);
}

// Later sources overwrite earlier ones: a signed-in service player replaces both the name and the
// debug picture address, even when its own are empty. Without a sign-in no player id is set here.
std::shared_ptr<Opponent> MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(LeaderboardID board) {
  const auto own = S().currentPlayerData.find(board);
  if (own != S().currentPlayerData.end()) return OpponentOf(own->second);
  auto opponent = std::make_shared<Opponent>();
  opponent->name = PlayerData::Name().value_or("");
  if (!MultiplayerController::debugMpOpponentAvatarUrl().empty())
    opponent->multiplayerAvatarUrl = MultiplayerController::debugMpOpponentAvatarUrl();
  platform::GameServiceClient& client = platform::GameServiceClient::Current();
  if (client.IsAuthenticated()) {
    const platform::LocalPlayer player = client.GetLocalPlayer();
    opponent->name = player.displayName;
    opponent->multiplayerAvatarUrl = player.avatarUrl;
    opponent->multiPlayerId = player.playerId;
  }
  return opponent;
}

// An unknown name is looked up as empty_id, so with no entry kept under that id it ends in the
// fallback for a board without an own entry.
std::shared_ptr<Opponent> MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(const std::string& boardName) {
  return OpponentCurrentPlayerFromScorePosition(LeaderboardFromName(boardName).value_or(LeaderboardID::empty_id));
}

std::array<std::vector<std::shared_ptr<Opponent>>, MultiplayerPlayerData::kTierCount>&
MultiplayerPlayerData::rankingOpponents() {
  return S().rankingOpponents;
}

const std::map<LeaderboardID, Page>& MultiplayerPlayerData::playerData() { return S().playerData; }
const std::vector<Entry>& MultiplayerPlayerData::allPlayerData() { return S().allPlayerData; }
const std::vector<Entry>& MultiplayerPlayerData::usedPlayersData() { return S().usedPlayersData; }
const std::map<LeaderboardID, Entry>& MultiplayerPlayerData::currentPlayerData() { return S().currentPlayerData; }

// An entry named Ann with no avatar, rank 3 and id 7 becomes "Ann|[none]|3|7|".
std::string MultiplayerPlayerData::EncodeEntries(const Page& page) {
  std::string out;
  for (const Entry& entry : page) {
    out += EscapeField(entry.playerName) + "|";
    out += (entry.avatarUrl.empty() ? std::string(kNoAvatar) : EscapeField(entry.avatarUrl)) + "|";
    out += RankText(entry.rank) + "|";
    out += EscapeField(entry.playerId) + "|";
  }
  return out;
}

Page MultiplayerPlayerData::DecodeEntries(const std::string& record) {
  Page page;
  if (record.empty()) return page;
  // Every field ends with "|": the last one's leaves an empty tail.
  std::vector<std::string> fields = SplitFields(record.substr(0, record.size() - 1));
  if (record.back() != '|') Debug::LogWarning("[MultiplayerPlayerData] A stored record does not end whole");
  // Takes whole runs of four: six fields give one entry and the last two are dropped. Unescaping
  // follows the split, so a bar inside a name is not taken for a separator.
  for (size_t i = 0; i + 4 <= fields.size(); i += 4) {
    Entry entry;
    entry.playerName = UnescapeField(fields[i]);
    entry.avatarUrl = fields[i + 1] == kNoAvatar ? std::string() : UnescapeField(fields[i + 1]);
    entry.rank = ParseRank(fields[i + 2]);
    entry.playerId = UnescapeField(fields[i + 3]);
    page.push_back(std::move(entry));
  }
  return page;
}
