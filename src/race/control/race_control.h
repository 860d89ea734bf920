#pragma once
// The one controller of the race scene. When the scene opens it takes the
// race of Race::current, sets up the player's car and the opponent's on the
// strip of the race's length, and then runs the race: not started, revving
// through the countdown, started, finished. A fixed-step clock moves both
// cars and keeps each racer's distance, progress, times to 60 and 100 mph and
// finish time in whole milliseconds; when the player crosses the line first,
// the opponent's car is driven on to the line to time it; equal times are
// split by a millisecond. The results go into Race::current. It also runs
// pause, the end-camera switch, and the ways out of a race: finish, quit,
// restart and the way back to the menu.
//
// The HUD drives it from the player's touches and the camera director from
// the intro; it tells them, the finish overlay, the road swapper and the
// ambience what happens. Distances are miles, speeds miles per hour, the race
// clock seconds.
//
// Every step is the car's own step of 0.0166 s times the time scale, so at
// normal speed an AI opponent drives exactly the run the headless simulator
// measures for the same set-up.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "race/control/race_control_state.h"
#include "race/physics/racer.h"
#include "race/physics/track_variant.h"

class Car;
class Race;
class RaceCameraControl;
class RaceFinishedOverlay;
class IRaceHud;
class RoadTextureSwapper;
class ImprovedAudioSource;

class RaceControl : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceControl, engine::Behaviour, LoaderHidden, IntroCamerasFinished, SkipIntroCameras,
                   StartRevving, CountdownStarted, CountdownAlmostFinished, StartRace, CountdownFinished, Pause,
                   Unpause, QuitToMain, RestartRace, ForceRaceWon, ForceRaceLost, LoadMenu, PlayUnevenEndingAudio)

  using Racer = ::Racer;
  using TrackVariant = ::TrackVariant;

  static constexpr float MetersPerMile = 1609;
  // One step of the race clock at normal speed.
  static constexpr float FixedStepSeconds = 0.0166f;
  // The steps in which an opponent still on the strip is driven to the line
  // once the player has crossed it, and how many at most: the headless
  // simulator's 50 s, after which a car counts as not finishing.
  static constexpr float EstimateStepSeconds = 0.1f;
  static constexpr int32_t MaxEstimateSteps = 500;

  // True when the race pauses, false when it resumes.
  static engine::Event<bool>& PausedEvent();
  // The race is about to end (the end camera took over).
  static engine::Event<>& WillEndEvent();

  // The loading screen has gone: input on, then the intro.
  void LoaderHidden();
  void IntroCamerasFinished();
  void SkipIntroCameras();
  // Only before the start: both cars begin to rev.
  void StartRevving();
  void CountdownStarted();
  void CountdownAlmostFinished() {}
  // The countdown is over: both cars launch, the clock starts from 0.
  void StartRace();
  void CountdownFinished() { StartRace(); }
  // Milliseconds on the HUD's clock: the running clock until the player
  // finishes, then the player's time.
  int32_t GetPlayerRaceTime() const;
  bool CanPause() const;
  // Only once pausing is allowed: time stops.
  void Pause();
  // Time runs again at normal speed, whatever stopped it.
  void Unpause();
  void QuitToMain();
  void RestartRace();
  // The player gives up the race; with `restart` the race is run again
  // (charged again: without the fuel for it, the player leaves to the menu
  // instead). A race that has ended cannot be given up.
  void RaceForfeited(bool restart);
  void ForceRaceWon();
  void ForceRaceLost();
  // Leaves the race scene for the menu, or for the boss scene after a boss
  // race that was finished.
  void LoadMenu();
  std::string_view GetTag() const { return "[RaceControl] "; }

  // The steps of the race, for the scene's clock and for tests.
  void Tick(float dt);
  // One racer's bookkeeping after its car's step of `dt`.
  void ProcessRacer(Racer& racer, float dt);
  // Splits equal times by 1 ms: the higher finish speed wins, a fair draw
  // when the speeds are equal too. Only two finished racers are split; a
  // racer that did not finish keeps no time.
  void ResolveEqualTimes();
  // The opponent's car driven on to the line in steps of EstimateStepSeconds
  // from the end of the last step, its finish time taken from them: never
  // before the player's, who was ahead at the line (the same millisecond
  // reads one more). A car that does not reach the line within
  // MaxEstimateSteps does not finish (no time, logged).
  void EstimateOpponentTime();
  void RaceFinished();
  // The finished race into the save, written at once, until the menu books it.
  void KeepFinishedRace();
  // Whether the player beat the opponent: always in a solo race; otherwise
  // only a player who finished, ahead of an opponent who did or against one
  // who did not.
  bool HasPlayerWon() const;

  // Set on the scene.
  TrackVariant quarterVariant;
  TrackVariant halfVariant;
  engine::Ref<IRaceHud> ui;
  Racer player;
  Racer opponent;
  engine::Ref<RaceCameraControl> cameraControl;
  engine::Ref<engine::Transform> startLine;
  engine::Ref<engine::Transform> finishLine;
  engine::Ref<RoadTextureSwapper> roadTextureSwapper;
  engine::Ref<ImprovedAudioSource> unevenEndingAudio;
  engine::Ref<ImprovedAudioSource> evenEndingAudio;
  bool ignoreCloseEndCam = false;

  // The race being run: Race::current when the scene started.
  std::shared_ptr<Race> race;
  TrackVariant currentTrackVariant;
  RaceControlState state = RaceControlState::NotStarted;
  // The race clock at the end of the step before, and now.
  float lastTickTime = 0;
  float raceTime = 0;
  float fixedStepAccumulator = 0;
  bool soloRace = false;
  bool isPaused = false;
  // From the end of the intro until the race ends.
  bool pauseAllowed = false;
  bool endCamChecked = false;
  bool endCamSwitched = false;
  bool fixedStep = true;
  int32_t mapTier = 1;
  engine::Ref<RaceFinishedOverlay> finishedOverlay;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Update() override;

  // False (logged) when there is no race to run.
  bool LoadCurrentRace();
  void SetupPlayer();
  void SetupOpponent();
  void SetupRacers() {
    SetupPlayer();
    SetupOpponent();
  }
  void SetState(RaceControlState value);
  void RefreshRacerPosition(Racer& racer);
  void CheckEndCameras();
  void RaceWillEnd();
  void PlayUnevenEndingAudio();
  // Both results into the race record.
  void StoreResults();
  // Charges a restart; false, spending and booking nothing, without the fuel.
  bool PayForRestart();

  engine::Subscription loaderHiddenSubscription;
};
