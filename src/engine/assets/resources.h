#pragma once
// Packaged resources by path ("XML/Stats/gamedata", "Prefabs/Icons/IconCash").
//
// - Text resources are files under the resource root (assets/Resources by
//   default), named by their path without extension.
// - Object templates are builders registered under their path; instantiating
//   one runs the builder inside a BuildScope, so Awake sees what it set.
// - Textures, sprites, materials, clips and fonts are named handles registered
//   under their path and shared by pointer.
// A missing path logs one line and yields null; it creates nothing.
//
// Registrations are the program's content: they survive Engine::Reset, and
// registering a path again replaces the entry. Builders must not capture
// anything that dies before the process does. The root goes back to its
// default at a reset.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/assets/font.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"

namespace engine {

class GameObject;
class Transform;

// A loaded object template: what InstancePool and CreationHelper hold.
struct ObjectTemplate {
  std::string path;
  std::function<GameObject*()> builder;  // returns the new root object
};
using TemplateRef = std::shared_ptr<const ObjectTemplate>;

class Resources {
 public:
  // Default: $DRAGSTRIP_RESOURCES, else an installed game's folder beside its
  // executable's (../share/dragstrip/Resources), else the first
  // assets/Resources found in the executable's folder or the working
  // directory or a few folders above, else the checkout's folder the build
  // was configured from.
  static void SetRoot(std::string path);
  static const std::string& Root();
  // None when the root holds a text resource at `path`; else the one line
  // that says no content was found, and where it was looked for.
  static std::optional<std::string> MissingContent(std::string_view path);

  // The file at path + ".xml", ".txt", ".json", ".bytes" or path itself, in
  // that order. Absolute paths and ".." are refused.
  static std::optional<std::string> LoadText(std::string_view path);

  using TemplateBuilder = std::function<GameObject*()>;
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  static bool HasTemplate(std::string_view path);
  static TemplateRef LoadTemplate(std::string_view path);
  // The new root object, or null when there is no template or it built nothing.
  static GameObject* Instantiate(std::string_view path);
  static GameObject* Instantiate(const ObjectTemplate& objectTemplate);
  // A copy of a live object and everything under it, hooks as for a template
  // (see engine/world/object_copy.h).
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

  // Handles. A handle registered without a name takes the last part of its path.
  static std::shared_ptr<Texture> RegisterTexture(std::string path, Texture value);
  static std::shared_ptr<Sprite> RegisterSprite(std::string path, Sprite value);
  static std::shared_ptr<Material> RegisterMaterial(std::string path, Material value);
  static std::shared_ptr<AudioClip> RegisterAudioClip(std::string path, AudioClip value);
  static std::shared_ptr<Font> RegisterFont(std::string path, Font value);
  static std::shared_ptr<FontAsset> RegisterFontAsset(std::string path, FontAsset value);

  // A sheet: the sprites cut from one picture, in their stored order, loaded
  // whole by the sheet's path. Each keeps its own name.
  using SpriteSheet = std::vector<std::shared_ptr<Sprite>>;
  static void RegisterSpriteSheet(std::string path, std::vector<Sprite> sprites);
  // Empty (with a log line) when there is no sheet at the path.
  static SpriteSheet LoadSpriteSheet(std::string_view path);

  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  static std::shared_ptr<Material> LoadMaterial(std::string_view path);
  static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
  // Without a log line, for a stand-in that must not replace a real clip.
  static bool HasAudioClip(std::string_view path);
  // The same for a texture: for paths from outside the game (a friend's
  // picture), which no log line should carry.
  static bool HasTexture(std::string_view path);
  static std::shared_ptr<Font> LoadFont(std::string_view path);
  static std::shared_ptr<FontAsset> LoadFontAsset(std::string_view path);

  // Every resource at `path` or under it as a folder ("Prefabs" holds
  // "Prefabs/Car" but not "PrefabsOld"): each registered one and each text
  // file under the root, read. Their paths, sorted, each once; none for an
  // unsafe path.
  static std::vector<std::string> LoadAll(std::string_view path);

  // True for a relative path without "..", safe to look up under the root.
  static bool IsSafePath(std::string_view path);
};

}  // namespace engine
