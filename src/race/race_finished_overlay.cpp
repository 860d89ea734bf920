/*
 * Spawns the finish card and keeps what it is told to play. Win, loss and quit all end in
 * Schedule, which hides the object and leaves it to a delayed Play to show it again.
 */
#include "race/race_finished_overlay.h"

#include <string>

#include "core/creation_helper.h"
#include "engine/assets/resources.h"
#include "engine/world/game_object.h"

RaceFinishedOverlay* RaceFinishedOverlay::Create(bool isDailyRace) {
  RaceFinishedOverlay* overlay = CreationHelper::Spawn<RaceFinishedOverlay>(kTemplatePath, engine::Vector3::Zero());
  if (overlay && isDailyRace) overlay->SetForDaily();
  return overlay;
}

void RaceFinishedOverlay::RegisterStandInTemplate() {
  // A template already registered under the path stays in place, so a repeated call changes
  // nothing.
  if (engine::Resources::HasTemplate(kTemplatePath)) return;
  engine::Resources::RegisterTemplate(std::string(kTemplatePath), [] {
    engine::GameObject* object = engine::GameObject::Create("RaceFinishedOverlay");
    if (object) object->AddComponent<RaceFinishedOverlay>();
    return object;
  });
}

void RaceFinishedOverlay::SetForDaily() { isDaily = true; }

void RaceFinishedOverlay::PlayForWin(const std::function<void()>& /*onCompleted*/, float delay) {
  Schedule(true, delay);
}

void RaceFinishedOverlay::PlayForLoss(const std::function<void()>& /*onCompleted*/, float delay) {
  Schedule(false, delay);
}

// A quit is a loss with quitRace set on top, so win is false and the delay works the same way.
void RaceFinishedOverlay::PlayForQuit(const std::function<void()>& onCompleted, float delay) {
  quitRace = true;
  PlayForLoss(onCompleted, delay);
}

void RaceFinishedOverlay::Schedule(bool won, float delay) {
  win = won;
  scheduled = true;
  scheduledDelay = delay;
  // Play is what makes the object active again, so the delayed call has to fire while the object
  // is inactive.
  SetActive(false);
  Invoke(METHOD_NAME(RaceFinishedOverlay, Play), delay);
}

void RaceFinishedOverlay::SetActive(bool active) { gameObject().SetActive(active); }

void RaceFinishedOverlay::Play() {
  SetActive(true);
  played = true;
}
