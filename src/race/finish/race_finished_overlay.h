#pragma once
// The card that ends every finished or quit race: a car swoops across, a
// chequered group turns and grows, and the win or loss badge appears; then
// the overlay loads "IntersceneLoader" in place of the race scene, frees
// memory there, loads "Menu" (or "AfterBossLoader" after a boss race that was
// finished, not quit) and destroys itself once there. It survives the scene
// loads from the moment it is first shown, so it covers the change of scenes.
//
// Timeline after a finish, with the race controller's delay of 1 s: the card
// starts at 1 s, the badge shows at 1.25 s, "IntersceneLoader" at 1.6 s (all
// in scaled time); the card's own motion runs in real time.
//
// Its look comes from its object template (race_finished_overlay_template.h):
// the card sits far from the race world and has an orthographic camera of its
// own, drawn over the race's cameras.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/tween_sequence.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class RaceFinishedOverlay : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceFinishedOverlay, engine::Behaviour, Play, ShowResult, Completed, Load, Show, ClearUnused,
                   GoNext, InterstitialAdClosed)

  static constexpr std::string_view kTemplatePath = "Prefabs/RaceFinishedOverlay";
  static constexpr std::string_view kFinishSoundPath = "Prefabs/RaceFinishedSound";
  // Real seconds in "IntersceneLoader" after which the watchdog goes on by itself.
  static constexpr float kIntersceneWatchdogSeconds = 10;
  static constexpr float kShowResultDelay = 0.25f;
  static constexpr float kCompletedDelay = 0.6f;
  static constexpr int kCardFrameRate = 30;
  static constexpr int kNormalFrameRate = 60;

  // The overlay from its object template, at the origin; null (logged by the
  // lookup) without the template.
  static RaceFinishedOverlay* Create(bool isDailyRace);
  // The overlay's and the finish sound's templates, unless registered.
  static void RegisterTemplate();

  // The badge scaled by dailyScale and turned to dailyRotation.
  void SetForDaily();
  // The card starts after `delay` seconds of scaled time; `onCompleted` is
  // not used (the card always ends in Load).
  void PlayForWin(const std::function<void()>& onCompleted, float delay);
  void PlayForLoss(const std::function<void()>& onCompleted, float delay);
  // As a loss; the way back then always ends in "Menu".
  void PlayForQuit(const std::function<void()>& onCompleted, float delay);
  // Shown from now on, and kept through scene loads.
  void Show();
  void SetActive(bool active);
  // Frees what the race left behind, then loads the scene after it.
  void ClearUnused();

  void Play();
  void ShowResult();
  // The card has played: the frame rate and the time scale back to normal,
  // then onCompleted.
  void Completed();
  void Load();
  // The scene after "IntersceneLoader": "AfterBossLoader" after a boss race
  // that was not quit, else "Menu". Once only.
  void ContinueLoading();
  void GoNext();
  void InterstitialAdClosed();
  // The engine's scene-loaded notice, while the overlay is enabled; it goes
  // by the name of the active scene.
  void LevelWasLoaded(const std::string& sceneName);

  // Set in the object template.
  engine::Ref<engine::Transform> car;
  engine::Ref<engine::Transform> carFromPoint;
  engine::Ref<engine::Transform> carToPoint;
  engine::Ref<engine::Transform> spinGroup;
  engine::Ref<engine::GameObject> winGroup;
  engine::Ref<engine::GameObject> loseGroup;
  engine::Ref<engine::GameObject> loader;

  bool win = false;
  std::function<void()> onCompleted;
  bool quitRace = false;
  float intersceneTime = 0;
  bool continueStarted = false;

  // Set in the object template.
  engine::Ref<engine::SpriteDisplay> resultPic;
  std::shared_ptr<engine::Sprite> loseSprite;
  std::shared_ptr<engine::Sprite> winSprite;
  std::shared_ptr<engine::Sprite> loseDailySprite;
  std::shared_ptr<engine::Sprite> winDailySprite;
  float dailyScale = 1;
  float dailyRotation = 0;

  bool isDaily = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Prepare(bool won, float delay);
  void SetResultShown(bool shown);

  engine::Subscription sceneLoadedSubscription;
  engine::Subscription interstitialSubscription;
  engine::SequencePtr card;
};
