/*
 * Puts the player's and the opponent's car models into their boxes on the results screen and
 * starts their drive animations. Play takes the current race, SpawnCars builds and dresses a model
 * for each side that has one, and PlayDrive then starts the states for that side. The callback
 * that Dress adds to a model carries the screen's braking sounds and plays them when the drive's
 * events call it. Clear has to come before another Play, because SpawnCars overwrites the model
 * references without destroying what they held.
 */
#include "map/results/results_car_anim.h"

#include <string>

#include "core/transform_extensions.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/world/lifecycle.h"
#include "garage/car_manager.h"
#include "player/player_car.h"
#include "map/results/results_reward.h"

namespace {

// The drive states, one per animated part; the player's end in _L and the
// opponent's in _R. Both front wheels play the front state, every back wheel
// the back state.
void PlayDrive(CarModel& model, const std::string& side) {
  // A part without an animator, or an animator without the state, is passed over, so a model that
  // lacks one still drives with its other parts. For side "L" the root state is
  // "drive_winlose_root_L".
  const auto play = [](engine::Animator* animator, const std::string& state) {
    if (animator && animator->HasState(state)) animator->Play(state);
  };
  const auto below = [](const engine::Ref<engine::Transform>& part) {
    return part ? part->gameObject().GetComponentInChildren<engine::Animator>() : nullptr;
  };
  play(model.GetComponent<engine::Animator>(), "drive_winlose_root_" + side);
  if (model.bodyGroup)
    play(model.bodyGroup->gameObject().GetComponent<engine::Animator>(), "drive_winlose_body_" + side);
  for (const engine::Ref<engine::Transform>* wheel : {&model.frontWheelL, &model.frontWheelR})
    play(below(*wheel), "drive_winlose_wheel_Front_" + side);
  for (const std::vector<engine::Ref<engine::Transform>>* wheels : {&model.backWheelL, &model.backWheelR})
    for (const engine::Ref<engine::Transform>& wheel : *wheels) play(below(wheel), "drive_winlose_wheel_Back_" + side);
}

void Dress(CarModel& model, engine::GameObject* box, const ResultsCarAnim& screen) {
  if (box) {
    // With the local transform reset after parenting, the box alone decides where the car stands
    // and how large it looks. Without a box the model stays where it was spawned.
    model.transform().SetParent(&box->transform(), false);
    TransformExtensions::ResetLocal(model.transform());
  }
  // The drive's events reach the model's own object.
  ResultsCarAnimCallback* callback = model.gameObject().AddComponent<ResultsCarAnimCallback>();
  callback->brakingSound = screen.brakingSound;
  callback->brakingSound2 = screen.brakingSound2;
}

}  // namespace

void ResultsCarAnim::Play() {
  race = Race::current;
  // A missing or forfeited race and the tutorial leave the object inactive, with no model spawned
  // and no tween started.
  if (!race || race->forfeited || race->Variant() == RaceVariant::Tutorial) {
    SetActive(false);
    return;
  }
  SetActive(true);
  SpawnCars();
  if (CarModel* model = playerCarModel.Get()) PlayDrive(*model, "L");
  if (CarModel* model = opponentCarModel.Get()) PlayDrive(*model, "R");
  if (engine::GameObject* box = opponentBox.Get()) {
    // The target is worked out from the box's place now: a box at y 0 ends at -20, one second
    // after a six-second wait. The shared tween id lets the pane's skip complete this move with
    // the others.
    engine::Transform& sinking = box->transform();
    engine::Tweens::LocalMoveY(sinking, sinking.localPosition().y - kOpponentSink, 1)
        ->SetDelay(6)
        ->SetId(ResultsReward::kTweenId);
  }
}

void ResultsCarAnim::SpawnCars() {
  const int32_t tier = race->raceData->Tier();
  CarManager* cars = CarManager::Exists() ? &CarManager::Instance() : nullptr;
  if (race->Variant() == RaceVariant::Daily) {
    // The daily race brings its own model, so neither the player's paint nor a plate is applied.
    // Race data of another type yields null and no car.
    const auto* daily = dynamic_cast<const DailyRaceData*>(race->raceData.get());
    if (CarModel* model = daily ? CarModel::Spawn(daily->carModelOverride) : nullptr) {
      model->SetForMenu();
      model->Setup();
      Dress(*model, playerBox.Get(), *this);
      playerCarModel = model;
    }
  } else {
    CarParams& params = race->playerCarParams;
    // A car is found only through the manager, so inside the branch below cars is known to be
    // non-null.
    const CarData* car = cars ? cars->GetCar(params.id) : nullptr;
    if (CarModel* model = car ? CarModel::Spawn(car->modelId) : nullptr) {
      model->SetForMenu();
      model->Setup(params.GetColor(), params.decalId, false);
      model->SetPlate(tier);
      model->SetDecalColor(cars->GetDecalColor(params.decalColorId));
      if (const PlayerCar* owned = cars->GetPlayerCar(params.id)) model->SetPlateText(owned->customPlateText);
      Dress(*model, playerBox.Get(), *this);
      playerCarModel = model;
    }
  }
  if (const std::shared_ptr<Opponent>& opponent = race->opponent; opponent && opponent->carParams) {
    CarParams& params = *opponent->carParams;
    const CarData* car = cars ? cars->GetCar(params.id) : nullptr;
    if (CarModel* model = car ? CarModel::Spawn(car->modelId) : nullptr) {
      model->SetForMenu();
      // A colour or decal set on the opponent itself wins over the one in its car parameters.
      model->Setup(opponent->currentColor ? *opponent->currentColor : params.GetColor(),
                   opponent->currentDecal.value_or(params.decalId), false);
      model->SetPlate(tier);
      model->SetDecalColor(cars->GetDecalColor(params.decalColorId));
      Dress(*model, opponentBox.Get(), *this);
      opponentCarModel = model;
    }
  }
}

void ResultsCarAnim::Clear() {
  // The objects are destroyed while the references still lead to them. The resets afterwards make
  // a second Clear do nothing.
  if (playerCarModel) engine::Destroy(&playerCarModel->gameObject());
  if (opponentCarModel) engine::Destroy(&opponentCarModel->gameObject());
  playerCarModel.Reset();
  opponentCarModel.Reset();
}

void ResultsCarAnim::PlayBrakingSound() {
  if (ImprovedAudioSource* sound = brakingSound.Get()) sound->Play();
}

void ResultsCarAnimCallback::StartedBraking() {
  if (ImprovedAudioSource* sound = brakingSound.Get()) sound->Play();
}

void ResultsCarAnimCallback::StartedBraking2() {
  if (ImprovedAudioSource* sound = brakingSound2.Get()) sound->Play();
}
