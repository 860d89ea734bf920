/*
 * Keeps one process-wide set of values for ambient light, fog and the skybox, reached through
 * static getters and setters. They all sit in a single state struct whose member initialisers are
 * the defaults, so a reset is one assignment of a fresh struct. Setters store what they get
 * without clamping or comparing, for example fog start against fog end.
 */
#pragma once
// Scene-wide look: ambient light, fog and the skybox. Process-wide, back to
// the defaults at a reset.

#include <memory>

#include "engine/math/color.h"
#include "engine/assets/material.h"

namespace engine {

enum class FogFalloff { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

namespace detail {
// Stands outside RenderSettings because the inline static member there needs these initialisers
// before that class is complete. A new field needs its default here and no extra line in ResetAll.
struct RenderSettingsState {
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  float ambientIntensity = 1;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogFalloff fogFalloff = FogFalloff::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStart = 0;
  float fogEnd = 300;
  std::shared_ptr<Material> skybox;
};
}  // namespace detail

class RenderSettings {
 public:
  static Color ambientLight() { return state.ambientLight; }
  static void SetAmbientLight(Color value) { state.ambientLight = value; }
  static float ambientIntensity() { return state.ambientIntensity; }
  static void SetAmbientIntensity(float value) { state.ambientIntensity = value; }
  static bool fog() { return state.fog; }
  static void SetFog(bool value) { state.fog = value; }
  static Color fogColor() { return state.fogColor; }
  static void SetFogColor(Color value) { state.fogColor = value; }
  static FogFalloff fogFalloff() { return state.fogFalloff; }
  static void SetFogFalloff(FogFalloff value) { state.fogFalloff = value; }
  static float fogDensity() { return state.fogDensity; }
  static void SetFogDensity(float value) { state.fogDensity = value; }
  static float fogStartDistance() { return state.fogStart; }
  static void SetFogStartDistance(float value) { state.fogStart = value; }
  static float fogEndDistance() { return state.fogEnd; }
  static void SetFogEndDistance(float value) { state.fogEnd = value; }
  static std::shared_ptr<Material> skybox() { return state.skybox; }
  static void SetSkybox(std::shared_ptr<Material> value) { state.skybox = std::move(value); }

  // Also lets go of the skybox material, which is destroyed if nothing else holds it.
  static void ResetAll() { state = State{}; }

 private:
  using State = detail::RenderSettingsState;
  static inline State state;
};

}  // namespace engine
