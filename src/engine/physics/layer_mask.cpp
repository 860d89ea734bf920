/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks.
 * Lookups, renames and resets share that table through Names(), and a handler registered during
 * static initialisation puts the defaults back on a reset.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

namespace engine {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable Defaults() {
  NameTable names;
  names[0] = "Default";
  return names;
}

NameTable& Names() {
  // Built on first use, so the table is ready even for a call made during static initialisation.
  static NameTable names = Defaults();
  return names;
}

[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler([] { LayerMask::ResetNames(); });
  return true;
}();

}  // namespace

int LayerMask::LayerIndex(std::string_view layerName) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (layerName.empty()) return -1;
  const auto& names = Names();
  // When two layers share a name, the lower index wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == layerName) return i;
  return -1;
}

std::string LayerMask::LayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

int32_t LayerMask::Named(std::initializer_list<std::string_view> layerNames) {
  uint32_t bits = 0;
  for (std::string_view name : layerNames) {
    const int layer = LayerIndex(name);
    // Layers 0 and 3 give 1 | 8 = 9; the unsigned shift keeps layer 31 well defined.
    if (layer >= 0) bits |= 1u << layer;
  }
  return static_cast<int32_t>(bits);
}

bool LayerMask::SetLayerName(int layer, std::string_view layerName) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("SetLayerName: no layer " + std::to_string(layer) + " (layers are 0 to 31)");
    return false;
  }
  Names()[static_cast<size_t>(layer)] = std::string(layerName);
  return true;
}

void LayerMask::ResetNames() { Names() = Defaults(); }

}  // namespace engine
