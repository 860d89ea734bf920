#pragma once
// Layers: 32 of them, each object on one (GameObject::layer), with a name
// table. A LayerMask is a set of layers as bits (bit n for layer n).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t bits) : value(bits) {}
  constexpr operator int32_t() const { return value; }

  // -1 for a name no layer has.
  static int LayerIndex(std::string_view layerName);
  // Empty for an unnamed layer or an index outside 0..31.
  static std::string LayerName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int32_t Named(std::initializer_list<std::string_view> layerNames);
  template <class... Names>
  static int32_t Named(const Names&... layerNames) {
    return Named({std::string_view(layerNames)...});
  }
  // Names one of the game's own layers (an empty name clears it). False, with
  // a log line, for an index outside 0..31.
  static bool SetLayerName(int layer, std::string_view layerName);
  // Back to the one built-in name: 0 "Default".
  static void ResetNames();
};

}  // namespace engine
