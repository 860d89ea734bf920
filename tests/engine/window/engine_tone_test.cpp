/*
 * Measures the synthesised engine sound by its samples: pitch by comparing the strength of single
 * frequencies, loudness by the root mean square. An EngineTone keeps its voices from one Render
 * call to the next, so most tests first render a stretch they throw away and then measure the
 * settled sound. The last test checks how playing audio events are turned into the voices that the
 * tone takes.
 */
#include "engine/window/engine_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_middleware.h"
#include "engine/window/sound_output.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr int kRate = 8000;

std::vector<float> Render(EngineTone& tone, const std::vector<EngineTone::Voice>& voices, int count) {
  std::vector<float> out(static_cast<size_t>(count));
  tone.Render(voices, out.data(), count);
  return out;
}

// Strength of one frequency in the samples (Goertzel).
float Power(const std::vector<float>& samples, float frequency) {
  // The factor is 2 cos(2π f / rate). At 2000 Hz, a quarter of the rate, the angle is π/2 and the
  // factor about 0.
  const float k = 2 * std::cos(6.2831853f * frequency / kRate);
  float s1 = 0, s2 = 0;
  for (float x : samples) {
    const float s = x + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // Dividing by the squared sample count makes results independent of length: a sine of amplitude
  // A with whole cycles gives about A² / 4.
  return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<float>(samples.size() * samples.size());
}

float Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float x : samples) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Only the address matters: it is the voice's id, and passing the same one again continues the
// same voice.
const int kCar = 0;

TEST(EngineToneTest, SilentWithoutVoices) {
  EngineTone tone(kRate);
  const std::vector<float> out = Render(tone, {}, 1000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
  EXPECT_EQ(tone.voiceCount(), 0);
}

TEST(EngineToneTest, ThePitchFollowsTheEngineSpeed) {
  for (float rpm : {1500.0f, 3000.0f, 6000.0f}) {
    SCOPED_TRACE(rpm);
    EngineTone tone(kRate);
    Render(tone, {{&kCar, rpm, 0.5f, 1}}, kRate / 10);  // past the glide
    const std::vector<float> out = Render(tone, {{&kCar, rpm, 0.5f, 1}}, kRate);
    const float firing = EngineTone::FiringFrequency(rpm);
    // Both neighbours, a quarter above and a fifth below, must have less than a tenth of the
    // power, so a tone that ignored rpm would fail.
    EXPECT_GT(Power(out, firing), 10 * Power(out, firing * 1.25f));
    EXPECT_GT(Power(out, firing), 10 * Power(out, firing * 0.8f));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x >= -1 && x <= 1; }));
  }
}

TEST(EngineToneTest, LoadAndVolumeSetTheLoudness) {
  auto loudness = [](float load, float volume) {
    // A new tone for each measurement, so no voice is carried over from the one before.
    EngineTone tone(kRate);
    Render(tone, {{&kCar, 3000, load, volume}}, kRate / 10);
    return Rms(Render(tone, {{&kCar, 3000, load, volume}}, kRate / 2));
  };
  EXPECT_GT(loudness(1, 1), 1.5f * loudness(0, 1));
  EXPECT_NEAR(loudness(1, 0.5f), 0.5f * loudness(1, 1), 0.01f);
  EXPECT_EQ(loudness(1, 0), 0);
  // Events take volumes above 1, up to twice their level, and no further.
  EXPECT_NEAR(loudness(1, 2), 2 * loudness(1, 1), 0.01f);
  // Exact equality works because both volumes end up at the same limit and render the same
  // samples.
  EXPECT_EQ(loudness(1, 3), loudness(1, 2));
}

TEST(EngineToneTest, AVoiceStartsAndEndsWithoutAClick) {
  EngineTone tone(kRate);
  const std::vector<float> start = Render(tone, {{&kCar, 4000, 1, 1}}, kRate / 2);
  EXPECT_LT(std::fabs(start[0]), 0.01f);
  // Leaving the voice out of the list starts its fade; half a second must be enough for it to be
  // dropped.
  Render(tone, {}, kRate / 2);
  EXPECT_EQ(tone.voiceCount(), 0) << "faded out and dropped";
}

class SoundOutputTest : public EngineTest {};

TEST_F(SoundOutputTest, PlayingEventsAreTheVoices) {
  auto engineSound = AudioMiddleware::CreateInstance("V8");
  auto stopped = AudioMiddleware::CreateInstance("V8");
  auto released = AudioMiddleware::CreateInstance("V8");
  engineSound->Start();
  engineSound->SetParameter("rpm", 3500);
  engineSound->SetParameter("load", 0.75f);
  engineSound->SetVolume(0.8f);
  released->Start();
  released->Release();
  AudioListener::SetVolume(0.5f);

  const std::vector<EngineTone::Voice> voices = SoundOutput::Voices();
  // One instance was never started and one was released after starting, so a single voice is left.
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].id, engineSound.get());
  EXPECT_EQ(voices[0].rpm, 3500);
  EXPECT_EQ(voices[0].load, 0.75f);
  // The instance's volume times the listener's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(voices[0].volume, 0.4f);

  AudioListener::SetPause(true);
  EXPECT_TRUE(SoundOutput::Voices().empty());
}

}  // namespace
