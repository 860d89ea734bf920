#pragma once
// The receiver of the other mobile platform's cloud-store plug-in messages;
// each message carries one text and is turned into one of the static events,
// raised only when it has subscribers. On this platform no plug-in sends
// anything, and nothing creates the receiver.

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"

class iCloudEvents : public engine::Behaviour {
  CALLABLE_METHODS(iCloudEvents, engine::Behaviour, StorageChangedExternallyEventPasser, ChangedKeysEventPasser,
                   UseICloudResponse)

 public:
  static constexpr std::string_view typeName = "iCloudEvents";

  enum class NSUbiquitousKeyValueStoreChangeReason : int {
    NSUbiquitousKeyValueStoreServerChange = 0,
    NSUbiquitousKeyValueStoreInitialSyncChange = 1,
    NSUbiquitousKeyValueStoreQuotaViolationChange = 2,
    NSUbiquitousKeyValueStoreAccountChange = 3,
    Unknown = 4,
  };

  static engine::Event<NSUbiquitousKeyValueStoreChangeReason>& storageChangedExternallyEvent();
  static engine::Event<const std::string&>& changedKeysEvent();
  static engine::Event<bool>& useICloudResponse();

  // "serverchange", "initialsync", "quotaviolation", "accountchange"; any
  // other text is Unknown.
  static NSUbiquitousKeyValueStoreChangeReason ReasonOf(std::string_view message);

  void StorageChangedExternallyEventPasser(const std::string& message);
  void ChangedKeysEventPasser(const std::string& message);
  // True when the message is "1".
  void UseICloudResponse(const std::string& message);
};
