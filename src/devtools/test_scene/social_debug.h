#pragma once
// The developer's shortcut to the key promotion: a key from a made-up friend.

#include <string>

class SocialDebug {
 public:
  // A sender id drawn from 1000000 up to 3999999 joins the received keys,
  // which are then stored (and announced); the id drawn.
  static std::string AddKeyDebug();
};
