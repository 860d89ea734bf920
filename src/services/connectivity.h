#pragma once
// Whether the device has a network connection now, as the device reports it.

#include "platform/device_facts.h"

class Connectivity {
 public:
  static bool IsInternetConnected() {
    return platform::DeviceFacts::Current().InternetAccess() != platform::NetworkAccess::None;
  }
};
