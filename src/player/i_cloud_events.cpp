/*
 * Turns text messages into typed events that other code subscribes to through static accessors.
 * The events sit in one shared object created on first use, so subscribers and passers meet there
 * without needing a receiver instance. DistributedPrefs listens to the changed keys and the
 * permission answer.
 */
#include "player/i_cloud_events.h"

#include <memory>

#include "engine/world/resettable_static.h"

namespace {

struct Events {
  engine::Event<iCloudEvents::NSUbiquitousKeyValueStoreChangeReason> storageChangedExternally;
  engine::Event<const std::string&> changedKeys;
  engine::Event<bool> useICloud;
};

Events& TheEvents() {
  std::unique_ptr<Events>& events = engine::ResettableStatic<iCloudEvents, std::unique_ptr<Events>>();
  if (!events) events = std::make_unique<Events>();
  return *events;
}

}  // namespace

engine::Event<iCloudEvents::NSUbiquitousKeyValueStoreChangeReason>& iCloudEvents::storageChangedExternallyEvent() {
  return TheEvents().storageChangedExternally;
}

engine::Event<const std::string&>& iCloudEvents::changedKeysEvent() { return TheEvents().changedKeys; }

engine::Event<bool>& iCloudEvents::useICloudResponse() { return TheEvents().useICloud; }

iCloudEvents::NSUbiquitousKeyValueStoreChangeReason iCloudEvents::ReasonOf(std::string_view message) {
  using Reason = NSUbiquitousKeyValueStoreChangeReason;
  // The match is exact, capitals included: "ServerChange" comes out as Unknown.
  if (message == "serverchange") return Reason::NSUbiquitousKeyValueStoreServerChange;
  if (message == "initialsync") return Reason::NSUbiquitousKeyValueStoreInitialSyncChange;
  if (message == "quotaviolation") return Reason::NSUbiquitousKeyValueStoreQuotaViolationChange;
  if (message == "accountchange") return Reason::NSUbiquitousKeyValueStoreAccountChange;
  return Reason::Unknown;
}

void iCloudEvents::StorageChangedExternallyEventPasser(const std::string& message) {
  if (storageChangedExternallyEvent().HasSubscribers()) storageChangedExternallyEvent().Fire(ReasonOf(message));
}

// The text is passed on unread; DistributedPrefs::SaveConflictDetected judges whether it carries a
// save.
void iCloudEvents::ChangedKeysEventPasser(const std::string& message) {
  if (changedKeysEvent().HasSubscribers()) changedKeysEvent().Fire(message);
}

void iCloudEvents::UseICloudResponse(const std::string& message) {
  // Anything but exactly "1" counts as a refusal, so "true" and an empty text both fire false.
  if (useICloudResponse().HasSubscribers()) useICloudResponse().Fire(message == "1");
}
