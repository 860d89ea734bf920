/*
 * Keeps the game's assets in memory tables keyed by slash-separated path, and reads text content
 * from a resource folder on disk. A registration wraps its value in a shared handle and stores it;
 * a later load hands out that same handle, or logs a warning and gives an empty result. Text goes
 * another way: the path is checked, joined to the root folder and tried with several extensions.
 * The tables and the root live in one process-wide state, and the root is searched for on first
 * use and then cached. Templates hold builders, which run each time an object is instantiated.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "engine/world/lifecycle.h"
#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/object_copy.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The transparent comparator lets find and lower_bound take a string_view without building a
// std::string for each lookup.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct State {
  std::string root;  // empty: not yet resolved
  Table<TemplateRef> templates;
  Table<std::shared_ptr<Texture>> textures;
  Table<std::shared_ptr<Sprite>> sprites;
  Table<std::shared_ptr<Material>> materials;
  Table<std::shared_ptr<AudioClip>> clips;
  Table<std::shared_ptr<Font>> fonts;
  Table<std::shared_ptr<FontAsset>> fontAssets;
  Table<Resources::SpriteSheet> sheets;
};

// The function-local static is built on first use, so a registration made while another file's
// statics are being initialised already finds the tables.
State& S() {
  static State state;
  return state;
}

void EnsureResetHandler() {
  static const bool registered = [] {
    // Only the root is forgotten on a reset, so the next Root call searches again. The tables stay
    // as they are, since registered content is expected to outlive a reset.
    Lifecycle::AddResetHandler([] { S().root.clear(); });
    return true;
  }();
  (void)registered;
}

// Set by the build: the checkout's resource folder, and where an installed
// game keeps them seen from its executable's folder.
#ifndef DRAGSTRIP_CONFIGURED_RESOURCES
#define DRAGSTRIP_CONFIGURED_RESOURCES ""
#endif
#ifndef DRAGSTRIP_INSTALLED_RESOURCES
#define DRAGSTRIP_INSTALLED_RESOURCES "../share/dragstrip/Resources"
#endif

// Tries the places in order of precedence: environment variable, installed folder, checkout
// folders above the executable and then above the working directory, and the configured folder.
// The variable is taken without checking that the folder exists, so a mistyped one shows up as
// missing content instead of silently falling through; an empty one counts as unset.
std::string FindDefaultRoot() {
  if (const char* env = std::getenv("DRAGSTRIP_RESOURCES"); env && *env) return env;
  std::error_code ec;
  const fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (!exeDir.empty()) {
    // Normalising is purely textual: from /opt/game/bin, a setting of ../share/x gives
    // /opt/game/share/x.
    const fs::path installed = (exeDir / DRAGSTRIP_INSTALLED_RESOURCES).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  std::array<fs::path, 2> starts{exeDir, fs::current_path(ec)};
  for (const fs::path& start : starts) {
    fs::path dir = start;
    // Looks in the start folder and at most four parents. From /a/b/c/d/e/f the last folder tried
    // is /a/b. An empty start, as when the executable link could not be read, is skipped.
    for (int up = 0; up < 5 && !dir.empty(); ++up) {
      const fs::path candidate = dir / "assets" / "Resources";
      if (fs::is_directory(candidate, ec)) return candidate.string();
      // The filesystem root is its own parent, so without this the remaining rounds would test it
      // again.
      if (dir == dir.parent_path()) break;
      dir = dir.parent_path();
    }
  }
  // A build made outside the checkout, run from anywhere.
  const std::string configured = DRAGSTRIP_CONFIGURED_RESOURCES;
  if (!configured.empty() && fs::is_directory(configured, ec)) return configured;
  // The last resort is relative and unchecked, so Root always has a path to name in its messages.
  return "assets/Resources";
}

// Gives what follows the last slash: "ui/icons/star" becomes "star", and a path without a slash is
// returned whole.
std::string NameFromPath(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <class T>
std::shared_ptr<T> Register(Table<std::shared_ptr<T>>& table, std::string path, T value) {
  EnsureResetHandler();
  // The name must be filled in before the value is moved into its handle and the path into the
  // table.
  if (value.name.empty()) value.name = NameFromPath(path);
  auto handle = std::make_shared<T>(std::move(value));
  // Registering a path again replaces the table entry only. Whoever holds the earlier handle keeps
  // the earlier object.
  table.insert_or_assign(std::move(path), handle);
  return handle;
}

template <class T>
std::shared_ptr<T> Load(const Table<std::shared_ptr<T>>& table, std::string_view path, std::string_view kind) {
  auto it = table.find(path);
  if (it != table.end()) return it->second;
  Log::Warning("Resources: no " + std::string(kind) + " at '" + std::string(path) + "'");
  return nullptr;
}

// An empty file gives an empty string, while nullopt means no regular file or a failed read.
// Callers must test the optional, not the text.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

// Matches whole path segments: for "cars", both "cars" and "cars/red" match, but "carsick" does
// not.
bool IsAtOrUnder(std::string_view candidate, std::string_view path) {
  return candidate.starts_with(path) && (candidate.size() == path.size() || candidate[path.size()] == '/');
}

template <class T>
void CollectUnder(const Table<T>& table, std::string_view path, std::vector<std::string>& found) {
  // Keys sharing a prefix are adjacent in the sorted map, so the scan can stop at the first one
  // without it. A key that merely fails IsAtOrUnder must not stop it: "cars-old" sorts between
  // "cars" and "cars/red".
  for (auto it = table.lower_bound(path); it != table.end() && it->first.starts_with(path); ++it)
    if (IsAtOrUnder(it->first, path)) found.push_back(it->first);
}

}  // namespace

void Resources::SetRoot(std::string path) {
  EnsureResetHandler();
  // An empty path brings back the default search at the next Root call.
  S().root = std::move(path);
}

// The reference points into the shared state, so its text changes with SetRoot or a reset; copy it
// to keep it longer.
const std::string& Resources::Root() {
  EnsureResetHandler();
  if (S().root.empty()) S().root = FindDefaultRoot();
  return S().root;
}

bool Resources::IsSafePath(std::string_view path) {
  // A leading slash must be refused because joining an absolute path to the root would discard the
  // root. An embedded null would cut the name short when it reaches the system.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // Compares whole segments, so "a/../b" is refused while "a/..b" passes. Running up to and
  // including size() is fine, since substr at the end yields an empty segment.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!IsSafePath(path)) {
    Log::Error("Resources: refused text path '" + std::string(path) + "'");
    return std::nullopt;
  }
  const fs::path base = fs::path(Root()) / std::string(path);
  // The first readable match wins, so "intro.xml" hides "intro.txt". The extension is appended,
  // not substituted: "v1.2" looks for "v1.2.xml". The final empty one serves paths that already
  // carry their extension.
  for (const char* extension : {".xml", ".txt", ".json", ".bytes", ""}) {
    fs::path file = base;
    file += extension;
    if (auto text = ReadFile(file)) return text;
  }
  Log::Warning("Resources: no text at '" + std::string(path) + "' under '" + Root() + "'");
  return std::nullopt;
}

// Returns nullopt when the content is there and otherwise a message to show. It probes the same
// names as LoadText but neither reads the file nor logs, and a refused path counts as missing.
std::optional<std::string> Resources::MissingContent(std::string_view path) {
  std::error_code ec;
  if (IsSafePath(path)) {
    const fs::path base = fs::path(Root()) / std::string(path);
    for (const char* extension : {".xml", ".txt", ".json", ".bytes", ""}) {
      fs::path file = base;
      file += extension;
      if (fs::is_regular_file(file, ec)) return std::nullopt;
    }
  }
  const char* env = std::getenv("DRAGSTRIP_RESOURCES");
  const bool named = env && *env;
  return "no game content: no " + std::string(path) + " under '" + Root() + "'" +
         (named ? " ($DRAGSTRIP_RESOURCES)" : " nor beside the game, above it or the working folder") +
         "; set DRAGSTRIP_RESOURCES to the game's resource folder";
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  EnsureResetHandler();
  if (!builder) {
    Log::Error("Resources: template '" + path + "' has no builder");
    return;
  }
  // The path is copied into the template here because the next line moves it into the table key.
  auto entry = std::make_shared<ObjectTemplate>(ObjectTemplate{path, std::move(builder)});
  S().templates.insert_or_assign(std::move(path), std::move(entry));
}

bool Resources::HasTemplate(std::string_view path) { return S().templates.find(path) != S().templates.end(); }

TemplateRef Resources::LoadTemplate(std::string_view path) { return Load(S().templates, path, "object template"); }

GameObject* Resources::Instantiate(std::string_view path) {
  // This handle keeps the template alive for the whole call, even if the builder replaces its own
  // registration; the overload still reads the template's path after the builder has run.
  TemplateRef found = LoadTemplate(path);
  return found ? Instantiate(*found) : nullptr;
}

GameObject* Resources::Instantiate(const ObjectTemplate& objectTemplate) {
  if (!objectTemplate.builder) {
    Log::Error("Resources: template '" + objectTemplate.path + "' has no builder");
    return nullptr;
  }
  // A copy, so a builder that re-registers its own path stays alive while it runs.
  const auto builder = objectTemplate.builder;
  GameObject* root = nullptr;
  {
    // The inner block ends the BuildScope before the result is checked. root starts as null, so a
    // builder that returns nothing ends in the error below.
    BuildScope scope;
    Guarded("template '" + objectTemplate.path + "'", [&] { root = builder(); });
  }
  if (!root) Log::Error("Resources: template '" + objectTemplate.path + "' built no object");
  return root;
}

GameObject* Resources::Instantiate(const GameObject& original, Transform* parent) {
  // The engine:: qualifier is essential: an unqualified call would pick this same member overload
  // and recurse without end.
  return engine::Instantiate(original, parent);
}

std::shared_ptr<Texture> Resources::RegisterTexture(std::string path, Texture value) {
  return Register(S().textures, std::move(path), std::move(value));
}
std::shared_ptr<Sprite> Resources::RegisterSprite(std::string path, Sprite value) {
  return Register(S().sprites, std::move(path), std::move(value));
}
std::shared_ptr<Material> Resources::RegisterMaterial(std::string path, Material value) {
  return Register(S().materials, std::move(path), std::move(value));
}
std::shared_ptr<AudioClip> Resources::RegisterAudioClip(std::string path, AudioClip value) {
  return Register(S().clips, std::move(path), std::move(value));
}
std::shared_ptr<Font> Resources::RegisterFont(std::string path, Font value) {
  return Register(S().fonts, std::move(path), std::move(value));
}
std::shared_ptr<FontAsset> Resources::RegisterFontAsset(std::string path, FontAsset value) {
  return Register(S().fontAssets, std::move(path), std::move(value));
}

void Resources::RegisterSpriteSheet(std::string path, std::vector<Sprite> sprites) {
  EnsureResetHandler();
  SpriteSheet sheet;
  sheet.reserve(sprites.size());
  // Sprites keep the order given, and unlike Register this leaves an empty sprite name empty.
  for (Sprite& sprite : sprites) sheet.push_back(std::make_shared<Sprite>(std::move(sprite)));
  S().sheets.insert_or_assign(std::move(path), std::move(sheet));
}

// Returns a copy of the list, so a caller may reorder it freely, but the sprites in it are shared
// with the table. An unknown path gives an empty list.
Resources::SpriteSheet Resources::LoadSpriteSheet(std::string_view path) {
  auto it = S().sheets.find(path);
  if (it != S().sheets.end()) return it->second;
  Log::Warning("Resources: no sprite sheet at '" + std::string(path) + "'");
  return {};
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) { return Load(S().textures, path, "texture"); }
std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) { return Load(S().sprites, path, "sprite"); }
std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
  return Load(S().materials, path, "material");
}
std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
  return Load(S().clips, path, "audio clip");
}
bool Resources::HasAudioClip(std::string_view path) { return S().clips.find(path) != S().clips.end(); }
bool Resources::HasTexture(std::string_view path) { return S().textures.find(path) != S().textures.end(); }
std::shared_ptr<Font> Resources::LoadFont(std::string_view path) { return Load(S().fonts, path, "font"); }
std::shared_ptr<FontAsset> Resources::LoadFontAsset(std::string_view path) {
  return Load(S().fontAssets, path, "font asset");
}

// Returns sorted, unique names, not the assets themselves: registered paths at or under the given
// one, plus readable text files from disk.
std::vector<std::string> Resources::LoadAll(std::string_view path) {
  if (!IsSafePath(path)) {
    Log::Error("Resources: refused path '" + std::string(path) + "'");
    return {};
  }
  std::vector<std::string> found;
  CollectUnder(S().templates, path, found);
  CollectUnder(S().textures, path, found);
  CollectUnder(S().sprites, path, found);
  CollectUnder(S().materials, path, found);
  CollectUnder(S().clips, path, found);
  CollectUnder(S().fonts, path, found);
  CollectUnder(S().fontAssets, path, found);

  // Text files, named as LoadText names them: without their extension.
  std::error_code ec;
  const fs::path root(Root());
  const fs::path folder = root / std::string(path);
  auto addText = [&](const fs::path& file) {
    if (!ReadFile(file)) return;
    // Made relative to the root so that disk names look like registered paths: "cars/red.xml"
    // under the root is reported as "cars/red". Other extensions stay, as LoadText needs them to
    // find the file.
    fs::path name = file.lexically_relative(root);
    const std::string extension = name.extension().string();
    if (extension == ".xml" || extension == ".txt" || extension == ".json" || extension == ".bytes")
      name.replace_extension();
    found.push_back(name.generic_string());
  };
  for (const char* extension : {".xml", ".txt", ".json", ".bytes"}) {
    fs::path file = folder;
    file += extension;
    addText(file);
  }
  if (fs::is_directory(folder, ec)) {
    // The error_code forms keep a folder that cannot be read from throwing; a failed step ends the
    // walk with what was found so far.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec)) addText(it->path());
  }
  std::sort(found.begin(), found.end());
  // unique drops only neighbouring duplicates, so the sort must come first. Duplicates are normal:
  // a texture "cars/red" and a file "cars/red.xml" share one name.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine
