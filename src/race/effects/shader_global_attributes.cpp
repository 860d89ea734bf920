/*
 * Keeps one static reference to the holder that woke last, from which ApplyTo reads.
 */
#include "race/effects/shader_global_attributes.h"

#include "engine/world/resettable_static.h"

engine::Ref<ShaderGlobalAttributes>& ShaderGlobalAttributes::instance() {
  return engine::ResettableStatic<ShaderGlobalAttributes, engine::Ref<ShaderGlobalAttributes>>();
}

void ShaderGlobalAttributes::Awake() { instance() = this; }

void ShaderGlobalAttributes::OnDestroy() {
  // A later holder may have taken the place by now, and clearing it blindly would unhook that one.
  if (instance().Get() == this) instance() = nullptr;
}

void ShaderGlobalAttributes::ApplyTo(engine::Material& material) {
  const ShaderGlobalAttributes* holder = instance().Get();
  if (!holder) return;
  // Materials differ in their properties, so each is asked for before it is set.
  if (material.HasProperty(holder->SceneMatteBrightness))
    material.SetFloat(holder->SceneMatteBrightness, holder->attribute1);
  if (material.HasProperty(holder->FakeAO)) material.SetFloat(holder->FakeAO, holder->attribute2);
  if (material.HasProperty(holder->RimColor)) material.SetColor(holder->RimColor, holder->color1);
}
