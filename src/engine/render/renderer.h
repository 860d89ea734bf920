#pragma once
// What makes an object visible: shared materials, the renderer's own material
// copy, sorting, lightmap placement and bounds. Headless, all of it is state a
// front end could draw and tests can read.
//
// Shared and own materials: sharedMaterial() is the handle the renderer was
// given, often shared by many renderers, so changing it changes all of them.
// material() gives this renderer its own copy of the shared material the first
// time it is asked (named "<name> (Instance)"), puts the copy in the slot and
// returns the same copy from then on; the shared one is not touched again.
// Assigning a shared material later replaces the copy. A copied renderer
// shares the shared materials and gets copies of the original's own ones.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/world/component.h"
#include "engine/world/object_copy.h"
#include "engine/assets/material.h"
#include "engine/math/vector4.h"

namespace engine {

class Renderer : public Behaviour {
  COPYABLE_COMPONENT(Renderer)

 public:
  // First slot; null when the renderer has none.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> value);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);

  // The renderer's own material of the first slot; never null (a renderer
  // without a material gets an empty one of its own).
  std::shared_ptr<Material> material();
  // Uses value as this renderer's own material as it is (no copy).
  void SetMaterial(std::shared_ptr<Material> value);
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  // True when the slot holds a copy this renderer made or was given as its own.
  bool HasOwnMaterial(size_t slot = 0) const { return slot < owned.size() && owned[slot]; }

  int sortingOrder() const { return order; }
  void SetSortingOrder(int value) { order = value; }
  const std::string& sortingLayerName() const { return layerName; }
  void SetSortingLayerName(std::string value) { layerName = std::move(value); }

  // Baked lighting: slot in LightmapSettings::lightmaps (-1 none) and the
  // placement in the atlas as (scale x, scale y, offset x, offset y).
  int lightmapIndex() const { return lmIndex; }
  void SetLightmapIndex(int value) { lmIndex = value; }
  Vector4 lightmapScaleOffset() const { return lmScaleOffset; }
  void SetLightmapScaleOffset(Vector4 value) { lmScaleOffset = value; }

  // Enabled on an active object and not culled. Nothing culls headless unless
  // a front end or a test says so through SetCulled.
  bool isVisible() const { return isActiveAndEnabled() && !culled; }
  void SetCulled(bool value) { culled = value; }

  // World-space box around LocalBounds() under the transform (rotation
  // included, so the box may grow).
  Bounds bounds() const;
  // The box in the object's own space: the mesh's or sprite's, else this
  // explicitly set one.
  virtual Bounds LocalBounds() const { return localBox; }
  void SetLocalBounds(Bounds value) { localBox = value; }

 protected:
  void AfterCopy() override;

 private:
  void MakeOwn(size_t slot);

  std::vector<std::shared_ptr<Material>> slots;
  std::vector<bool> owned;
  int order = 0;
  std::string layerName = "Default";
  int lmIndex = -1;
  Vector4 lmScaleOffset{1, 1, 0, 0};
  bool culled = false;
  Bounds localBox;
};

}  // namespace engine
