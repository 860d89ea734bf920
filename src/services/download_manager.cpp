#include "services/download_manager.h"

#include <utility>

#include "core/device/device.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "platform/network/https_address.h"

void DownloadManager::GetText(const std::string& address, TextCallback onSuccess, TextCallback onError) {
  if (!Device::IsConnected()) {
    if (onError) onError(kNoInternet);
    return;
  }
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  if (!object) {
    if (onError) onError("the game has quit");
    return;
  }
  engine::DontDestroyOnLoad(object);
  DownloadManager* manager = object->AddComponent<DownloadManager>();
  manager->StartRoutine(manager->Download(platform::GetHttps(address), std::move(onSuccess), std::move(onError)));
}

engine::Routine DownloadManager::Download(std::shared_ptr<platform::ImageRequest> request, TextCallback onSuccess,
                                          TextCallback onError) {
  co_await engine::NextFrame();
  // Counted after each wait, so an answer that lands past the limit is never read.
  double timeLeft = kTimeoutSeconds;
  double noted = engine::Time::unscaledTime();
  while (timeLeft >= 0 && !request->isDone) {
    co_await engine::WaitSecondsRealtime(0.1f);
    const double now = engine::Time::unscaledTime();
    timeLeft -= now - noted;
    noted = now;
  }
  // The request and this object go before the callback runs, so a callback
  // that starts another download finds a clean slate.
  std::string error = timeLeft < 0 ? std::string(kTimedOut) : request->error;
  const std::string text = error.empty() ? request->Text() : std::string();
  request->Release();
  engine::Destroy(&gameObject());
  if (error.empty()) {
    if (onSuccess) onSuccess(text);
  } else if (onError) {
    onError(error);
  }
}
