#pragma once

// What a friend request does and what it carries; on their own so that the
// feed reader (and its fuzz target) need nothing else of the social manager.

#include <cstdint>

enum class SocialRequestKind : int32_t { Send = 0, AskFor = 1 };
enum class SocialGiftKind : int32_t { Fuel = 0, PowerBoost = 1, RewardKeyCode = 2 };
