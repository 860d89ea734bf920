#pragma once
// Stand-ins for the services the menus register above the folders that use
// them: the tutorial, done or not, and the popups, counted.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/i_popup_service.h"
#include "player/i_tutorial.h"

// The tutorial, done or not.
class FakeTutorial final : public ITutorial {
 public:
  explicit FakeTutorial(bool done) : done(done) { SetCurrent(this); }
  ~FakeTutorial() override { ClearCurrent(this); }
  bool IsDone() const override { return done; }
  TutorialStep Step() const override { return done ? TutorialStep::TutorialFinished : TutorialStep::ChooseName; }
  bool StepIsDone(TutorialStep) const override { return done; }
  void TutorialEventCompleted(TutorialEvent) override {}
  bool done;
};

// The menus' popups: how many are open, which, and how often all were cleared.
class RecordingPopups final : public IPopupService {
 public:
  RecordingPopups() { SetCurrent(this); }
  ~RecordingPopups() override { ClearCurrent(this); }
  IPopup* GetCleanPopup() override { return nullptr; }
  void CreateNoNetPopup() override {
    ++open;
    ++noNet;
  }
  void CreateInsufficientFundsPopup(CurrencyType, std::function<void()>) override { ++open; }
  void CreateIAPSuccessPopup(CurrencyType currency, int32_t amount) override {
    ++open;
    received.emplace_back(currency, amount);
  }
  bool HasActivePopups() override { return open > 0; }
  void ClearAll() override {
    open = 0;
    ++clears;
  }
  int open = 0;
  int clears = 0;
  int noNet = 0;
  // Each currency-received popup's currency and amount.
  std::vector<std::pair<CurrencyType, int32_t>> received;
};
