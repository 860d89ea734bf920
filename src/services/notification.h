#pragma once
// One local notification as the game hands it to the notification library.

#include <cstdint>
#include <string>

struct Notification {
  // The number of the notification's kind.
  int32_t id = 0;
  // The platform's text id.
  std::string idString;
  // Local date-time ticks at which it shows.
  int64_t timeToFire = 0;
  // 0: once.
  int64_t millisToRepeat = 0;
  std::string status;
  std::string title;
  // Empty: none.
  std::string content;
  bool vibrate = false;
  // Empty: the default sound.
  std::string customSoundId;
  bool disableSound = false;
};
