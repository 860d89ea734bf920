#pragma once
// The rater's rule engine: it keeps the rater's configuration (the packaged
// "apprater_" parameters, replaced once per run by a valid remote document),
// evaluates the conditions, and answers one question: may the rater window
// open now, for this trigger? Ten rules give the answer; the first that
// applies wins. It knows nothing of windows, saved answers or game
// statistics: its user supplies them as callbacks. Static state, fresh for
// every run.
//
// Addresses from outside are used only when https: the remote document is
// fetched only from an https address, and a document whose review link is
// not https is refused. Packaged parameters that lack a key the rater reads,
// or an analytics text without "|", switch the rater off with one log line.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/world/event.h"
#include "services/rater_condition.h"
#include "services/rater_show_result.h"

class AppRaterController {
 public:
  // The analytics labels of one answer.
  class RaterAnalyticsEvent {
   public:
    RaterAnalyticsEvent(std::string eventCategory, std::string eventAction)
        : category(std::move(eventCategory)), action(std::move(eventAction)) {}
    // "category|action"; pieces after the second are ignored.
    explicit RaterAnalyticsEvent(std::string_view joined);

    std::string category;
    std::string action;
  };

  // A condition's configured target: "true" or "false", else a 32-bit
  // decimal integer, else the text itself.
  using ConditionTarget = std::variant<int32_t, bool, std::string>;
  using Flag = std::function<bool()>;

  // The packaged values, then the download of the remote document unless
  // the has-rated callback says the player has rated.
  static void Init();

  static void SetRaterHasRatedFunc(Flag hasRated);
  static void SetRaterHasSkippedTooMuchTimes(Flag skippedTooMuch);
  // May stay unset: the window is then taken as ready.
  static void SetRaterWindowReadinessGetter(Flag windowReady);
  static void SetRaterLaunchAction(std::function<void()> launch);
  // Used instead of the configured address by a download that starts later.
  static void SetConfigUrlOverride(std::string url);

  // Registers (or replaces) the condition under the key: the game value
  // against the key's configured target. An integer getter or a bool getter.
  template <class Getter>
    requires std::invocable<Getter>
  static void SetCondition(const std::string& key, Getter gameValueGetter, ConditionOperator op) {
    if constexpr (std::is_same_v<std::invoke_result_t<Getter>, bool>)
      SetBoolCondition(key, std::function<bool()>(std::move(gameValueGetter)), op);
    else
      SetIntCondition(key, std::function<int32_t()>(std::move(gameValueGetter)), op);
  }

  // Changes nothing.
  static RaterShowResult CanShowRaterForTrigger(std::string_view trigger);
  // Opens the rater when the answer is Ok; at most once per run.
  static bool ShowAppRater(std::string_view trigger);

  // None for NotShown and for an answer without a configured label; the
  // put-off label for a value outside the enumeration.
  static std::optional<RaterAnalyticsEvent> GetAnalyticsEventFor(RaterResult result);

  static const std::string& ReviewUrl();
  // None while no download has ended; true once a document came (accepted
  // or not); false when the download failed.
  static std::optional<bool> ConfigReceived();
  // Whether the last document that came was accepted.
  static std::optional<bool> DebugConfigValid();
  // Put-off answers that switch the rater off for good; 0 is no limit.
  static int32_t MaxSkipsToDisable();

  // Raised just before the rater opens.
  static inline engine::Event<> RaterWillOpen;

  // One line each, every one ending in "\n": whether a download was tried,
  // received and valid, the configuration's name, review link, condition
  // count and trigger, then each condition.
  static std::string GetDebugString();

 private:
  static void SetIntCondition(const std::string& key, std::function<int32_t()> gameValueGetter, ConditionOperator op);
  static void SetBoolCondition(const std::string& key, std::function<bool()> gameValueGetter, ConditionOperator op);
  static void LoadInitialValues();
  static bool ShouldTryDownloading();
  static void DownloadConfig();
  static void SetConfig(const std::string& text);
  static void ConfigDownloadFailure(const std::string& error);
};
