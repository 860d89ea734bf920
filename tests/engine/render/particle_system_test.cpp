/*
 * Checks a particle system's births, deaths and playing state by stepping the engine in frames of
 * 0.25 s and comparing counts worked out by hand. MakeSystem builds a system that waits for Play
 * or Emit, and each test then moves time on through Engine::Run or Engine::Step. The last test
 * turns to engine-wide lighting, rendering and audio settings, which Engine::Reset must put back.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/world/game_object.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/render_settings.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// 4 particles a second, each living 1 s, in frames of 0.25 s: one is born
// per frame and the oldest dies when it reaches 1 s.
class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem* MakeSystem(bool loop, const char* name = "Dust") {
    ParticleSystem* system = nullptr;
    {
      // A system left at its defaults is expected to be playing once such a scope has closed, as
      // PlayOnAwakeStartsWithTheObject checks, so playOnAwake has to be turned off inside it.
      BuildScope scope;
      system = GameObject::Create(name)->AddComponent<ParticleSystem>();
      system->settings().playOnAwake = false;
      system->settings().loop = loop;
      system->settings().duration = 1;
      system->settings().startLifetime = 1;
      system->emission().ratePerSecond = 4;
    }
    return system;
  }
};

TEST_F(ParticleSystemTest, LoopingSystemEmitsAtItsRateAndParticlesDie) {
  ParticleSystem* system = MakeSystem(true);
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  Engine::Run(3, 0.25f);
  EXPECT_EQ(system->particleCount(), 3);
  // Eight births by now: the particles of frames 1 to 4 have reached 1 s and gone, those of frames
  // 5 to 8 remain. totalEmitted still counts the dead ones.
  Engine::Run(5, 0.25f);
  EXPECT_EQ(system->particleCount(), 4);  // births and deaths balance
  EXPECT_EQ(system->totalEmitted(), 8);
  EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleSystemTest, OneShotSystemStopsEmittingAfterItsDurationThenStopsPlaying) {
  ParticleSystem* system = MakeSystem(false);
  system->Play();
  Engine::Run(4, 0.25f);
  EXPECT_EQ(system->particleCount(), 4);
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->isPlaying());
  // The last particle, born in frame 4, dies in frame 8, so the system still counts as playing
  // through frame 7.
  Engine::Run(3, 0.25f);
  EXPECT_TRUE(system->isPlaying());
  Engine::Step(0.25f);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsParticlesAndReachesChildren) {
  ParticleSystem* parent = MakeSystem(true, "Burst");
  ParticleSystem* child = MakeSystem(true, "Sparks");
  child->transform().SetParent(&parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  Engine::Run(2, 0.25f);

  // A plain Stop ends emission in the child too but leaves living particles alone.
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  EXPECT_EQ(parent->particleCount(), 2);
  EXPECT_TRUE(parent->isPlaying());  // until its particles are gone

  parent->Stop(true, ParticleStop::ClearParticles);
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, EmitAddsAtOnceAndStoppedTimeHoldsEverything) {
  ParticleSystem* system = MakeSystem(true);
  system->Emit(20);
  EXPECT_EQ(system->particleCount(), 20);
  EXPECT_FALSE(system->isPlaying());
  // Ten frames would be 2.5 s, well past the 1 s lifetime, yet at a time scale of 0 no particle
  // ages.
  Time::SetTimeScale(0);
  Engine::Run(10, 0.25f);
  EXPECT_EQ(system->particleCount(), 20);
  Time::SetTimeScale(1);
  // Four frames make up the full lifetime; the particles age and die although the system was never
  // played.
  Engine::Run(4, 0.25f);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObject) {
  ParticleSystem* system = nullptr;
  {
    BuildScope scope;
    system = GameObject::Create("Flame")->AddComponent<ParticleSystem>();
  }
  EXPECT_TRUE(system->isPlaying());
  system->gameObject().SetActive(false);
  EXPECT_FALSE(system->isPlaying());
}

class PresentationResetTest : public EngineTest {};

TEST_F(PresentationResetTest, StaticsReturnToAFreshProcess) {
  // Every value set here differs from the one expected after the reset, so a setting left behind
  // would show.
  LightmapSettings::SetLightmaps({LightmapData{}});
  LightmapSettings::SetLightmapKind(LightmapKind::WithDirection);
  RenderSettings::SetFog(true);
  RenderSettings::SetSkybox(std::make_shared<Material>("Sky"));
  AudioListener::SetVolume(0.3f);
  AudioListener::SetPause(true);
  Engine::Reset();
  EXPECT_TRUE(LightmapSettings::lightmaps().empty());
  EXPECT_EQ(LightmapSettings::lightmapKind(), LightmapKind::ColorOnly);
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
