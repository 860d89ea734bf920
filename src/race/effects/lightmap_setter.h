#pragma once
// Keeps baked lighting on objects spawned from templates: a renderer's
// lightmap slot and atlas placement are stored with the object and applied
// again whenever it is enabled. LightmappedTemplate refreshes every setter of
// a template at once (an authoring-time action; nothing calls it at run time).

#include <cstdint>
#include <vector>

#include "engine/math/vector4.h"
#include "engine/render/renderer.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

struct ObjectLightMapData {
  int32_t lightmapIndex = -1;
  // (scale x, scale y, offset x, offset y) in the lightmap atlas.
  engine::Vector4 lightmapScaleOffset{1, 1, 0, 0};

  // The renderer's current settings.
  static ObjectLightMapData From(const engine::Renderer& renderer);
  void ApplyTo(engine::Renderer& renderer) const;
};

enum class LightmapSource { Own = 0, Other = 1 };

class LightmapSetter : public engine::Behaviour {
 public:
  // With Other: copies the template renderer's current settings and applies
  // them (nothing without a template). With Own: applies the captured defaults.
  void RefreshObject();
  // As RefreshObject, except that with Own a missing renderer is not looked up.
  void UpdateSettings();
  // Switches the source, then copies and applies as that source says.
  void UpdateSettings(LightmapSource source);
  // The authoring reset: takes the object's renderer, switches to Other,
  // captures the renderer's settings as the defaults and applies lightmapSettings.
  void Reset();

  LightmapSource lightmapSource = LightmapSource::Own;
  engine::Ref<engine::Renderer> thisRenderer;
  engine::Ref<engine::Renderer> templateRenderer;
  ObjectLightMapData lightmapSettings;
  ObjectLightMapData defaultLightmapSettings;

 protected:
  void OnEnable() override;

 private:
  engine::Renderer* OwnRenderer();
  void Apply(const ObjectLightMapData& settings);
};

class LightmappedTemplate : public engine::Behaviour {
 public:
  void AddLightmapObject(LightmapSetter& setter) { lmObjects.emplace_back(&setter); }
  void Clear() { lmObjects.clear(); }
  // RefreshObject on every setter still alive, in list order.
  void Refresh();
  // The authoring reset refreshes them all.
  void Reset() { Refresh(); }

  std::vector<engine::Ref<LightmapSetter>> lmObjects;
};
