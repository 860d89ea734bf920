/*
 * Keeps material values in one table per kind, keyed by property name, beside a process-wide table
 * of shader handles. Setters go through Put and getters through Get, which supplies a default for
 * names that were not set. A material stores its shader's name rather than the handle, so
 * HasProperty looks the shader up at each call and sees the properties declared by then.
 */
#include "engine/assets/material.h"

#include <algorithm>
#include <set>

#include "engine/world/log.h"

namespace engine {
namespace {

// std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Shaders() {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  return shaders;
}

template <class Table, class T>
void Put(Table& table, std::string_view key, T value) {
  auto it = table.find(key);
  if (it == table.end())
    table.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

// T comes from the fallback, so it must have the table's exact value type: an empty shared_ptr,
// not nullptr. A miss does not add an entry.
template <class Table, class T>
T Get(const Table& table, std::string_view key, T fallback) {
  auto it = table.find(key);
  return it == table.end() ? fallback : it->second;
}

}  // namespace

bool Shader::Declares(std::string_view property) const {
  return std::find(properties.begin(), properties.end(), property) != properties.end();
}

// Never returns null: an unknown name gets a handle without properties, which a later Declare
// fills in for everyone holding it.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& shaders = Shaders();
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  auto shader = std::make_shared<Shader>(Shader{std::string(name), {}});
  shaders.emplace(std::string(name), shader);
  return shader;
}

std::shared_ptr<Shader> Shader::Declare(std::string name, std::vector<std::string> properties) {
  // Redeclaring updates the existing handle, so materials that already point
  // at it see the new list.
  auto shader = Find(name);
  shader->properties = std::move(properties);
  return shader;
}

void Material::SetShader(const std::shared_ptr<Shader>& value) {
  if (!value) {
    Log::Warning("Material '" + name + "': null shader ignored");
    return;
  }
  // Values already set stay, including those the new shader does not declare.
  shaderName = value->name;
}

bool Material::HasProperty(std::string_view property) const {
  if (floats.contains(property) || colors.contains(property) || vectors.contains(property) ||
      matrices.contains(property) || textures.contains(property) || offsets.contains(property) ||
      scales.contains(property))
    return true;
  // Searches the table directly, because Shader::Find would add a handle for an unknown name.
  auto it = Shaders().find(shaderName);
  return it != Shaders().end() && it->second->Declares(property);
}

void Material::SetFloat(std::string_view property, float value) { Put(floats, property, value); }
float Material::GetFloat(std::string_view property) const { return Get(floats, property, 0.0f); }
void Material::SetColor(std::string_view property, Color value) { Put(colors, property, value); }
Color Material::GetColor(std::string_view property) const { return Get(colors, property, Color::White()); }
void Material::SetVector(std::string_view property, Vector4 value) { Put(vectors, property, value); }
Vector4 Material::GetVector(std::string_view property) const { return Get(vectors, property, Vector4::Zero()); }
void Material::SetMatrix(std::string_view property, const Matrix4x4& value) { Put(matrices, property, value); }
Matrix4x4 Material::GetMatrix(std::string_view property) const {
  return Get(matrices, property, Matrix4x4::Identity());
}
// A null texture is stored like any other value, so HasProperty is true for that name afterwards.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
  Put(textures, property, std::move(value));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  return Get(textures, property, std::shared_ptr<Texture>());
}
void Material::SetTextureOffset(std::string_view property, Vector2 value) { Put(offsets, property, value); }
Vector2 Material::GetTextureOffset(std::string_view property) const {
  return Get(offsets, property, Vector2::Zero());
}
void Material::SetTextureScale(std::string_view property, Vector2 value) { Put(scales, property, value); }
Vector2 Material::GetTextureScale(std::string_view property) const {
  return Get(scales, property, Vector2::One());
}

// Replaces whole tables, so a name set only on this material is gone afterwards. The shader stays
// as it was, and textures are shared, not duplicated.
void Material::CopyPropertiesFrom(const Material& other) {
  floats = other.floats;
  colors = other.colors;
  vectors = other.vectors;
  matrices = other.matrices;
  textures = other.textures;
  offsets = other.offsets;
  scales = other.scales;
}

// The set sorts the names and merges repeats: one with a texture, an offset and a scale appears
// once. Names the shader declares but nobody set are left out.
std::vector<std::string> Material::PropertyNames() const {
  std::set<std::string> names;
  for (const auto& [k, v] : floats) names.insert(k);
  for (const auto& [k, v] : colors) names.insert(k);
  for (const auto& [k, v] : vectors) names.insert(k);
  for (const auto& [k, v] : matrices) names.insert(k);
  for (const auto& [k, v] : textures) names.insert(k);
  for (const auto& [k, v] : offsets) names.insert(k);
  for (const auto& [k, v] : scales) names.insert(k);
  return {names.begin(), names.end()};
}

}  // namespace engine
