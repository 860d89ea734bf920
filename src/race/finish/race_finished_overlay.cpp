/*
 * Carries the end of a race through a chain of timed calls and scene notices. Prepare hides the
 * object and books Play; Play books ShowResult and Completed; Completed runs the stored callback,
 * which is Load. From then on LevelWasLoaded picks the next step, by way of ClearUnused and
 * ContinueLoading, until the object is destroyed. The notices arrive only while the object is
 * enabled, so it has to stay active from Play onwards. quitRace bears on which scene follows, and
 * continueStarted keeps that load to a single start.
 */
#include "race/finish/race_finished_overlay.h"

#include <string>

#include "ads/ad_manager.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "race/audio/ambient_audio.h"
#include "race/career/race_scenes.h"
#include "race/career/race.h"
#include "race/finish/race_finished_overlay_template.h"

namespace {

constexpr const char* kTag = "[RaceFinishedOverlay] ";

}  // namespace

RaceFinishedOverlay* RaceFinishedOverlay::Create(bool isDailyRace) {
  RaceFinishedOverlay* overlay = CreationHelper::Spawn<RaceFinishedOverlay>(kTemplatePath, engine::Vector3::Zero());
  if (overlay && isDailyRace) overlay->SetForDaily();
  return overlay;
}

void RaceFinishedOverlay::RegisterTemplate() { race_finished_overlay_template::Register(); }

// The scale is multiplied into the present one, so a second call would scale the badge again,
// while the rotation about z is simply set.
void RaceFinishedOverlay::SetForDaily() {
  isDaily = true;
  if (engine::SpriteDisplay* picture = resultPic.Get()) {
    engine::Transform& transform = picture->transform();
    transform.SetLocalScale(transform.localScale() * dailyScale);
    engine::Vector3 angles = transform.localEulerAngles();
    angles.z = dailyRotation;
    transform.SetLocalEulerAngles(angles);
  }
}

// --- Playing the card ----------------------------------------------------------

void RaceFinishedOverlay::PlayForWin(const std::function<void()>& /*onCompleted*/, float delay) {
  Prepare(true, delay);
}

void RaceFinishedOverlay::PlayForLoss(const std::function<void()>& /*onCompleted*/, float delay) {
  Prepare(false, delay);
}

void RaceFinishedOverlay::PlayForQuit(const std::function<void()>& onCompleted, float delay) {
  // Stays set until ContinueLoading reads it, several steps later, to keep a boss race that was
  // quit from leading to the after-boss scene.
  quitRace = true;
  PlayForLoss(onCompleted, delay);
}

void RaceFinishedOverlay::Prepare(bool won, float delay) {
  // Held as a member because Completed calls it only after the card has played; it captures this
  // and must not be run once the overlay is gone.
  onCompleted = [this] { Load(); };
  win = won;
  if (engine::SpriteDisplay* picture = resultPic.Get()) picture->SetSprite(won ? winSprite : loseSprite);
  SetResultShown(false);
  SetActive(false);
  // Played twice, the card still starts once.
  CancelInvoke(METHOD_NAME(RaceFinishedOverlay, Play));
  // Booked on an object that was just switched off: the timer has to run regardless, since Play is
  // what brings the object back.
  Invoke(METHOD_NAME(RaceFinishedOverlay, Play), delay);
}

void RaceFinishedOverlay::Show() {
  // Activation also brings the scene-loaded subscription back through OnEnable, and the way to the
  // next scene depends on it.
  gameObject().SetActive(true);
  engine::DontDestroyOnLoad(&gameObject());
}

void RaceFinishedOverlay::SetActive(bool active) {
  if (active)
    Show();
  else
    gameObject().SetActive(false);
}

void RaceFinishedOverlay::SetResultShown(bool shown) {
  if (engine::SpriteDisplay* picture = resultPic.Get()) picture->SetEnabled(shown);
}

void RaceFinishedOverlay::Play() {
  Show();
  SetResultShown(false);
  engine::Transform* carTransform = car.Get();
  // The car is put at its starting point before the tween is made, so that a replay does not begin
  // where the last one ended.
  if (carTransform)
    if (engine::Transform* from = carFromPoint.Get()) carTransform->SetLocalPosition(from->localPosition());

  // The sound is an object of its own without a parent, so it needs its own protection from the
  // scene load that follows while it may still be playing.
  if (engine::GameObject* sound = CreationHelper::SpawnLocal(kFinishSoundPath, nullptr, engine::Vector3::Zero()))
    engine::DontDestroyOnLoad(sound);

  // Real time: the card moves at its own pace whatever the end of the race
  // did to the time scale.
  if (card) card->Kill();
  card = engine::Tweens::NewSequence();
  // A delay of 0.1 and a move of 0.5 seconds make 0.6, the same as kCompletedDelay; the two run
  // together only while the time scale is 1, as the timer counts scaled time.
  if (carTransform)
    if (engine::Transform* to = carToPoint.Get())
      card->Append(engine::Tweens::LocalMove(*carTransform, to->localPosition(), 0.5f)
                       ->SetEase(engine::Ease::Linear)
                       ->SetDelay(0.1f));
  if (engine::Transform* group = spinGroup.Get()) {
    card->Join(engine::Tweens::LocalRotate(*group, engine::Vector3{0, 0, -4}, 0.5f)->SetEase(engine::Ease::OutSine));
    card->Join(engine::Tweens::ScaleUniform(*group, 1.2f, 0.5f)->SetEase(engine::Ease::OutSine));
  }
  card->SetUnscaledTime(true)->SetOwner(*this);

  // Lowered for the card only; Completed has to run to raise it again.
  engine::Application::SetTargetFrameRate(kCardFrameRate);
  Invoke(METHOD_NAME(RaceFinishedOverlay, ShowResult), kShowResultDelay);
  Invoke(METHOD_NAME(RaceFinishedOverlay, Completed), kCompletedDelay);
  if (AmbientAudio* ambience = AmbientAudio::Instance()) ambience->Reset();
}

void RaceFinishedOverlay::ShowResult() { SetResultShown(true); }

void RaceFinishedOverlay::Completed() {
  engine::Application::SetTargetFrameRate(kNormalFrameRate);
  engine::Time::SetTimeScale(1);
  if (onCompleted) onCompleted();
}

// --- The way back ----------------------------------------------------------------

void RaceFinishedOverlay::Load() {
  // Set before the ways part, so it is in place for the asynchronous load in ContinueLoading on
  // either of them.
  engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::Low);
  if (!engine::SceneManager::HasScene(kIntersceneSceneName)) {
    // Without the scene in between, straight on: never stuck in the race.
    Debug::LogError(std::string(kTag) + "no scene \"" + std::string(kIntersceneSceneName) +
                    "\"; going on without it");
    ContinueLoading();
    return;
  }
  // The chain breaks off here and is taken up again by LevelWasLoaded, or by the watchdog in
  // Update.
  engine::SceneManager::LoadScene(kIntersceneSceneName);
}

void RaceFinishedOverlay::ClearUnused() {
  // Memory is freed before the next load begins, so that the race's leftovers and the new scene's
  // assets need not be held together.
  engine::SceneManager::FreeUnusedAssets();
  engine::SceneManager::CollectGarbage();
  ContinueLoading();
}

void RaceFinishedOverlay::ContinueLoading() {
  // The notice and the watchdog can both come; the load starts once.
  if (continueStarted) return;
  continueStarted = true;
  const std::shared_ptr<Race>& race = Race::current;
  // Without a current race or its data the race counts as an ordinary one, and the way leads to
  // the menu.
  const bool boss = race && race->raceData && race->Variant() == RaceVariant::Boss && !quitRace;
  std::string_view next = boss ? kAfterBossSceneName : kMenuSceneName;
  if (boss && !engine::SceneManager::HasScene(next)) {
    Debug::LogError(std::string(kTag) + "no scene \"" + std::string(next) + "\"; back to the menu instead");
    next = kMenuSceneName;
  }
  engine::SceneManager::LoadSceneAsync(next);
}

void RaceFinishedOverlay::LevelWasLoaded(const std::string& /*sceneName*/) {
  const std::string_view active = engine::SceneManager::ActiveSceneName();
  if (active == kIntersceneSceneName) {
    // The race scene is gone now, and with it whatever held its slow motion
    // after the card's reset (the end camera sets it every frame).
    engine::Time::SetTimeScale(1);
    ClearUnused();
    return;
  }
  // Notices for other scenes are ignored, and the overlay stays up.
  if (active != kMenuSceneName && active != kAfterBossSceneName) return;
  const std::shared_ptr<Race>& race = Race::current;
  if (race && race->forfeited) {
    // After a quit the interstitial may come now; the overlay covers the
    // menu until it has been dismissed.
    interstitialSubscription =
        AdManager::InterstitialDismissedEvent.Subscribe([this] { InterstitialAdClosed(); });
    // If CameBackFromGame answers false the overlay goes at once, and GoNext drops the
    // subscription just made; otherwise it waits for the dismissal event.
    if (!AdManager::CameBackFromGame()) GoNext();
    return;
  }
  engine::Destroy(gameObject());
}

void RaceFinishedOverlay::InterstitialAdClosed() { GoNext(); }

void RaceFinishedOverlay::GoNext() {
  // Dropped first, so a further dismissal event cannot lead back here on an object already marked
  // for destruction.
  interstitialSubscription.Reset();
  if (IsAlive()) engine::Destroy(gameObject());
}

// --- Engine hooks -----------------------------------------------------------------

void RaceFinishedOverlay::OnEnable() {
  // Tied to being enabled: Prepare's switching off ends the subscription, and Show starts a new
  // one when the card plays.
  sceneLoadedSubscription =
      engine::SceneManager::sceneLoaded.Subscribe([this](const std::string& scene) { LevelWasLoaded(scene); });
}

void RaceFinishedOverlay::OnDisable() { sceneLoadedSubscription.Reset(); }

void RaceFinishedOverlay::OnDestroy() {
  // The handler captures this, so it must not outlive the overlay; the same goes for the sequence,
  // which moves the overlay's transforms.
  interstitialSubscription.Reset();
  if (card) card->Kill();
}

void RaceFinishedOverlay::Update() {
  // Time is counted in the scene in between alone, so a long race or a slow menu load cannot set
  // off the watchdog.
  if (engine::SceneManager::ActiveSceneName() != kIntersceneSceneName) return;
  // Real seconds: a stopped game clock must not hold the player here.
  intersceneTime += engine::Time::unscaledDeltaTime();
  // Normally the scene notice has set continueStarted long before this. If it has not, the
  // watchdog goes straight to the load and leaves out the freeing of memory.
  if (intersceneTime > kIntersceneWatchdogSeconds && !continueStarted) {
    // Drops calls that are still booked, so that a late Completed cannot run Load again while the
    // next scene is loading.
    CancelInvoke();
    ContinueLoading();
  }
}
