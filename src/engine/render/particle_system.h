#pragma once
// Particle systems as state: the settings the game changes and a particle
// count that follows them frame by frame, deterministically.
//
// Each frame (after LateUpdate) a system that is not paused advances by the
// frame time (scaled, or unscaled when settings().unscaledTime) times
// simulationSpeed: live particles age and those past their lifetime go; then,
// while emitting and past the start delay, ratePerSecond × dt particles are
// added (fractions carry over to the next frame), each living startLifetime
// as it was at its birth, up to maxParticles. A system that does not loop
// stops emitting after `duration`; it stays playing until its last particle
// dies. Particles added by Emit age the same way whether the system plays or
// not.

#include <vector>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/render/renderer.h"
#include "engine/math/vector3.h"

namespace engine {

enum class ParticleStop { ClearParticles = 0, KeepParticles = 1 };

class ParticleSystem : public Behaviour {
 public:
  struct Settings {
    float duration = 5;
    bool loop = true;
    // Plays whenever the system is enabled on an active object.
    bool playOnAwake = true;
    float startDelay = 0;
    Color startColor = Color::White();
    float startSize = 1;
    float startSpeed = 5;
    float startLifetime = 5;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool unscaledTime = false;
  };
  struct Emission {
    bool enabled = true;
    float ratePerSecond = 10;
  };
  struct LifetimeVelocity {
    bool enabled = false;
    float x = 0;
    float y = 0;
    float z = 0;
  };
  struct SheetAnimation {
    bool enabled = false;
    int columns = 1;
    int rows = 1;
    int cycleCount = 1;
  };

  Settings& settings() { return mainSettings; }
  const Settings& settings() const { return mainSettings; }
  Emission& emission() { return emissionSettings; }
  const Emission& emission() const { return emissionSettings; }
  LifetimeVelocity& lifetimeVelocity() { return velocitySettings; }
  SheetAnimation& sheetAnimation() { return sheetSettings; }

  // withChildren also reaches the systems on active child objects.
  // Play starts from the beginning unless already emitting; on a paused
  // system it resumes.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStop mode = ParticleStop::KeepParticles);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds count particles at once (count below 1 does nothing).
  void Emit(int count);

  bool isPlaying() const { return playing && !paused; }
  bool isEmitting() const { return emitting && !paused; }
  bool isPaused() const { return paused; }
  bool isStopped() const { return !playing && !paused; }
  int particleCount() const { return static_cast<int>(particles.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime; }

  // For tests: particles added since creation, and how often Play started it.
  int totalEmitted() const { return emittedTotal; }
  int playCount() const { return plays; }

  // One frame of simulation; the frame loop calls it.
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    float age;
    float lifetime;
  };
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleStop mode);
  void Spawn(int count);

  Settings mainSettings;
  Emission emissionSettings;
  LifetimeVelocity velocitySettings;
  SheetAnimation sheetSettings;
  std::vector<Particle> particles;
  bool playing = false;
  bool emitting = false;
  bool paused = false;
  float cycleTime = 0;
  float delayLeft = 0;
  float emissionCarry = 0;
  int emittedTotal = 0;
  int plays = 0;
};

// How a particle system's particles are drawn (stretched along their
// velocity for dust and sparks).
class ParticleRenderer : public Renderer {
 public:
  float lengthScale() const { return length; }
  void SetLengthScale(float value) { length = value; }
  float velocityScale() const { return velocity; }
  void SetVelocityScale(float value) { velocity = value; }
  Vector3 pivot() const { return pivotOffset; }
  void SetPivot(Vector3 value) { pivotOffset = value; }

 private:
  float length = 2;
  float velocity = 0;
  Vector3 pivotOffset;
};

}  // namespace engine
