/*
 * Plays the offerwall service from scripted answers. Calls are logged at once, while their
 * outcomes go through the replies queue and reach listeners later through the shared event set. A
 * placement asks its service for content, remembers whether any was found, and hands itself back
 * to be shown on a card; closing the card queues the dismissal and then the earnings.
 */
#include "platform/services/offerwall_service.h"

#include <utility>

#include "engine/world/resettable_static.h"
#include "platform/installed_service.h"
#include "platform/services/stand_in_ad_card.h"

namespace platform {
namespace {

using Installed = InstalledService<OfferwallService, StandInOfferwallService>;

}  // namespace

// Callers may hold a placement longer than the service that made it, so it keeps a plain pointer
// that the service's destructor clears; after that, requests and shows return at once.
class StandInOfferwallService::Placement final : public OfferwallPlacement,
                                                 public std::enable_shared_from_this<Placement> {
 public:
  Placement(StandInOfferwallService& service, std::string name) : service(&service), name(std::move(name)) {}

  void RequestContent() override {
    if (!service) return;
    service->calls.Record("requestContent", {name});
    if (service->requestAnswer == OfferwallAnswer::Never) return;
    // The queued replies share ownership, so the placement is still alive when they fire even if
    // the caller has let go of it.
    auto self = shared_from_this();
    if (service->requestAnswer == OfferwallAnswer::Fail) {
      // A failure leaves the availability flag as it was, so content found by an earlier request
      // can still be shown.
      service->replies.QueueCall([self] { OfferwallService::Events().requestFailed.Fire(*self, "no fill"); });
      return;
    }
    // Read now, so changing hasContent before the reply fires does not alter this request's
    // outcome.
    const bool content = service->hasContent;
    service->replies.QueueCall([self, content] {
      self->available = content;
      OfferwallService::Events().requestSucceeded.Fire(*self);
    });
    // The extra delay of 1 puts contentReady a frame behind requestSucceeded. With no content, the
    // request still succeeds but contentReady is not raised.
    if (content) service->replies.QueueCall([self] { OfferwallService::Events().contentReady.Fire(*self); }, 1);
  }
  bool IsContentAvailable() const override { return available; }
  void ShowContent() override {
    if (!service) return;
    service->calls.Record("showContent", {name});
    // The attempt is logged even when there is nothing to show.
    if (!available) return;
    service->Show(shared_from_this());
  }
  const std::string& GetName() const override { return name; }
  // The service went (a reset): the placement is left answering nothing.
  void Orphan() { service = nullptr; }

 private:
  StandInOfferwallService* service;
  std::string name;
  bool available = false;
};

OfferwallEvents& OfferwallService::Events() {
  std::unique_ptr<OfferwallEvents>& events = engine::ResettableStatic<OfferwallService, std::unique_ptr<OfferwallEvents>>();
  // Made on first use, and again on the first use after a reset has emptied the slot.
  if (!events) events = std::make_unique<OfferwallEvents>();
  return *events;
}

OfferwallService& OfferwallService::Current() { return Installed::Current(); }

void OfferwallService::Install(std::unique_ptr<OfferwallService> service) { Installed::Install(std::move(service)); }

StandInOfferwallService& StandInOfferwallService::Install() { return Installed::InstallNew(); }

StandInOfferwallService* StandInOfferwallService::Installed() {
  return dynamic_cast<StandInOfferwallService*>(&OfferwallService::Current());
}

StandInOfferwallService::StandInOfferwallService() = default;

StandInOfferwallService::~StandInOfferwallService() {
  // The cast relies on the list holding only placements made by GetPlacement.
  for (const auto& placement : placements) static_cast<Placement&>(*placement).Orphan();
  if (StandInAdCard* open = card.Get()) open->Remove();
}

bool StandInOfferwallService::IsConnected() {
  calls.Record("isConnected");
  return connected;
}

void StandInOfferwallService::Connect() {
  calls.Record("connect");
  switch (connectAnswer) {
    case OfferwallAnswer::Never:
      return;
    case OfferwallAnswer::Fail:
      replies.QueueCall([] { OfferwallService::Events().connectFailed.Fire(); });
      return;
    case OfferwallAnswer::Succeed:
      replies.QueueCall([this] {
        // The flag changes together with the event, so IsConnected still answers false between
        // Connect and its reply.
        connected = true;
        OfferwallService::Events().connectSucceeded.Fire();
      });
      return;
  }
}

std::shared_ptr<OfferwallPlacement> StandInOfferwallService::GetPlacement(const std::string& name) {
  calls.Record("getPlacement", {name});
  auto placement = std::make_shared<Placement>(*this, name);
  placements.push_back(placement);
  return placement;
}

void StandInOfferwallService::ShowDefaultEarnedCurrencyAlert() { calls.Record("showDefaultEarnedCurrencyAlert"); }

void StandInOfferwallService::Completed(const OfferwallActionRequest& request) {
  calls.Record("completed", {request.requestId});
}

bool StandInOfferwallService::ShowingContent() const { return shown != nullptr; }

void StandInOfferwallService::Show(const std::shared_ptr<Placement>& placement) {
  // The service ignores a show of what is on screen already.
  if (shown == placement) return;
  if (StandInAdCard* open = card.Get()) open->Remove();
  shown = placement;
  replies.QueueCall([placement] { OfferwallService::Events().contentShown.Fire(*placement); });
  card = StandInAdCard::Open(
      [] {
        if (StandInOfferwallService* service = StandInOfferwallService::Installed()) service->CloseShownContent();
      },
      kCardText);
}

void StandInOfferwallService::CloseShownContent() {
  if (!shown) return;
  // Cleared before the card is removed, so a second close finds nothing shown and cannot queue the
  // dismissal or the earnings twice.
  std::shared_ptr<Placement> closed = std::exchange(shown, nullptr);
  if (StandInAdCard* open = card.Get()) open->Remove();
  card.Reset();
  replies.QueueCall([closed] { OfferwallService::Events().contentDismissed.Fire(*closed); });
  // Queued behind the dismissal: entries of gold "50" and gem "2" give two earnedCurrency events.
  // The list is not emptied, so the next close pays the same again.
  for (const auto& [currency, amount] : earnedOnClose)
    Raise(&OfferwallEvents::earnedCurrency, currency, amount);
}

}  // namespace platform
