#pragma once
// SDL's touch-finger event carries the finger's identity in a field of its
// own naming; these two reach it by position, so the rest of the window
// module speaks of finger numbers only. A change to SDL's event layout fails
// to compile here rather than reading the wrong field.

#include <SDL.h>

namespace engine::sdl {

inline SDL_FingerID FingerNumber(const SDL_TouchFingerEvent& finger) {
  [[maybe_unused]] const auto& [type, timestamp, touch, number, x, y, dx, dy, pressure, window] = finger;
  return number;
}

inline void SetFingerNumber(SDL_TouchFingerEvent& finger, SDL_FingerID value) {
  [[maybe_unused]] auto& [type, timestamp, touch, number, x, y, dx, dy, pressure, window] = finger;
  number = value;
}

}  // namespace engine::sdl
