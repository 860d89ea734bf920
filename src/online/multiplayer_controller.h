#pragma once
// Online play: ranking races against real players whose times come from the
// leaderboards. So far it is set up at start and stays off: this build has no
// server switch that allows online play, so it is never usable; fetching the
// opponents and racing them join it with online play.

#include <string_view>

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

  // Online play is usable now: never in this build, except during a race
  // against a real player (there are none yet).
  static bool CanUseMultiplayer();
  static bool IsInMultiplayerRace();

  // The set-up: finished on the frame after it starts.
  engine::Routine InitInternalCor();
  bool initialised = false;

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
