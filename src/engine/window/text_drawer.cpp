/*
 * Turns text into coverage masks with SDL_ttf, using four faces of one font family found under a
 * folder. Line and Glyph both go through Cached, which renders a text once per size and style and
 * reuses the mask afterwards. EndFrame moves on the frame count by which unused masks age out.
 * When the fonts cannot be loaded the face list stays empty, and lookups then give null or zero.
 */
#include "engine/window/text_drawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/world/log.h"
#include "engine/world/utf8.h"

namespace engine {
namespace {

// Regular, bold, italic, bold italic.
constexpr const char* kFaceFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};
// A mask last used in frame 10 is still kept in frame 130 and goes in frame 131.
constexpr uint64_t kKeepFrames = 120;

// Follows the order of the face files: bit 0 is bold and bit 1 italic, which the constructor also
// relies on when it picks substitute styles.
int StyleIndex(bool bold, bool italic) { return (bold ? 1 : 0) + (italic ? 2 : 0); }

// Gives the first regular file of that name at any depth, or an empty path. The error codes keep a
// missing or unreadable folder from throwing.
std::string FindFile(const std::string& folder, const char* fileName) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, error);
  for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error))
    if (it->path().filename() == fileName && it->is_regular_file(error)) return it->path().string();
  return {};
}

}  // namespace

// Owns one open font and remembers the size last set on it, so that FaceFor changes the size only
// when it differs.
struct TextDrawer::Face {
  TTF_Font* font = nullptr;
  int style = TTF_STYLE_NORMAL;  // drawn by the library when the family lacks the face
  int size = 0;
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

TextDrawer::TextDrawer(std::string fontFolder) {
  regularPath = FindFile(fontFolder, kFaceFiles[0]);
  if (regularPath.empty()) {
    Log::Warning("Window: no " + std::string(kFaceFiles[0]) + " under " + fontFolder +
                 " (Debian package fonts-dejavu-core); text is not drawn");
    return;
  }
  if (TTF_Init() != 0) {
    Log::Warning(std::string("Window: the font library does not start (") + TTF_GetError() + "); text is not drawn");
    regularPath.clear();
    return;
  }
  // Set before the faces are opened, so the destructor shuts the library down even when one of
  // them fails.
  initialised = true;
  const std::filesystem::path folder = std::filesystem::path(regularPath).parent_path();
  for (int i = 0; i < 4; ++i) {
    auto face = std::make_unique<Face>();
    std::string path = (folder / kFaceFiles[i]).string();
    std::error_code error;
    // Only the regular file is known to exist. A missing bold italic (index 3) becomes the regular
    // file with both styles applied by the library.
    if (i > 0 && !std::filesystem::is_regular_file(path, error)) {
      path = regularPath;
      face->style = (i & 1 ? TTF_STYLE_BOLD : 0) | (i & 2 ? TTF_STYLE_ITALIC : 0);
    }
    face->font = TTF_OpenFont(path.c_str(), 16);
    if (!face->font) {
      Log::Warning("Window: cannot open the font " + path + " (" + TTF_GetError() + "); text is not drawn");
      // One unopened face drops them all: StyleIndex is used as an index unchecked, so the list
      // must hold either four faces or none.
      fonts.clear();
      regularPath.clear();
      return;
    }
    face->size = 16;
    TTF_SetFontStyle(face->font, face->style);
    fonts.push_back(std::move(face));
  }
  // Needs the faces loaded, as Provides asks the first one. A font without this character leaves
  // the member's initial value in place.
  if (Provides(utf8::kReplacement)) replacement = utf8::kReplacement;
}

TextDrawer::~TextDrawer() {
  // The faces close their fonts on destruction, which must happen while the library is still
  // running.
  fonts.clear();
  if (initialised) TTF_Quit();
}

// The face is shared by all sizes of its style, so the result is at the requested size only until
// the next call for that style with another size. Null without fonts or when the size cannot be
// set.
TextDrawer::Face* TextDrawer::FaceFor(int pixelSize, bool bold, bool italic) {
  if (fonts.empty()) return nullptr;
  Face* face = fonts[static_cast<size_t>(StyleIndex(bold, italic))].get();
  if (face->size != pixelSize) {
    if (TTF_SetFontSize(face->font, pixelSize) != 0) return nullptr;
    face->size = pixelSize;
  }
  return face;
}

void TextDrawer::AppendUtf8(std::string& out, char32_t c) {
  // Surrogates and values past the Unicode range have no valid encoding, so the replacement
  // character is written instead.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // Three bytes: U+20AC becomes E2 82 AC, from its upper 4, middle 6 and lower 6 bits.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Returns the mask for this text, rendering it on first use; null when there is nothing to draw.
// The cache owns the mask, and EndFrame may drop it once it has gone unused long enough.
const TextMask* TextDrawer::Cached(std::string_view text, int pixelSize, bool bold, bool italic, bool glyph) {
  if (fonts.empty() || text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  // Adding 4 keeps a single character drawn as a glyph apart from the same character drawn as a
  // line.
  const int style = StyleIndex(bold, italic) + (glyph ? 4 : 0);
  auto [it, added] = cache.try_emplace({pixelSize, style, std::string(text)});
  Entry& entry = it->second;
  entry.lastUse = frame;
  if (!added) return entry.empty ? nullptr : &entry.mask;

  // Marked empty until rendering succeeds, so a failing text is remembered and not tried again on
  // every frame.
  entry.empty = true;
  Face* face = FaceFor(pixelSize, bold, italic);
  if (!face) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = nullptr;
  const std::string drawable = Drawable(text);
  if (glyph) {
    const char32_t c = utf8::Decode(drawable, 0).value;
    rendered = TTF_RenderGlyph32_Blended(face->font, static_cast<Uint32>(c), white);
  } else {
    rendered = TTF_RenderUTF8_Blended(face->font, drawable.c_str(), white);
  }
  if (!rendered) return nullptr;
  // In this format alpha is the top byte of each pixel. The text is rendered in white, so alpha
  // alone tells how much of a pixel is covered.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return nullptr;
  if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
  entry.mask.width = argb->w;
  entry.mask.height = argb->h;
  entry.mask.coverage.resize(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by the pitch in bytes, which may be more than the width times four.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      entry.mask.coverage[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  entry.empty = entry.mask.width == 0 || entry.mask.height == 0;
  TextMask& mask = entry.mask;
  // The bounds start inside out so that the first covered pixel sets all four. They are half-open:
  // ink in columns 3 to 7 gives left 3 and right 8.
  mask.inkLeft = mask.width, mask.inkTop = mask.height, mask.inkRight = 0, mask.inkBottom = 0;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.coverage[static_cast<size_t>(y) * mask.width + x] != 0) {
        mask.inkLeft = std::min(mask.inkLeft, x);
        mask.inkRight = std::max(mask.inkRight, x + 1);
        mask.inkTop = std::min(mask.inkTop, y);
        mask.inkBottom = std::max(mask.inkBottom, y + 1);
      }
  // A mask without ink, such as a space, gets zero bounds but is still returned with its size.
  if (mask.inkRight <= mask.inkLeft) mask.inkLeft = mask.inkRight = mask.inkTop = mask.inkBottom = 0;
  return entry.empty ? nullptr : &entry.mask;
}

const TextMask* TextDrawer::Line(std::string_view text, int pixelSize, bool bold, bool italic) {
  return Cached(text, pixelSize, bold, italic, false);
}

const TextMask* TextDrawer::Glyph(char32_t character, int pixelSize, bool bold, bool italic) {
  std::string key;
  AppendUtf8(key, character);
  return Cached(key, pixelSize, bold, italic, true);
}

// Asks the regular face only, whatever style is about to be drawn.
bool TextDrawer::Provides(char32_t c) const {
  return !fonts.empty() && TTF_GlyphIsProvided32(fonts.front()->font, static_cast<Uint32>(c)) != 0;
}

// Swaps characters the font lacks for the replacement. Control characters below 0x20 pass through
// unchecked, and each missing character is logged only once.
std::string TextDrawer::Drawable(std::string_view text) {
  std::string drawable;
  drawable.reserve(text.size());
  utf8::ForEach(text, [&](char32_t c) {
    if (c < 0x20 || Provides(c)) {
      AppendUtf8(drawable, c);
      return;
    }
    if (reportedMissing.insert(c).second) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      Log::Warning(std::string("Window: the font has no glyph for ") + code + "; it is drawn as a replacement");
    }
    AppendUtf8(drawable, replacement);
  });
  return drawable;
}

int TextDrawer::LineHeight(int pixelSize) {
  Face* face = FaceFor(std::clamp(pixelSize, kMinSize, kMaxSize), false, false);
  return face ? TTF_FontLineSkip(face->font) : 0;
}

int TextDrawer::Ascent(int pixelSize) {
  Face* face = FaceFor(std::clamp(pixelSize, kMinSize, kMaxSize), false, false);
  return face ? TTF_FontAscent(face->font) : 0;
}

// The advance as a fraction of the font size: 120 pixels at the measuring size of 200 give 0.6, so
// 12 pixels at size 20.
float TextDrawer::Advance(char32_t character, bool bold, bool italic) {
  if (fonts.empty()) return 0;
  const int style = StyleIndex(bold, italic);
  const auto key = std::make_pair(style, character);
  if (const auto found = advances.find(key); found != advances.end()) return found->second;
  // Measured at a size large enough that whole pixels round little away.
  constexpr int kMeasureSize = 200;
  float em = 0;
  const char32_t drawn = character < 0x20 || Provides(character) ? character : replacement;
  int advance = 0;
  if (Face* face = FaceFor(kMeasureSize, bold, italic);
      face && TTF_GlyphMetrics32(face->font, static_cast<Uint32>(drawn), nullptr, nullptr, nullptr, nullptr, &advance) == 0)
    em = static_cast<float>(advance) / kMeasureSize;
  // Kept under the character asked for, not its replacement; a failed measurement is kept as 0.
  advances.emplace(key, em);
  return em;
}

// To be called once a frame, when the masks handed out are no longer in use, since it may free
// them.
void TextDrawer::EndFrame() {
  ++frame;
  std::erase_if(cache, [this](const auto& item) { return frame - item.second.lastUse > kKeepFrames; });
}

}  // namespace engine
