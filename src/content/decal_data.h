#pragma once
// One decal of the catalogue.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/xml_field.h"
#include "engine/assets/texture.h"

struct DecalData {
  static constexpr std::string_view xmlTypeName = "decal";
  // The decal that stands for no decal.
  static constexpr std::string_view NoneId = "1";

  // The packaged texture at textureName; null without a name or when the
  // resource is missing.
  std::shared_ptr<engine::Texture> GetTexture() const;
  std::string ToString() const;

  std::string id = "1";
  std::string name = "None";
  // Resource path of the decal texture; none for the empty decal.
  std::optional<std::string> textureName;
  std::optional<std::string> iconName;
  // Placement vector handed to the paint material with the texture.
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("id", self.id);
    v.Element("name", self.name);
    v.Element("textureName", self.textureName);
    v.Element("iconName", self.iconName);
    v.Element("x", self.x);
    v.Element("y", self.y);
    v.Element("z", self.z);
    v.Element("w", self.w);
  }
};
