/*
 * Copies lightmap index and atlas placement between renderers and stored settings. Enabling
 * applies lightmapSettings whatever the source is, while the refresh and update calls pick either
 * the template renderer or the captured defaults. Apply does nothing until thisRenderer is set,
 * which OwnRenderer and Reset do.
 */
#include "race/effects/lightmap_setter.h"

// The component look-ups are templates defined with the object.
#include "engine/world/game_object.h"

ObjectLightMapData ObjectLightMapData::From(const engine::Renderer& renderer) {
  return {renderer.lightmapIndex(), renderer.lightmapScaleOffset()};
}

void ObjectLightMapData::ApplyTo(engine::Renderer& renderer) const {
  renderer.SetLightmapIndex(lightmapIndex);
  renderer.SetLightmapScaleOffset(lightmapScaleOffset);
}

engine::Renderer* LightmapSetter::OwnRenderer() {
  // Looked up only while the reference is empty, so a renderer assigned beforehand is kept.
  if (!thisRenderer) thisRenderer = GetComponent<engine::Renderer>();
  return thisRenderer.Get();
}

void LightmapSetter::Apply(const ObjectLightMapData& settings) {
  if (engine::Renderer* renderer = thisRenderer.Get()) settings.ApplyTo(*renderer);
}

void LightmapSetter::OnEnable() {
  OwnRenderer();
  Apply(lightmapSettings);
}

void LightmapSetter::RefreshObject() {
  switch (lightmapSource) {
    case LightmapSource::Other:
      // Without a live template the stored settings stay as they were, and so does the renderer.
      if (const engine::Renderer* source = templateRenderer.Get()) {
        lightmapSettings = ObjectLightMapData::From(*source);
        Apply(lightmapSettings);
      }
      break;
    case LightmapSource::Own:
      OwnRenderer();
      Apply(defaultLightmapSettings);
      break;
  }
}

void LightmapSetter::UpdateSettings() {
  switch (lightmapSource) {
    case LightmapSource::Other:
      RefreshObject();
      break;
    case LightmapSource::Own:
      Apply(defaultLightmapSettings);
      break;
  }
}

void LightmapSetter::UpdateSettings(LightmapSource source) {
  lightmapSource = source;
  switch (source) {
    case LightmapSource::Other:
      if (const engine::Renderer* other = templateRenderer.Get()) {
        lightmapSettings = ObjectLightMapData::From(*other);
        Apply(lightmapSettings);
      }
      break;
    case LightmapSource::Own:
      Apply(defaultLightmapSettings);
      // OnEnable applies lightmapSettings, so the defaults are stored there too; otherwise the
      // next enable would bring the former source's settings back.
      lightmapSettings = defaultLightmapSettings;
      break;
  }
}

void LightmapSetter::Reset() {
  thisRenderer = GetComponent<engine::Renderer>();
  lightmapSource = LightmapSource::Other;
  // Captured before the Apply below, which overwrites the renderer's values; the other way round
  // the defaults would just repeat lightmapSettings.
  if (const engine::Renderer* renderer = thisRenderer.Get())
    defaultLightmapSettings = ObjectLightMapData::From(*renderer);
  Apply(lightmapSettings);
}

void LightmappedTemplate::Refresh() {
  for (const engine::Ref<LightmapSetter>& setter : lmObjects)
    if (LightmapSetter* live = setter.Get()) live->RefreshObject();
}
