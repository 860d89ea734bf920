#pragma once
// Online play: ranking races against real players whose times come from the
// leaderboards. So far it is set up at start and stays off: this build has no
// server switch that allows online play, so it is never usable; fetching the
// opponents and racing them join it with online play.

#include <cstdint>
#include <string>
#include <string_view>

#include <memory>

#include "content/opponent.h"
#include "content/race_data.h"
#include "engine/assets/texture.h"
#include "content/race_variant.h"

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "race/career/i_career_services.h"

class MultiplayerController : public engine::Behaviour {
  CALLABLE_METHODS(MultiplayerController, engine::Behaviour, InitInternalCor)

 public:
  static constexpr std::string_view objectName = "Multiplayer";

  // Unless it exists: the controller on the object "Multiplayer" under the
  // persistent anchor, its set-up started.
  static void Init();
  // Null before Init.
  static MultiplayerController* instance();

  // Online play is usable now: when the server's switch allows it and the
  // connection has not been lost in this run, or during a race against a
  // real player. No server switches it on in this build, so it stays off
  // unless a test sets the switch.
  static bool CanUseMultiplayer();
  static bool multiplayerEnabled();
  static void SetMultiplayerEnabled(bool enabled);
  // For ranking, street, modified, limited and master races the same answer;
  // false for the others.
  static bool CanUseMultiplayer(RaceVariant variant);
  static bool IsInMultiplayerRace();
  static void SetIsInMultiplayerRace(bool inRace);
  // Starts the race against an online opponent; false (the caller starts
  // the race itself) while online play cannot be used or for other races.
  static bool GoRaceMultiplayer(const RaceData& race);

  // The online race was restarted.
  static bool RaceWasRestarted();
  static void SetRaceWasRestarted(bool restarted);
  // The player declined going back to online play after a reconnect.
  static bool DeclinedMultiplayer();
  static void SetDeclinedMultiplayer(bool declined);
  static bool lostConnectionInThisSession();
  static void SetLostConnectionInThisSession(bool lost);
  // Tiers, from tier 1 up, whose leaderboards are loaded.
  static int32_t loadedLeaderboards();
  // Nothing loads them yet; set by whoever fetches them.
  static void SetLoadedLeaderboards(int32_t tiers);
  // Leaderboards and the map's online state: nothing to refill or redraw
  // while online play is off.
  static void SetRankingOpponents() {}
  static void RefreshMapPane() {}
  static void ConnectionStatePopup() {}

  // The tier's best-time leaderboard (quarter or half mile); tier 1's for a
  // tier outside 1..5.
  static std::string GetLeaderboardIdForTier(int32_t tier, bool halfMile);

  // A picture file the online service delivered, read only from the
  // service's own picture folder (no way out of it through "..", a link or
  // another absolute path), capped in size and decoded as an outside
  // picture. Null, with one log line, for anything else.
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& path);
  static constexpr size_t kMaxPictureBytes = 512 * 1024;

  // The online opponent chosen for the next ranking race; null for none.
  static std::shared_ptr<Opponent>& nextUsedOpponent();

  // The set-up: finished on the frame after it starts.
  engine::Routine InitInternalCor();
  bool initialised = false;
  // The player as the online opponent sees them, and the current online
  // opponent, with both avatars; null while there is none.
  std::shared_ptr<Opponent> currentPlayerAsOpp;
  std::shared_ptr<Opponent> currentOpponent;
  std::shared_ptr<engine::Texture> playerAvatarTex;
  std::shared_ptr<engine::Texture> opponentAvatarTex;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // How the career reaches online play from below.
  struct OnlinePlay final : IOnlinePlay {
    bool CanUseMultiplayer() const override { return MultiplayerController::CanUseMultiplayer(); }
    // Nothing to fetch while online play is off.
    void GetAllDataForTier(bool, bool) override {}
  };
  OnlinePlay onlinePlay;
};
