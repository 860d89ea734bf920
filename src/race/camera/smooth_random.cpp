/*
 * Samples one shared noise generator along scaled game time, on a separate line of the noise for
 * each axis.
 */
#include "race/camera/smooth_random.h"

#include <memory>

#include "engine/world/lifecycle.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "race/camera/fractal_noise.h"

namespace {

FractalNoise& Generator() {
  static std::unique_ptr<FractalNoise> generator;
  // Registered once; a reset only drops the generator, and the next call builds one with a new
  // seed.
  static const bool resetRegistered = (engine::Lifecycle::AddResetHandler([] { generator.reset(); }), true);
  (void)resetRegistered;
  if (!generator) generator = std::make_unique<FractalNoise>(1.27f, 2.04f, 8.36f, 0.0f, engine::Random::NextUInt());
  return *generator;
}

}  // namespace

engine::Vector3 SmoothRandom::GetVector3(float speed) {
  // speed scales the absolute time, so changing it mid-run makes a jump: at 100 s, going from 1 to
  // 2 moves x from 1 to 2.
  const float x = static_cast<float>(engine::Time::time()) * 0.01f * speed;
  FractalNoise& noise = Generator();
  return {noise.HybridMultifractal(x, 15.73f), noise.HybridMultifractal(x, 63.94f),
          noise.HybridMultifractal(x, 0.2f)};
}
