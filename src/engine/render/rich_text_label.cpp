/*
 * Turns marked-up text into placed characters and lines, and tracks which labels need a new
 * layout. Parse walks the text once, lets ApplyTag change a running Style and makes one Glyph per
 * character or inline sprite; Layout breaks the glyphs into lines and places their corners around
 * the centre of the rect. Setters that change a value call MarkChanged, which queues the label in
 * a list shared by all labels. LayOutChanged works through that list, while RebuildLayout lays out
 * one label at once.
 */
#include "engine/render/rich_text_label.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/world.h"

#include "engine/world/utf8.h"

namespace engine {
namespace {

constexpr char32_t kSpriteCharacter = 0xFFFC;
// These factors are multiplied by a point size: at size 20 a line is 24 high, a letter 10 wide and
// a space 5 wide. The two advances apply while no measure function is set.
constexpr float kLineHeight = 1.2f;
constexpr float kLetterAdvance = 0.5f;
constexpr float kSpaceAdvance = 0.25f;
// A character may end this far past the rect before it wraps (float noise).
constexpr float kWrapTolerance = 1e-4f;

RichTextLabel::AdvanceMeasure& Measure() {
  static RichTextLabel::AdvanceMeasure measure;
  return measure;
}

// Labels changed since their last layout, in the order they changed.
std::vector<Ref<RichTextLabel>>& ChangedLabels() {
  // Built on first use, so a label constructed during static initialisation can already queue
  // itself.
  static std::vector<Ref<RichTextLabel>> labels;
  return labels;
}

struct Glyph {
  RichCharacterInfo info;
  float advance = 0;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters because bytes of UTF-8 text can be negative as char, and std::tolower is
  // undefined for most negative values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so 12 passes and 12a fails. from_chars accepts no leading plus
  // sign or space and ignores the locale.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a few colour names.
std::optional<Color> ParseColor(std::string_view value) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  if (value[0] != '#') {
    const std::string name = Lower(value);
    if (name == "white") return Color::White();
    if (name == "black") return Color::Black();
    if (name == "red") return Color::Red();
    if (name == "green") return Color::Green();
    if (name == "blue") return Color::Blue();
    if (name == "yellow") return Color::Yellow();
    if (name == "orange") return Color{1, 0.5f, 0, 1};
    if (name == "purple") return Color{0.63f, 0.13f, 0.94f, 1};
    return std::nullopt;
  }
  const std::string_view hex = value.substr(1);
  for (char c : hex)
    if (HexDigit(c) < 0) return std::nullopt;
  // Alpha starts at 1, so the forms without alpha digits come out opaque.
  float channels[4] = {1, 1, 1, 1};
  if (hex.size() == 3 || hex.size() == 4) {
    // Times 17 doubles the digit: F gives 15 * 17 = 255 and 8 gives 136, the same as 88 in the
    // long form.
    for (size_t k = 0; k < hex.size(); ++k) channels[k] = HexDigit(hex[k]) * 17 / 255.0f;
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (size_t k = 0; k < hex.size() / 2; ++k)
      channels[k] = (HexDigit(hex[2 * k]) * 16 + HexDigit(hex[2 * k + 1])) / 255.0f;
  } else {
    return std::nullopt;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// "N", "+N", "-N" (relative to the base) or "N%"; an optional "px" suffix.
std::optional<float> ParseSize(std::string_view value, float base) {
  value = Unquote(value);
  if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") value.remove_suffix(2);
  if (value.empty()) return std::nullopt;
  if (value.back() == '%') {
    auto percent = ParseFloat(value.substr(0, value.size() - 1));
    if (!percent) return std::nullopt;
    return std::max(0.0f, base * *percent / 100.0f);
  }
  // With a base of 40, +10 gives 50, -10 gives 30 and -50 is clamped to 0. A negative absolute
  // size cannot be written, as the sign makes it relative.
  if (value[0] == '+' || value[0] == '-') {
    auto delta = ParseFloat(value.substr(1));
    if (!delta) return std::nullopt;
    return std::max(0.0f, value[0] == '+' ? base + *delta : base - *delta);
  }
  auto absolute = ParseFloat(value);
  if (!absolute) return std::nullopt;
  return std::max(0.0f, *absolute);
}

// The effect of the tags open at the current character. Colours and sizes are stacks, so closing a
// tag brings back the enclosing value; bold and italic are counters, so two opening tags need two
// closing ones.
struct Style {
  float baseSize;
  Color labelColor;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;

  float size() const { return sizes.empty() ? baseSize : sizes.back(); }
  Color color() const {
    if (colors.empty()) return labelColor;
    Color c = colors.back();
    // The label's alpha still counts inside a colour tag, so fading the label fades all its text:
    // 0.5 in the tag and 0.5 on the label give 0.25.
    c.a *= labelColor.a;
    return c;
  }
};

struct SpriteTag {
  int index = -1;
  std::string name;
};

// Applies one tag body (between '<' and '>') to the style. Returns false for
// text that is not a tag we know, which is then shown as it is. An inline
// sprite is reported through `sprite`.
bool ApplyTag(std::string_view body, Style& style, std::optional<SpriteTag>& sprite) {
  if (body.empty()) return false;
  if (body[0] == '/') {
    const std::string name = Lower(body.substr(1));
    if (name == "color") {
      // A closing tag with nothing open is still taken as a tag and hidden, but changes nothing.
      if (!style.colors.empty()) style.colors.pop_back();
    } else if (name == "size") {
      if (!style.sizes.empty()) style.sizes.pop_back();
    } else if (name == "b") {
      style.bold = std::max(0, style.bold - 1);
    } else if (name == "i") {
      style.italic = std::max(0, style.italic - 1);
    } else {
      return false;
    }
    return true;
  }
  if (body[0] == '#') {
    auto c = ParseColor(body);
    if (!c) return false;
    style.colors.push_back(*c);
    return true;
  }
  // The separator stays at the front of rest: color=red splits into color and =red, while a sprite
  // tag with a name leaves a rest that starts with a space.
  const size_t split = body.find_first_of("= ");
  const std::string name = Lower(body.substr(0, split));
  const std::string_view rest = split == std::string_view::npos ? std::string_view() : body.substr(split);
  if (name == "b" && rest.empty()) {
    ++style.bold;
    return true;
  }
  if (name == "i" && rest.empty()) {
    ++style.italic;
    return true;
  }
  if (rest.empty() || rest[0] != '=') {
    // <sprite name="x">
    if (name == "sprite" && rest.size() > 6 && Lower(rest.substr(0, 6)) == " name=") {
      const std::string_view spriteName = Unquote(rest.substr(6));
      if (spriteName.empty()) return false;
      sprite = SpriteTag{-1, std::string(spriteName)};
      return true;
    }
    return false;
  }
  const std::string_view value = rest.substr(1);
  if (name == "color") {
    auto c = ParseColor(value);
    if (!c) return false;
    style.colors.push_back(*c);
    return true;
  }
  if (name == "size") {
    // The base is the label's own size, not that of an enclosing size tag, so nested 50% tags do
    // not multiply.
    auto s = ParseSize(value, style.baseSize);
    if (!s) return false;
    style.sizes.push_back(*s);
    return true;
  }
  if (name == "sprite") {
    auto index = ParseFloat(Unquote(value));
    if (!index || *index < 0 || *index != static_cast<float>(static_cast<int>(*index))) return false;
    sprite = SpriteTag{static_cast<int>(*index), {}};
    return true;
  }
  return false;
}

// Tabs wrap and measure like spaces. A no-break space is not included, so a line does not wrap at
// it.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }
bool IsBreak(char32_t c) { return c == '\n'; }

std::vector<Glyph> Parse(const std::string& text, const RichTextLabel::Settings& settings) {
  std::vector<Glyph> glyphs;
  Style style{settings.fontSize, settings.color, {}, {}};
  int cpIndex = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (settings.richText && text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      const size_t reopen = text.find('<', i + 1);
      // The closing bracket must come before any further opening one. Otherwise this bracket is
      // shown as text and the later one gets its own try.
      if (close != std::string::npos && (reopen == std::string::npos || reopen > close)) {
        std::optional<SpriteTag> sprite;
        const std::string_view body = std::string_view(text).substr(i + 1, close - i - 1);
        const int tagIndex = cpIndex;
        if (ApplyTag(body, style, sprite)) {
          if (sprite) {
            Glyph g;
            g.info.character = kSpriteCharacter;
            g.info.index = tagIndex;
            g.info.isVisible = true;
            g.info.pointSize = style.size();
            g.info.color = style.color();
            g.info.bold = style.bold > 0;
            g.info.italic = style.italic > 0;
            g.info.spriteIndex = sprite->index;
            g.info.spriteName = sprite->name;
            // A sprite takes a square as wide as the current point size; the measure function is
            // not asked.
            g.advance = style.size();
            glyphs.push_back(std::move(g));
          }
          // Indices count the characters of the source, tags included: a letter after a
          // three-character bold tag at the start has index 3, though it is glyph 0.
          cpIndex += static_cast<int>(utf8::Length(std::string_view(text).substr(i, close + 1 - i)));
          i = close + 1;
          continue;
        }
      }
    }
    const utf8::Character character = utf8::Decode(text, i);
    const char32_t cp = character.value;
    Glyph g;
    g.info.character = cp;
    g.info.index = cpIndex;
    g.info.isVisible = !IsSpace(cp) && !IsBreak(cp) && cp != '\r';
    g.info.pointSize = style.size();
    g.info.color = style.color();
    g.info.bold = style.bold > 0;
    g.info.italic = style.italic > 0;
    if (IsBreak(cp) || cp == '\r')
      g.advance = 0;
    else if (const RichTextLabel::AdvanceMeasure& measure = Measure())
      g.advance = measure(IsSpace(cp) ? U' ' : cp, g.info.bold, g.info.italic) * style.size();
    else
      g.advance = (IsSpace(cp) ? kSpaceAdvance : kLetterAdvance) * style.size();
    glyphs.push_back(std::move(g));
    ++cpIndex;
    i += character.size;
  }
  return glyphs;
}

}  // namespace

RichTextInfo RichTextLabel::Layout(const std::string& text, const Settings& settings) {
  RichTextInfo result;
  result.fontSize = settings.fontSize;
  std::vector<Glyph> glyphs = Parse(text, settings);
  result.characterCount = static_cast<int>(glyphs.size());
  // Empty text, or text of nothing but tags, gets no line entries.
  if (glyphs.empty()) return result;

  // Break into lines of glyph indices.
  const bool wraps = settings.wordWrapping && settings.rectSize.x > 0;
  std::vector<std::vector<size_t>> lines(1);
  float pen = 0;
  for (size_t g = 0; g < glyphs.size(); ++g) {
    auto& line = lines.back();
    line.push_back(g);
    const char32_t c = glyphs[g].info.character;
    if (IsBreak(c)) {
      // This may move the storage, so the reference line must not be used afterwards. The break
      // stays as the last glyph of its line, and a break at the end of the text opens an empty
      // line.
      lines.emplace_back();
      pen = 0;
      continue;
    }
    pen += glyphs[g].advance;
    // A space does not trigger a wrap, so spaces may run past the edge; their width stays in pen
    // and counts at the next character.
    if (!wraps || IsSpace(c) || pen <= settings.rectSize.x + kWrapTolerance) continue;
    // Break after the last space that has a character before it on this line.
    bool seenWord = false;
    // The value line.size() means no break point. Example at size 20 without a measure, width 50,
    // text "aaa bbb": the second b brings pen to 55, the space at position 3 is found, two letters
    // move down and pen restarts at 20.
    size_t lastSpace = line.size();
    for (size_t k = 0; k + 1 < line.size(); ++k) {
      const char32_t lc = glyphs[line[k]].info.character;
      if (IsSpace(lc)) {
        if (seenWord) lastSpace = k;
      } else {
        seenWord = true;
      }
    }
    if (lastSpace == line.size()) continue;  // one long word: it overflows
    std::vector<size_t> moved(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.end());
    // The space stays on the upper line, where the width below leaves it out.
    line.resize(lastSpace + 1);
    pen = 0;
    for (size_t m : moved) pen += glyphs[m].advance;
    lines.push_back(std::move(moved));
  }

  // Line spacing follows the label's own size; a larger size tag does not push lines apart.
  const float lineHeight = kLineHeight * settings.fontSize;
  // The rect's centre is the origin and y points up: with height 100 and size 20, the first line
  // runs from 50 down to 26.
  const float top = settings.rectSize.y * 0.5f;
  const float halfWidth = settings.rectSize.x * 0.5f;
  result.lineCount = static_cast<int>(lines.size());
  for (size_t n = 0; n < lines.size(); ++n) {
    const auto& line = lines[n];
    // Width without trailing spaces and the line break.
    size_t last = line.size();
    while (last > 0 && !glyphs[line[last - 1]].info.isVisible) --last;
    float width = 0;
    for (size_t k = 0; k < last; ++k) width += glyphs[line[k]].advance;

    float x = -halfWidth;
    if (settings.alignment == TextAlignment::Center) x = -width * 0.5f;
    if (settings.alignment == TextAlignment::Right) x = halfWidth - width;
    const float bottom = top - static_cast<float>(n + 1) * lineHeight;

    RichLineInfo lineInfo;
    // A line is empty only after a final line break. Its first index is then one past the last
    // glyph and its last index one less, so a loop from first to last does nothing.
    lineInfo.firstCharacterIndex = line.empty() ? static_cast<int>(glyphs.size()) : static_cast<int>(line.front());
    lineInfo.lastCharacterIndex = line.empty() ? lineInfo.firstCharacterIndex - 1 : static_cast<int>(line.back());
    lineInfo.characterCount = static_cast<int>(line.size());
    lineInfo.width = width;
    lineInfo.top = bottom + lineHeight;
    lineInfo.bottom = bottom;
    result.lineInfo.push_back(lineInfo);

    for (size_t g : line) {
      RichCharacterInfo& info = glyphs[g].info;
      const float right = x + glyphs[g].advance;
      info.lineNumber = static_cast<int>(n);
      info.bottomLeft = {x, bottom, 0};
      // Height follows the character's own point size, so mixed sizes on a line share their bottom
      // edge.
      info.topLeft = {x, bottom + info.pointSize, 0};
      info.topRight = {right, bottom + info.pointSize, 0};
      info.bottomRight = {right, bottom, 0};
      x = right;
    }
  }
  result.characterInfo.reserve(glyphs.size());
  for (auto& g : glyphs) result.characterInfo.push_back(std::move(g.info));
  return result;
}

RichTextLabel::RichTextLabel() { MarkChanged(); }

void RichTextLabel::SetAdvanceMeasure(AdvanceMeasure measure) {
  Measure() = std::move(measure);
  // New advances can change any line break, so the labels on living objects are all marked again.
  for (const auto& object : World::Objects()) {
    if (!object || !object->IsAlive()) continue;
    for (RichTextLabel* label : object->GetComponents<RichTextLabel>()) label->MarkChanged();
  }
}

void RichTextLabel::MarkChanged() {
  // dirty means the layout is out of date; queued means the shared list holds an entry. They
  // differ after a direct RebuildLayout, which clears dirty but leaves the entry, and queued then
  // prevents a second one.
  dirty = true;
  if (queued) return;
  queued = true;
  ChangedLabels().emplace_back(this);
}

void RichTextLabel::LayOutChanged() {
  auto& changed = ChangedLabels();
  if (changed.empty()) return;
  // The list is taken over first, so entries added during the loop go to the shared list and do
  // not disturb the iteration.
  std::vector<Ref<RichTextLabel>> pending = std::move(changed);
  changed.clear();
  for (Ref<RichTextLabel>& ref : pending) {
    RichTextLabel* label = ref.Get();
    if (!label) continue;
    if (!label->dirty) {
      label->queued = false;  // laid out by hand meanwhile
      continue;
    }
    // A label that cannot be shown yet goes back with queued still true, and is tried again at the
    // next call.
    if (!label->IsAttached() || !label->gameObject().activeInHierarchy()) {
      changed.push_back(std::move(ref));
      continue;
    }
    label->queued = false;
    label->RebuildLayout();
  }
}

void RichTextLabel::SetText(std::string value) {
  if (value == content) return;
  content = std::move(value);
  MarkChanged();
}

void RichTextLabel::SetFont(std::shared_ptr<FontAsset> value) {
  if (value == fontAsset) return;
  fontAsset = std::move(value);
  MarkChanged();
}

void RichTextLabel::SetFontSize(float value) {
  // Clamped before the comparison, so -5 on a label of size 0 counts as no change.
  value = std::max(0.0f, value);
  if (value == size) return;
  size = value;
  MarkChanged();
}

void RichTextLabel::SetColor(Color value) {
  if (value == tint) return;
  tint = value;
  MarkChanged();
}

void RichTextLabel::SetAlignment(TextAlignment value) {
  if (value == align) return;
  align = value;
  MarkChanged();
}

void RichTextLabel::SetRectSize(Vector2 value) {
  if (value == rect) return;
  rect = value;
  MarkChanged();
}

void RichTextLabel::SetWordWrapping(bool value) {
  if (value == wrap) return;
  wrap = value;
  MarkChanged();
}

void RichTextLabel::SetRichText(bool value) {
  if (value == markup) return;
  markup = value;
  MarkChanged();
}

void RichTextLabel::RebuildLayout() {
  info = Layout(content, Settings{size, tint, align, rect, wrap, markup});
  // The queue entry is left in place; LayOutChanged drops it if the label has not changed again by
  // then.
  dirty = false;
}

}  // namespace engine
