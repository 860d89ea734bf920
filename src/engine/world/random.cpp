#include "engine/world/random.h"

#include <chrono>

#include "engine/world/lifecycle.h"

namespace engine {
namespace {

// xoshiro128**: small, fast and good enough for games.
uint32_t state[4];
bool seeded = false;

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>(z ^ (z >> 31));
}

// A reset forgets the state, as a new process starts unseeded; registered on
// first use, since a source never drawn from has nothing to forget.
void EnsureResetHandler() {
  static const bool registered = [] {
    Lifecycle::AddResetHandler([] {
      for (auto& s : state) s = 0;
      seeded = false;
    });
    return true;
  }();
  (void)registered;
}

void EnsureSeeded() {
  if (seeded) return;
  Random::Seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

}  // namespace

void Random::Seed(uint32_t seed) {
  EnsureResetHandler();
  uint64_t x = seed;
  for (auto& s : state) s = SplitMix(x);
  seeded = true;
}

uint32_t Random::NextUInt() {
  EnsureSeeded();
  const uint32_t result = Rotl(state[1] * 5, 7) * 9;
  const uint32_t t = state[1] << 9;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 11);
  return result;
}

float Random::Fraction() {
  // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float min, float max) { return min + Fraction() * (max - min); }

}  // namespace engine
