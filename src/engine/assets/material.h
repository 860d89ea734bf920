#pragma once
// A material: a shader by name and named properties (floats, colours,
// vectors, matrices, textures with offset and scale). Resources hand out
// shared materials as shared_ptr handles; a renderer's own material is a copy
// (see renderer.h). Copying a Material copies every property.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/assets/texture.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine {

// Headless, a shader is its name and the properties it declares. Declared
// properties count for HasProperty before anything sets them.
struct Shader {
  std::string name;
  std::vector<std::string> properties;

  bool Declares(std::string_view property) const;

  // Every name resolves: an undeclared one gets a shader that declares
  // nothing, kept so that the same name always yields the same handle.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Declares (or redeclares) a shader's properties. Declarations are
  // content: like registered resources they survive Engine::Reset.
  static std::shared_ptr<Shader> Declare(std::string name, std::vector<std::string> properties);
};

struct Material {
  std::string name;
  std::string shaderName;
  // -1: the shader's own queue.
  int renderQueue = -1;

  Material() = default;
  Material(std::string materialName, std::string shader = {})
      : name(std::move(materialName)), shaderName(std::move(shader)) {}

  std::shared_ptr<Shader> shader() const { return Shader::Find(shaderName); }
  // Values already set are kept, as on a real shader switch; a null shader is
  // refused with one log line.
  void SetShader(const std::shared_ptr<Shader>& value);

  // Set on this material (any type) or declared by its shader.
  bool HasProperty(std::string_view property) const;

  // Getters of a property never set give the shader default: 0, white,
  // zero vector, identity, no texture, offset 0, scale 1. They never log,
  // so game code may read freely.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 value);
  Vector4 GetVector(std::string_view property) const;
  void SetMatrix(std::string_view property, const Matrix4x4& value);
  Matrix4x4 GetMatrix(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 value);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 value);
  Vector2 GetTextureScale(std::string_view property) const;

  // The main colour and texture are the properties "_Color" and "_MainTex".
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTex = "_MainTex";
  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(kMainTex, std::move(value)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 value) { SetTextureOffset(kMainTex, value); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(Vector2 value) { SetTextureScale(kMainTex, value); }

  // Every property of other (not name, shader or queue).
  void CopyPropertiesFrom(const Material& other);

  // Names of every property set on this material, sorted (for tests and tools).
  std::vector<std::string> PropertyNames() const;

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;
  Table<float> floats;
  Table<Color> colors;
  Table<Vector4> vectors;
  Table<Matrix4x4> matrices;
  Table<std::shared_ptr<Texture>> textures;
  Table<Vector2> offsets;
  Table<Vector2> scales;
};

}  // namespace engine
