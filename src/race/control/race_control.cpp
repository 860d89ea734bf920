#include "race/control/race_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/car_data.h"
#include "content/engine_profile.h"
#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "content/race_data.h"
#include "core/debug.h"
#include "core/game_utils.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "player/i_player_cars.h"
#include "player/i_tutorial.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/audio/ambient_audio.h"
#include "race/physics/car.h"
#include "race/control/debug_opponent.h"
#include "race/control/debug_player.h"
#include "race/career/finished_race.h"
#include "race/career/race_scenes.h"
#include "race/career/i_career_services.h"
#include "race/physics/i_race_achievements.h"
#include "race/control/i_race_hud.h"
#include "race/control/i_race_loader.h"
#include "race/audio/improved_audio_source.h"
#include "race/audio/race_sound_cues.h"
#include "race/career/race.h"
#include "race/camera/race_camera_control.h"
#include "race/finish/race_finished_overlay.h"
#include "race/control/race_time_hold.h"
#include "race/effects/road_texture_swapper.h"
#include "text/string_manager.h"

namespace {

// Below this the game counts as paused: the fixed steps would be too small
// to move anything and too many to count.
constexpr float kStoppedTimeScale = 1e-6f;

// A chase camera blend this much shorter for each unit of power from 200 up
// to 1400: weak cars 1, the strongest 0.55.
float StartChaseMultiplier(int32_t power) {
  const float t = std::clamp((static_cast<float>(power) - 200.0f) / (1400.0f - 200.0f), 0.0f, 1.0f);
  return (1.0f - t) * 0.45f + 0.55f;
}

bool SamePreset(const CarColorPreset& a, const CarColorPreset& b) {
  return a.bodyColor == b.bodyColor && a.specColor == b.specColor;
}

TutorialStep CurrentTutorialStep() {
  const ITutorial* tutorial = ITutorial::Current();
  return tutorial ? tutorial->Step() : TutorialStep::TutorialFinished;
}

}  // namespace

engine::Event<bool>& RaceControl::PausedEvent() { return RaceSoundCues::Paused(); }

engine::Event<>& RaceControl::WillEndEvent() { return RaceSoundCues::WillEnd(); }

// --- Scene life --------------------------------------------------------------

void RaceControl::Awake() {
  // The race scene can come first (no loader before it): the game-wide
  // start-up runs here once per process.
  Global::Init();
  // The HUD takes no touches until the loading screen has gone.
  if (IRaceHud* hud = ui.Get()) hud->SetInputActive(false);
  loaderHiddenSubscription = IRaceLoader::LoaderHidden().Subscribe([this] { LoaderHidden(); });
}

void RaceControl::OnDestroy() { loaderHiddenSubscription.Reset(); }

void RaceControl::Start() {
  Global::LateInit();
  if (!LoadCurrentRace()) {
    // Nothing to race: back to the menu rather than a scene that never starts.
    if (IRaceLoader* loader = IRaceLoader::Instance()) loader->Hide();
    LoadMenu();
    return;
  }
  SetState(RaceControlState::NotStarted);
  if (IRaceHud* hud = ui.Get())
    if (Car* car = player.car.Get()) hud->SetCar(*car);
  if (RaceCameraControl* director = cameraControl.Get()) director->control = this;

  AmbientAudio::EnsureCreated();
  if (engine::SceneManager::ActiveSceneName().find("Carrier") != std::string::npos)
    if (AmbientAudio* ambience = AmbientAudio::Instance()) ambience->SetForCarrier();

  if (IRaceLoader* loader = IRaceLoader::Instance())
    loader->GameLoadedAfterDelay(1);
  else
    Invoke(METHOD_NAME(RaceControl, LoaderHidden), 1);

  engine::Time::SetTimeScale(1);
  fixedStep = GameData::InstanceOrDefault().fixedStep;
  engine::SceneManager::FreeUnusedAssets();

  if (RaceFinishedOverlay* overlay = RaceFinishedOverlay::Create(race->Variant() == RaceVariant::Daily)) {
    finishedOverlay = overlay;
    overlay->SetActive(false);
  }
  StringManager::RefreshCurrentFont();
}

bool RaceControl::LoadCurrentRace() {
  race = Race::current;
  if (!race) {
    Race::SetDebug();
    race = Race::current;
  }
  if (!race || !race->raceData) {
    Debug::LogError(std::string(GetTag()) + "there is no race to run");
    race.reset();
    return false;
  }
  const RaceData& data = *race->raceData;

  currentTrackVariant = data.distance == RaceDistance::Half ? halfVariant : quarterVariant;
  currentTrackVariant.CalcWorldDistance();
  if (engine::Transform* line = startLine.Get()) {
    engine::Vector3 position = line->localPosition();
    position.z = currentTrackVariant.worldCoordStart;
    line->SetLocalPosition(position);
  }
  if (engine::Transform* line = finishLine.Get()) {
    engine::Vector3 position = line->localPosition();
    position.z = currentTrackVariant.worldCoordEnd;
    line->SetLocalPosition(position);
  }
  if (RaceCameraControl* director = cameraControl.Get())
    if (engine::Transform* line = startLine.Get()) director->SetupStartCam(line->position());
  mapTier = data.mapTierOverride.value_or(data.Tier());

  SetupRacers();

  if (IRaceHud* hud = ui.Get()) hud->SetTime(0);
  if (RaceCameraControl* director = cameraControl.Get())
    director->SetStartChaseMult(StartChaseMultiplier(player.stats.Power()));
  return true;
}

void RaceControl::SetupPlayer() {
  const GameData& gameData = GameData::InstanceOrDefault();
  float multiplier = race->isPlayerBoosted ? gameData.mechanic.helpPowerMultiplier : 1.0f;

  CarParams params;
  CarColorPreset color;
  DebugPlayer* debugPlayer = GetComponentInChildren<DebugPlayer>();
  if (race->isDebug && debugPlayer && debugPlayer->use) {
    params = debugPlayer->carParams;
    color = debugPlayer->colorOverride;
  } else {
    params = race->playerCarParams;
    color = params.GetColor();
    // Daily and tutorial races are driven in a car that is not the player's,
    // handicapped to the opponent's strength.
    if (!race->UsePlayerCar() && race->playerRatingOverride >= 1)
      multiplier *= GameUtils::GetPowerMultiplier(params.Rating(), race->playerRatingOverride);
  }

  Car* car = player.car.Get();
  if (!car) {
    Debug::LogError(std::string(GetTag()) + "the scene has no car for the player");
    return;
  }
  ICarCollection* collection = ICarCollection::Require("RaceControl.SetupPlayer");
  const CarData* catalogueCar = collection ? collection->GetCar(params.id) : nullptr;
  if (!catalogueCar) {
    if (collection) Debug::LogError(std::string(GetTag()) + "no catalogue car with id '" + params.id + "'");
    return;
  }

  const StatGroup stats = params.Stats();
  if (const auto* daily = dynamic_cast<const DailyRaceData*>(race->raceData.get())) {
    car->Setup(stats, daily->carModelOverride, multiplier);
    car->SetupModel(mapTier, catalogueCar->tier);
  } else {
    car->Setup(stats, catalogueCar->modelId, multiplier);
    car->SetupModel(color, params.decalId, mapTier, catalogueCar->tier, params.GetDecalColor());
    if (IPlayerCars* owned = IPlayerCars::Current())
      if (const PlayerCar* playerCar = owned->GetPlayerCar(params.id)) car->SetupModelPlateText(playerCar->customPlateText);
    if (catalogueCar->HasPartGroups())
      car->SetupModelPartGroups(params.id, params.partGroupId && !params.partGroupId->empty()
                                               ? *params.partGroupId
                                               : catalogueCar->GetDefaultPartGroupId().value_or(""));
  }
  if (const EngineProfile* profile = catalogueCar->GetEngineProfile(params.upgradeLevels.Engine()))
    car->SetupEngine(*profile);
  else
    Debug::LogError(std::string(GetTag()) + "car '" + params.id + "' has no gears for engine stage " +
                    std::to_string(params.upgradeLevels.Engine()));
  car->SetupAudio(params.upgradeLevels.Nitro());

  player.carId = params.id;
  car->tier = catalogueCar->tier;
  player.stats = stats;
  car->SetPosition(currentTrackVariant.worldCoordStart);
}

void RaceControl::SetupOpponent() {
  if (!race->opponent) {
    // The opponent's car stays as the scene has it and is never stepped.
    soloRace = true;
    return;
  }

  Opponent* rival = race->opponent.get();
  CarColorPreset color;
  DebugOpponent* debugOpponent = GetComponentInChildren<DebugOpponent>();
  if (debugOpponent && debugOpponent->use && (race->isDebug || debugOpponent->forceUse)) {
    rival = &debugOpponent->opponent;
    color = debugOpponent->colorOverride;
  } else {
    if (rival->carParams && rival->carParams->IsColorRandom()) {
      const CarColorPreset playerColor = race->playerCarParams.GetColor();
      for (int32_t draw = 0; draw < 10 && rival->currentColor && SamePreset(*rival->currentColor, playerColor);
           ++draw)
        rival->RefreshColor();
    }
    if (!rival->currentColor) rival->RefreshColor();
    color = rival->currentColor.value_or(CarColorPreset());
  }

  Car* car = opponent.car.Get();
  if (!car || !rival->carParams) {
    Debug::LogError(std::string(GetTag()) + (car ? "the opponent has no car" : "the scene has no opponent's car"));
    soloRace = true;
    return;
  }
  CarParams& params = *rival->carParams;
  ICarCollection* collection = ICarCollection::Require("RaceControl.SetupOpponent");
  const CarData* catalogueCar = collection ? collection->GetCar(params.id) : nullptr;
  if (!catalogueCar) {
    if (collection) Debug::LogError(std::string(GetTag()) + "no catalogue car with id '" + params.id + "'");
    soloRace = true;
    return;
  }

  // The same handicap as the headless simulator's for the opponent's rating.
  float multiplier = rival->rating < 1 ? 1.0f : rival->GetPowerMultiplier();
  if (race->Variant() == RaceVariant::Tutorial) multiplier *= 0.8f;

  car->Setup(rival->GetStats(), catalogueCar->modelId, multiplier);
  if (const EngineProfile* profile = catalogueCar->GetEngineProfile(params.upgradeLevels.Engine()))
    car->SetupEngine(*profile);
  else
    Debug::LogError(std::string(GetTag()) + "car '" + params.id + "' has no gears for engine stage " +
                    std::to_string(params.upgradeLevels.Engine()));
  car->SetupModel(color, rival->currentDecal.value_or(params.decalId), mapTier, catalogueCar->tier,
                  params.GetDecalColor());
  car->SetupAudio(params.upgradeLevels.Nitro());
  car->SetupForAI();
  if (catalogueCar->HasPartGroups()) {
    std::string group = params.partGroupId.value_or("");
    if (group.empty()) {
      const auto& groups = catalogueCar->partGroups;
      group = groups[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))].id.value_or("");
    }
    car->SetupModelPartGroups(params.id, group);
  }

  car->tier = catalogueCar->tier;
  car->SetPosition(currentTrackVariant.worldCoordStart);
  soloRace = false;
}

// --- Intro and start -----------------------------------------------------------

void RaceControl::LoaderHidden() {
  if (IRaceHud* hud = ui.Get()) {
    hud->SetSkipColliderActive(true);
    hud->SetInputActive(true);
  }
  if (RaceCameraControl* director = cameraControl.Get())
    director->PlayCameras();
  else
    pauseAllowed = true;
}

void RaceControl::IntroCamerasFinished() {
  pauseAllowed = true;
  if (IRaceHud* hud = ui.Get()) {
    hud->FadeFromBlack();
    hud->SetSkipColliderActive(false);
    // Online races start on their own.
    if (IOnlinePlay::CanUseMultiplayerNow()) hud->Invoke(engine::MethodName("ManualStartCountdown"), 5);
  }
}

void RaceControl::SkipIntroCameras() {
  if (RaceCameraControl* director = cameraControl.Get()) director->SkipIntroCams();
}

void RaceControl::StartRevving() {
  if (state != RaceControlState::NotStarted) return;
  SetState(RaceControlState::Revving);
  if (Car* car = player.car.Get()) car->RevvingStarted();
  if (!soloRace)
    if (Car* car = opponent.car.Get()) car->RevvingStarted();
}

void RaceControl::CountdownStarted() {
  if (RaceCameraControl* director = cameraControl.Get()) director->CountdownStarted();
}

void RaceControl::StartRace() {
  // A countdown that ends after the race was given up starts nothing.
  if (state == RaceControlState::Started || state == RaceControlState::Finished) {
    Debug::LogWarning(std::string(GetTag()) + "StartRace in state " + std::string(MemberName(state)) + " ignored");
    return;
  }
  if (Car* car = player.car.Get()) car->RaceStarted();
  // A solo race's car is launched too; it is never stepped.
  if (Car* car = opponent.car.Get()) car->RaceStarted();
  // The clock ran through the revving; the race starts it again from 0, as
  // a headless run does.
  raceTime = 0;
  lastTickTime = 0;
  SetState(RaceControlState::Started);
  if (RaceCameraControl* director = cameraControl.Get()) director->StartChasingMainCam();
}

int32_t RaceControl::GetPlayerRaceTime() const {
  if (state == RaceControlState::Started && !player.finished) return TruncateToInt(raceTime * 1000.0f);
  return player.time;
}

// --- Pause ---------------------------------------------------------------------

bool RaceControl::CanPause() const {
  return pauseAllowed && state != RaceControlState::Finished &&
         !(race && IOnlinePlay::CanUseMultiplayerFor(race->Variant()));
}

void RaceControl::Pause() {
  if (!pauseAllowed) return;
  PausedEvent().Fire(true);
  engine::Time::SetTimeScale(0);
  isPaused = true;
}

void RaceControl::Unpause() {
  PausedEvent().Fire(false);
  // A tutorial prompt that stopped time before the pause keeps it stopped.
  RaceTimeHold::SetTimeScale(1);
  isPaused = false;
}

// --- The clock -----------------------------------------------------------------

void RaceControl::Update() {
  if (state == RaceControlState::NotStarted) return;
  const float dt = engine::Time::deltaTime();
  if (!fixedStep) {
    Tick(dt);
    return;
  }
  const float timeScale = engine::Time::timeScale();
  if (timeScale < kStoppedTimeScale) return;
  fixedStepAccumulator += dt;
  const float slice = timeScale * FixedStepSeconds;
  // Whole slices only; the rest waits for the next frame.
  while (fixedStepAccumulator >= slice) {
    const float step = std::clamp(fixedStepAccumulator, 0.0f, slice);
    Tick(step);
    fixedStepAccumulator -= step;
  }
}

void RaceControl::Tick(float dt) {
  raceTime += dt;
  if (Car* car = player.car.Get()) {
    car->Tick(dt, raceTime);
    ProcessRacer(player, dt);
    RefreshRacerPosition(player);
  }
  if (!soloRace)
    if (Car* car = opponent.car.Get()) {
      car->Tick(dt, raceTime);
      ProcessRacer(opponent, dt);
      RefreshRacerPosition(opponent);
    }

  if (RoadTextureSwapper* swapper = roadTextureSwapper.Get())
    if (!swapper->swapped)
      if (const Car* car = player.car.Get(); car && car->Speed() > 20) swapper->SwapTexture();

  CheckEndCameras();

  if (state != RaceControlState::Finished && player.finished) {
    if (!soloRace && !opponent.finished) EstimateOpponentTime();
    RaceFinished();
  }
  lastTickTime = raceTime;
}

void RaceControl::ProcessRacer(Racer& racer, float dt) {
  if (const Car* car = racer.car.Get())
    racer.ProcessStep(car->Speed(), dt, currentTrackVariant.distance, raceTime, lastTickTime);
}

void RaceControl::RefreshRacerPosition(Racer& racer) {
  // Not clamped: the cars roll on past the line.
  if (Car* car = racer.car.Get())
    car->SetPosition(currentTrackVariant.worldCoordStart +
                     (currentTrackVariant.worldCoordEnd - currentTrackVariant.worldCoordStart) * racer.progress);
}

void RaceControl::EstimateOpponentTime() {
  Car* car = opponent.car.Get();
  if (!car) return;
  // A copy, so the opponent's own distance stays where the last real step
  // left it; it shares the car, which does move on.
  Racer estimate = opponent;
  estimate.time = 0;
  estimate.finishSpeed = 0;
  // The estimate's first step starts where the last real step ended: its
  // crossing time can then never fall before the player's, who was ahead
  // at that moment.
  lastTickTime = raceTime;
  for (int32_t steps = 0; !estimate.finished && steps < MaxEstimateSteps; ++steps) {
    raceTime += EstimateStepSeconds;
    car->Tick(EstimateStepSeconds);
    ProcessRacer(estimate, EstimateStepSeconds);
    lastTickTime = raceTime;
  }
  if (!estimate.finished) {
    Debug::LogWarning(std::string(GetTag()) + "the opponent does not reach the line; it has no time");
    return;
  }
  opponent.finished = true;
  opponent.finishSpeed = estimate.finishSpeed;
  opponent.time = estimate.time;
  // It crossed after the player: the same whole millisecond is no tie for
  // it to win on speed.
  if (player.finished && opponent.time <= player.time) opponent.time = player.time + 1;
  opponent.timeTo60 = estimate.timeTo60;
  opponent.timeTo100 = estimate.timeTo100;
}

// --- The end of a race -----------------------------------------------------------

void RaceControl::ResolveEqualTimes() {
  if (player.time != opponent.time) return;
  // Two racers without a time (a race given up before either crossed) are
  // not a tie: a millisecond would read as a finish time.
  if (!player.finished || !opponent.finished) return;
  if (player.finishSpeed == opponent.finishSpeed) {
    if (engine::Random::Range(0, 2) == 0)
      player.time += 1;
    else
      opponent.time += 1;
  } else if (player.finishSpeed < opponent.finishSpeed) {
    player.time += 1;
  } else {
    opponent.time += 1;
  }
}

bool RaceControl::HasPlayerWon() const {
  if (soloRace) return true;
  if (!player.finished || player.time <= 0) return false;
  return !opponent.finished || opponent.time <= 0 || player.time < opponent.time;
}

void RaceControl::StoreResults() {
  if (!race) return;
  race->SetPlayerResult(player.GetRaceResult());
  race->SetOpponentResult(opponent.GetRaceResult());
}

void RaceControl::RaceFinished() {
  SetState(RaceControlState::Finished);
  ResolveEqualTimes();
  StoreResults();
  const bool won = HasPlayerWon();
  if (IRaceHud* hud = ui.Get()) {
    hud->SetInputActive(false);
    hud->SetForFinished(false);
  }
  if (const Car* car = player.car.Get(); car && car->HadPerfectRun())
    if (IRaceAchievements* achievements = IRaceAchievements::Current()) achievements->AddPerfectRace();

  RaceFinishedOverlay* overlay = finishedOverlay.Get();
  if (won) {
    KeepFinishedRace();
    if (overlay) overlay->PlayForWin(nullptr, 1);
    return;
  }
  if (CurrentTutorialStep() == TutorialStep::InitialOpponentRace) {
    const int32_t failedBefore = ITutorial::timesFailedOpponentRace()++;
    if (failedBefore < GameData::InstanceOrDefault().tutorialData.maxStreetRaceRetries) {
      // The HUD's retry popup offers the race again instead of the card.
      if (IRaceHud* hud = ui.Get()) {
        hud->ShowTutorialPopup("tutorial_opponent_try_again");
        hud->SuppressFade();
      }
      if (overlay) engine::Destroy(overlay->gameObject());
      return;
    }
  }
  KeepFinishedRace();
  if (overlay) overlay->PlayForLoss(nullptr, 1);
}

void RaceControl::KeepFinishedRace() {
  // From here the card, the scene between and the after-boss scene stand
  // between the race and its booking in the menu; the save holds it meanwhile.
  if (race) FinishedRace::Keep(*race);
}

void RaceControl::RaceForfeited(bool restart) {
  if (state == RaceControlState::Finished) {
    Debug::LogWarning(std::string(GetTag()) + "the race has ended; it cannot be given up");
    return;
  }
  SetState(RaceControlState::Finished);
  ResolveEqualTimes();
  StoreResults();
  if (race) race->forfeited = true;
  if (IRaceHud* hud = ui.Get()) hud->SetInputActive(false);

  if (restart) {
    // The fuel goes to disk at once; the boost it takes goes with it.
    SaveManager::Booking booking;
    if (PayForRestart()) {
      if (RaceFinishedOverlay* overlay = finishedOverlay.Get()) engine::Destroy(overlay->gameObject());
      Race::SetRestart();
      if (PlayerData::MechanicRaces() > 0) {
        if (Race::current) Race::current->isPlayerBoosted = true;
        PlayerData::SpendMechanicRace();
        ProfileData::AddPowerBoost();
      }
      IRaceLoader::LoadMap();
      return;
    }
    Debug::LogWarning(std::string(GetTag()) + "not enough fuel to race again; leaving the race");
  }
  // The card takes the player back to the menu.
  if (RaceFinishedOverlay* overlay = finishedOverlay.Get()) {
    overlay->quitRace = true;
    overlay->PlayForLoss(nullptr, 1);
  }
}

bool RaceControl::PayForRestart() {
  const int32_t fuelCost = race && race->raceData ? race->raceData->fuelCost : 0;
  if (!PlayerData::TrySpendingFuel(fuelCost, true)) return false;
  ProfileData::FuelUsed(fuelCost);
  return true;
}

void RaceControl::QuitToMain() {
  RaceForfeited(false);
  Unpause();
}

void RaceControl::RestartRace() {
  RaceForfeited(true);
  Unpause();
}

void RaceControl::ForceRaceWon() {
  if (state == RaceControlState::Finished) return;
  // The developer's result counts as both having crossed the line.
  player.time = 20000;
  opponent.time = 21000;
  player.finished = opponent.finished = true;
  RaceFinished();
}

void RaceControl::ForceRaceLost() {
  if (state == RaceControlState::Finished) return;
  opponent.time = 20000;
  player.time = 21000;
  player.finished = opponent.finished = true;
  RaceFinished();
}

void RaceControl::LoadMenu() {
  engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::Low);
  // A boss race that was given up goes back to the menu like any other.
  const bool bossFinished = race && race->Variant() == RaceVariant::Boss &&
                            state == RaceControlState::Finished && !race->forfeited;
  engine::SceneManager::LoadSceneAsync(bossFinished ? kAfterBossSceneName : kMenuSceneName);
}

// --- End cameras -----------------------------------------------------------------

void RaceControl::CheckEndCameras() {
  RaceCameraControl* director = cameraControl.Get();
  if (!director || endCamSwitched) return;
  const float strip = currentTrackVariant.distance;
  const float playerLeft = (strip - player.distance) * MetersPerMile;
  const float opponentLeft = (strip - opponent.distance) * MetersPerMile;

  if (!endCamChecked && !ignoreCloseEndCam &&
      (playerLeft < director->endCameraDistance || opponentLeft < director->endCameraDistance)) {
    // Once only: a gap too wide now is not tested again.
    endCamChecked = true;
    if (std::fabs(player.distance - opponent.distance) * MetersPerMile < director->endCameraDistanceDelta) {
      endCamSwitched = true;
      director->SwitchToEndCam();
      if (ImprovedAudioSource* sound = evenEndingAudio.Get()) sound->Play();
      RaceWillEnd();
      return;
    }
  }
  if (playerLeft < director->endCameraSoloDistance) {
    endCamSwitched = true;
    director->SwitchToAltEndCam();
    if (unevenEndingAudio) Invoke(METHOD_NAME(RaceControl, PlayUnevenEndingAudio), 0.052f);
    RaceWillEnd();
  }
}

void RaceControl::PlayUnevenEndingAudio() {
  if (ImprovedAudioSource* sound = unevenEndingAudio.Get()) sound->Play();
}

void RaceControl::RaceWillEnd() {
  if (IRaceHud* hud = ui.Get()) hud->RaceWillEnd();
  pauseAllowed = false;
  WillEndEvent().Fire();
}

void RaceControl::SetState(RaceControlState value) {
  state = value;
  if (IRaceHud* hud = ui.Get()) hud->SetForRaceState(value);
}
