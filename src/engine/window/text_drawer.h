#pragma once
// Text as coverage masks, through SDL2_ttf with the DejaVu Sans family
// (Debian's fonts-dejavu-core), looked for at run time under a font folder.
// Without the font there is no text: one log line says so and every call
// returns nothing. Masks are cached by text, size and style; entries unused
// for a while are dropped at EndFrame. A character the font has no glyph for
// is drawn as the replacement character (a question mark where even that is
// missing), and logged once, so a gap in the font shows rather than hides.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // row by row from the top
  // Where the coverage is not zero, half-open; empty (left == right) for a
  // mask of spaces.
  int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
};

class TextDrawer {
 public:
  static constexpr const char* kFontFolder = "/usr/share/fonts";
  // Sizes are pixels of the font's em, kept in kMinSize..kMaxSize.
  static constexpr int kMinSize = 3;
  static constexpr int kMaxSize = 512;

  explicit TextDrawer(std::string fontFolder = kFontFolder);
  ~TextDrawer();
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  bool available() const { return !fonts.empty(); }
  // Where the regular face was found (empty without a font).
  const std::string& fontPath() const { return regularPath; }

  // One line of UTF-8 text (no line breaks); null for an empty text or no font.
  const TextMask* Line(std::string_view text, int pixelSize, bool bold = false, bool italic = false);
  const TextMask* Glyph(char32_t character, int pixelSize, bool bold = false, bool italic = false);
  // Distance between two lines' tops at that size (0 without a font).
  int LineHeight(int pixelSize);
  // From a line's top to its baseline at that size (0 without a font).
  int Ascent(int pixelSize);
  // How far the pen moves over the character, in ems (0 without a font); a
  // character the font lacks moves as its replacement does.
  float Advance(char32_t character, bool bold = false, bool italic = false);
  // Whether the font has a glyph of its own for the character.
  bool Provides(char32_t character) const;

  // Appends the code point as UTF-8.
  static void AppendUtf8(std::string& out, char32_t character);

  // Drops masks not used during the last few frames.
  void EndFrame();
  size_t cachedCount() const { return cache.size(); }

 private:
  struct Face;
  Face* FaceFor(int pixelSize, bool bold, bool italic);
  // text is UTF-8; a glyph's key is its code point written as UTF-8 too.
  const TextMask* Cached(std::string_view text, int pixelSize, bool bold, bool italic, bool glyph);
  // The text with every character the font lacks replaced.
  std::string Drawable(std::string_view text);

  struct Entry {
    TextMask mask;
    bool empty = false;
    uint64_t lastUse = 0;
  };
  std::vector<std::unique_ptr<Face>> fonts;  // regular, bold, italic, bold italic (may repeat the regular)
  std::string regularPath;
  bool initialised = false;
  std::map<std::tuple<int, int, std::string>, Entry> cache;  // (size, style, text)
  uint64_t frame = 0;
  char32_t replacement = U'?';
  std::set<char32_t> reportedMissing;
  std::map<std::pair<int, char32_t>, float> advances;  // (style, character)
};

}  // namespace engine
