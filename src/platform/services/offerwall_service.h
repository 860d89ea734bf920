#pragma once
// The offerwall's service: advertisers' offers the player completes for
// virtual currency. The service shows its content in views of its own and
// keeps the books of what was earned; the game only asks for a placement's
// content, shows it, and hears by events what was earned. Every event comes
// on the main thread, at step 0 of a later frame (device_plugin.h); an
// earned amount arrives as the text the service sent, to be checked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/event.h"
#include "engine/world/object.h"
#include "platform/device_plugin.h"

namespace platform {

class StandInAdCard;

// One named piece of the offerwall's content.
class OfferwallPlacement {
 public:
  virtual ~OfferwallPlacement() = default;
  virtual void RequestContent() = 0;
  virtual bool IsContentAvailable() const = 0;
  virtual void ShowContent() = 0;
  virtual const std::string& GetName() const = 0;
};

// The service asks the game to grant an item; answered by Completed.
struct OfferwallActionRequest {
  std::string requestId;
  std::string token;
};

// Raised for every placement and every currency answer, whoever asked.
struct OfferwallEvents {
  engine::Event<> connectSucceeded;
  engine::Event<> connectFailed;
  engine::Event<OfferwallPlacement&> requestSucceeded;
  engine::Event<OfferwallPlacement&, const std::string&> requestFailed;
  engine::Event<OfferwallPlacement&> contentReady;
  engine::Event<OfferwallPlacement&> contentShown;
  engine::Event<OfferwallPlacement&> contentDismissed;
  // The action request, an item id and a quantity.
  engine::Event<OfferwallPlacement&, const OfferwallActionRequest&, const std::string&, int32_t> rewardRequest;
  engine::Event<OfferwallPlacement&> videoStarted;
  engine::Event<OfferwallPlacement&, const std::string&> videoError;
  engine::Event<OfferwallPlacement&> videoCompleted;
  // The currency's name and the amount earned, as sent.
  engine::Event<const std::string&, const std::string&> earnedCurrency;
  // The currency's name and its balance with the service; failures carry the error.
  engine::Event<const std::string&, int32_t> awardCurrencyResponse;
  engine::Event<const std::string&> awardCurrencyFailed;
  engine::Event<const std::string&, int32_t> spendCurrencyResponse;
  engine::Event<const std::string&> spendCurrencyFailed;
  engine::Event<const std::string&, int32_t> balanceResponse;
  engine::Event<const std::string&> balanceFailed;
};

class OfferwallService {
 public:
  virtual ~OfferwallService() = default;
  virtual bool IsConnected() = 0;
  // Answered by connectSucceeded or connectFailed.
  virtual void Connect() = 0;
  virtual std::shared_ptr<OfferwallPlacement> GetPlacement(const std::string& name) = 0;
  virtual void ShowDefaultEarnedCurrencyAlert() = 0;
  // Marks an action request as done.
  virtual void Completed(const OfferwallActionRequest& request) = 0;

  // One set for the process, whichever service is installed; a reset drops
  // every subscription.
  static OfferwallEvents& Events();
  static OfferwallService& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<OfferwallService> service);
};

// How the stand-in answers a connection or a content request.
enum class OfferwallAnswer { Fail, Succeed, Never };

// A service with nothing behind it on this machine. Unscripted it is not
// connected and connecting fails, as without network. Scripted to succeed, a
// request finds content, raises request succeeded and, a frame later,
// content ready; shown content is a card over the whole window ("Offers")
// until a click or Escape, then content dismissed and the earnings of
// earnedOnClose, one event each.
class StandInOfferwallService final : public OfferwallService {
 public:
  static constexpr std::string_view kCardText = "Offers";

  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInOfferwallService& Install();
  // The installed stand-in, or null when another service is installed.
  static StandInOfferwallService* Installed();

  StandInOfferwallService();
  ~StandInOfferwallService() override;
  StandInOfferwallService(const StandInOfferwallService&) = delete;
  StandInOfferwallService& operator=(const StandInOfferwallService&) = delete;

  bool IsConnected() override;
  void Connect() override;
  std::shared_ptr<OfferwallPlacement> GetPlacement(const std::string& name) override;
  void ShowDefaultEarnedCurrencyAlert() override;
  void Completed(const OfferwallActionRequest& request) override;

  // Whether content is on the card now.
  bool ShowingContent() const;
  // The player closes the card.
  void CloseShownContent();
  // An event of the service, raised as the service would: at step 0 of a
  // later frame.
  template <class... Args, class... Given>
  void Raise(engine::Event<Args...> OfferwallEvents::*event, Given... arguments) {
    replies.QueueCall([event, arguments...] { (OfferwallService::Events().*event).Fire(arguments...); });
  }
  // An event about a placement the stand-in made (see placements).
  template <class... Args, class... Given>
  void RaiseFor(size_t placement, engine::Event<OfferwallPlacement&, Args...> OfferwallEvents::*event,
                Given... arguments) {
    std::shared_ptr<OfferwallPlacement> target = placements.at(placement);
    replies.QueueCall(
        [event, target, arguments...] { (OfferwallService::Events().*event).Fire(*target, arguments...); });
  }

  PluginCallLog calls;
  PluginReplies replies;
  bool connected = false;
  OfferwallAnswer connectAnswer = OfferwallAnswer::Fail;
  OfferwallAnswer requestAnswer = OfferwallAnswer::Fail;
  // A successful request finds content.
  bool hasContent = true;
  // Currency name and amount text, sent on each close of the card.
  std::vector<std::pair<std::string, std::string>> earnedOnClose;
  // Every placement made, in order.
  std::vector<std::shared_ptr<OfferwallPlacement>> placements;

 private:
  class Placement;
  void Show(const std::shared_ptr<Placement>& placement);
  std::shared_ptr<Placement> shown;
  engine::Ref<StandInAdCard> card;
};

}  // namespace platform
