#include "online/multiplayer_player_data.h"

#include <algorithm>

#include "engine/world/resettable_static.h"

namespace {

struct State {
  std::array<std::vector<std::shared_ptr<Opponent>>, MultiplayerPlayerData::kTierCount> rankingOpponents;
  // Name and online player id of every opponent raced.
  std::vector<std::pair<std::string, std::string>> used;
  std::map<std::string, std::shared_ptr<Opponent>> playerEntries;
};

State& S() { return engine::ResettableStatic<MultiplayerPlayerData, State>(); }

std::pair<std::string, std::string> KeyOf(const Opponent& opponent) {
  return {opponent.Name(), opponent.multiPlayerId.value_or("")};
}

}  // namespace

std::array<std::vector<std::shared_ptr<Opponent>>, MultiplayerPlayerData::kTierCount>&
MultiplayerPlayerData::rankingOpponents() {
  return S().rankingOpponents;
}

void MultiplayerPlayerData::MarkOpponentAsUsed(const Opponent& opponent) {
  if (!WasUsed(opponent)) S().used.push_back(KeyOf(opponent));
}

bool MultiplayerPlayerData::WasUsed(const Opponent& opponent) {
  const std::vector<std::pair<std::string, std::string>>& used = S().used;
  return std::find(used.begin(), used.end(), KeyOf(opponent)) != used.end();
}

std::shared_ptr<Opponent> MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(
    const std::string& leaderboardId) {
  const auto it = S().playerEntries.find(leaderboardId);
  return it != S().playerEntries.end() ? it->second : nullptr;
}

void MultiplayerPlayerData::SetCurrentPlayerEntry(const std::string& leaderboardId, std::shared_ptr<Opponent> entry) {
  if (entry)
    S().playerEntries[leaderboardId] = std::move(entry);
  else
    S().playerEntries.erase(leaderboardId);
}
