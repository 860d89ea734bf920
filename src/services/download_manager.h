#pragma once
// One text fetched over https for a library that only wants the text or the
// reason it failed: a component on its own object ("DownloadManagerInstance",
// kept through scene loads) that waits for the request, gives it 5 s of real
// time, calls exactly one of the two callbacks on a later frame, and goes.
// Without a network it fails at once with "No internet" and sends nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace platform {
struct ImageRequest;
}

class DownloadManager : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "DownloadManagerInstance";
  static constexpr float kTimeoutSeconds = 5.0f;
  static constexpr const char* kNoInternet = "No internet";
  static constexpr const char* kTimedOut = "Timed out";

  using TextCallback = std::function<void(const std::string& text)>;

  // An address that is not https fails as the https rule says, on a later frame.
  static void GetText(const std::string& address, TextCallback onSuccess, TextCallback onError);

 private:
  engine::Routine Download(std::shared_ptr<platform::ImageRequest> request, TextCallback onSuccess,
                           TextCallback onError);
};
