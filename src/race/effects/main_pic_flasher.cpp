/*
 * Drives each light from a timed list of on and off switches. The garage, neon and window routines
 * draw random times, hand them to Sequence as a child routine and wait for it to end before
 * drawing again, so two rounds of one loop never overlap on a light.
 */
#include "race/effects/main_pic_flasher.h"

#include <algorithm>

#include "engine/world/random.h"

namespace {

void SetLit(const engine::Ref<engine::GameObject>& light, bool on) {
  if (engine::GameObject* live = light.Get()) live->SetActive(on);
}

}  // namespace

engine::Routine MainPicFlasher::Sequence(engine::Ref<engine::GameObject> light, std::vector<Switch> switches,
                                         float length) {
  // The garage light's two blinks are drawn independently and may come in either order. Blinks at
  // 6 and 2 run as off 2, on 2.2, off 6, on 6.2.
  std::stable_sort(switches.begin(), switches.end(), [](const Switch& a, const Switch& b) { return a.at < b.at; });
  float clock = 0;
  for (const Switch& s : switches) {
    // Switch times count from the start of the sequence, so only the gap since the previous switch
    // is waited: 2, 0.2, 3.8 and 0.2 s in that example.
    co_await engine::WaitSeconds(s.at - clock);
    clock = s.at;
    SetLit(light, s.on);
  }
  if (length > clock) co_await engine::WaitSeconds(length - clock);
}

engine::Routine MainPicFlasher::GarageLight() {
  while (true) {
    const int n = engine::Random::Range(10, 20);
    // Stopping half a second short of the spell leaves room for the 0.2 s blink to end inside it.
    const float p = engine::Random::Range(0.0f, static_cast<float>(n) - 0.5f);
    const float q = engine::Random::Range(0.0f, static_cast<float>(n) - 0.5f);
    const engine::RoutineHandle run = StartRoutine(
        Sequence(garageLight, {{p, false}, {p + 0.2f, true}, {q, false}, {q + 0.2f, true}}, static_cast<float>(n)));
    co_await run;
  }
}

engine::Routine MainPicFlasher::NeonLights() {
  // Each sign gets a routine of its own, so their random waits drift apart.
  for (size_t i = 0; i < neonLights.size(); ++i) StartRoutine(NeonLight(i));
  co_return;
}

engine::Routine MainPicFlasher::NeonLight(size_t index) {
  while (true) {
    const float p = engine::Random::Range(0.0f, 19.0f);
    const engine::RoutineHandle run = StartRoutine(Sequence(
        neonLights[index],
        {{p, false}, {p + 0.2f, true}, {p + 0.3f, false}, {p + 0.5f, true}, {p + 0.7f, false}, {p + 0.9f, true}},
        p + 0.9f));
    co_await run;
    co_await engine::WaitSeconds(static_cast<float>(engine::Random::Range(3, 10)));
  }
}

engine::Routine MainPicFlasher::WindowLight() {
  while (true) {
    // With 30 and 28 the window stays lit for 30 s, is dark for 28 and comes on again at 58, where
    // the next round starts.
    const int a = engine::Random::Range(25, 35);
    const int b = engine::Random::Range(25, 35);
    const engine::RoutineHandle run = StartRoutine(Sequence(
        windowLight, {{static_cast<float>(a), false}, {static_cast<float>(a + b), true}}, static_cast<float>(a + b)));
    co_await run;
  }
}
