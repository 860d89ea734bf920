#pragma once
// The start-up loader of the scene "Loader": a bar and six loading tips while
// the game-wide start-up runs one step per frame, the session-start report,
// the menu's load in the background (started by online play through
// LoadManualStart when the save lives in the cloud), at most a few seconds'
// wait for the entry interstitial, and then it removes itself, letting saves
// and menu input through again. It survives the menu's load, so it stays on
// screen until the menu is ready. Neither road loads the menu while the
// privacy policy is open: the loader hears it close.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/i_startup_loader.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"

namespace engine {
class SceneLoad;
class TextLabel;
class Transform;
}  // namespace engine

class ProgressBar;

class Loader : public engine::Behaviour, public IStartupLoader {
 public:
  static constexpr std::string_view kMenuScene = "Menu";

  // The loader of the loading scene, while it exists.
  static inline engine::Ref<Loader> instance;
  // Each change of the bar or the tip: the bar's value and the tip's number.
  static inline engine::Event<float, int> ShownEvent;

  // The first call in the process starts the menu's load beside whatever
  // step the loader is at; later ones start nothing.
  void LoadManualStart() override;

  // Once the first cloud save has been dealt with, and once per loader:
  // the video promotion looks again whether it may show.
  void ContinueWithLoad();
  bool continuedWithLoad = false;

  // LoadManualStart has run in this process.
  static bool manualLoadStarted();
  // Calls of LoadManualStart on this loader, the ignored ones included.
  int manualStartCalls = 0;
  // The privacy-policy screen has closed.
  bool policyClosed = false;

  // The hour bucket of the session-start report for a local time: a minute
  // past the hour counts as the next hour ("13-14" at 13:01, "12-13" at 13:00).
  static std::string GetAnalyticsTime(int hour, int minute);
  // "1st_session_start" held back in the first session; the two session-start
  // events in every later one.
  static void ReportSessionStart();

  // The longest wait for the entry interstitial, in seconds.
  float entryAdMaxWait = 5;
  // Shows the current tip.
  engine::Ref<engine::TextLabel> waitLabel;
  engine::Ref<ProgressBar> bar;
  bool halfwayTipShown = false;
  bool loadFinished = false;
  // Every tip; the six of this start are drawn from them.
  std::vector<std::string> allTips;
  // Tip k is shown at step k.
  std::vector<std::string> tips;

  Loader();
  // The bar's value, 0 to 1.
  float barValue() const { return shownBar; }
  // The tip on the label; -1 before the first.
  int shownTip() const { return tipIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();
  engine::Routine Load();
  engine::Routine LoadManual();
  engine::Routine WaitForPolicy();
  engine::Routine WaitForMenuLoad(std::shared_ptr<engine::SceneLoad> load);
  engine::Routine WaitForInterstitialCache();
  engine::Routine WaitForAutodestroy();
  void Autodestroy();
  void SetBar(float value);
  void ShowTip(int index);

  float shownBar = 0;
  int tipIndex = -1;
  engine::Subscription policySubscription;
};
