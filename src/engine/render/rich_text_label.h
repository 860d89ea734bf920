#pragma once
// The rich-text label: text with mark-up in a font asset, laid out in a rect
// by a simple deterministic rule so that the game can place things over
// characters (currency icons over placeholder letters).
//
// Layout rule (local space; the rect is centred on the object's origin, x
// right, y up; s = the size in force for the character):
//   - Mark-up tags take no room and are not characters: <color=#RRGGBB[AA]>,
//     <color=name>, <#RRGGBB[AA]> and </color>; <b> </b> <i> </i>;
//     <size=N>, <size=+N>, <size=-N>, <size=N%> (relative to fontSize) and
//     </size>. A tag that does not parse is shown as plain text.
//   - <sprite=N> or <sprite name="x"> is one visible character, s wide.
//   - Every other code point is a character: a space (or tab) advances
//     0.25 s, a line break 0, anything else 0.5 s. Bold takes no extra room.
//     A front end that draws the text in a face of its own measures the
//     advances in that face instead (SetAdvanceMeasure), so that what is
//     placed over characters lands where they are drawn.
//   - Lines are 1.2 × fontSize apart whatever sizes the tags set; line 0 has
//     its top at the rect's top edge (y = height / 2).
//   - With word wrapping on and a rect width above 0, a line breaks at its
//     last space when a character would end beyond the width; the space stays
//     at the end of the earlier line. A word wider than the rect is not split.
//     "\n" always breaks.
//   - A line's width is the sum of its advances without trailing spaces and
//     the line break. Left lines start at -width / 2 of the rect, centred ones
//     at -lineWidth / 2, right ones end at +width / 2.
//   - A character's box runs from its pen position over its advance, and from
//     its line's bottom (top - (line + 1) × 1.2 × fontSize) up by s.
//   - Spaces, tabs and line breaks are characters that are not visible; a
//     letter coloured fully transparent is still visible (it holds room).
//   - Colour of a character: the innermost colour tag with its alpha times the
//     label colour's alpha; outside colour tags the label colour.
//
// The layout is recomputed by RebuildLayout(), and once per frame after
// LateUpdate for labels changed since their last layout (as a renderer would
// before drawing). textInfo() is the last layout, so it can be stale in
// between, as on a real engine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object_copy.h"
#include "engine/assets/font.h"
#include "engine/render/text_alignment.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct RichCharacterInfo {
  char32_t character = 0;  // U+FFFC for an inline sprite
  int index = 0;           // code-point index in the label's text, mark-up included
  bool isVisible = false;
  int lineNumber = 0;
  float pointSize = 0;
  Color color;
  bool bold = false;
  bool italic = false;
  int spriteIndex = -1;    // inline sprites only
  std::string spriteName;  // inline sprites given by name
  Vector3 bottomLeft;
  Vector3 topLeft;
  Vector3 topRight;
  Vector3 bottomRight;
};

struct RichLineInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;
  int characterCount = 0;
  float width = 0;
  float top = 0;
  float bottom = 0;
};

struct RichTextInfo {
  int characterCount = 0;
  int lineCount = 0;  // 0 for an empty text; a final "\n" opens one more line
  float fontSize = 0;  // the size the layout used
  std::vector<RichCharacterInfo> characterInfo;
  std::vector<RichLineInfo> lineInfo;
};

class RichTextLabel : public Behaviour {
  COPYABLE_COMPONENT(RichTextLabel)

 public:
  static constexpr float kDefaultFontSize = 36;

  RichTextLabel();

  const std::string& text() const { return content; }
  void SetText(std::string value);
  std::shared_ptr<FontAsset> font() const { return fontAsset; }
  void SetFont(std::shared_ptr<FontAsset> value);
  float fontSize() const { return size; }
  void SetFontSize(float value);
  Color color() const { return tint; }
  void SetColor(Color value);
  TextAlignment alignment() const { return align; }
  void SetAlignment(TextAlignment value);
  float rectWidth() const { return rect.x; }
  float rectHeight() const { return rect.y; }
  Vector2 rectSize() const { return rect; }
  void SetRectSize(Vector2 value);
  bool wordWrapping() const { return wrap; }
  void SetWordWrapping(bool value);
  // Off: tags are shown as plain text.
  bool richText() const { return markup; }
  void SetRichText(bool value);

  // Lays the text out now.
  void RebuildLayout();
  const RichTextInfo& textInfo() const { return info; }
  // Changed since the last layout.
  bool layoutDirty() const { return dirty; }
  // The frame's layout pass: every label changed since its last layout whose
  // object is active is laid out again. Only changed labels are visited; one
  // on an inactive object waits for it.
  static void LayOutChanged();

  // The layout of a text with these settings, without a label.
  struct Settings {
    float fontSize = kDefaultFontSize;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Left;
    Vector2 rectSize;
    bool wordWrapping = true;
    bool richText = true;
  };
  static RichTextInfo Layout(const std::string& text, const Settings& settings);

  // A character's advance in ems (bold, italic), as the face that draws it
  // has it; empty: the rule above. Every label is laid out again.
  using AdvanceMeasure = std::function<float(char32_t, bool, bool)>;
  static void SetAdvanceMeasure(AdvanceMeasure measure);

 private:
  std::string content;
  std::shared_ptr<FontAsset> fontAsset;
  float size = kDefaultFontSize;
  Color tint = Color::White();
  TextAlignment align = TextAlignment::Left;
  Vector2 rect;
  bool wrap = true;
  bool markup = true;
  bool dirty = true;
  bool queued = false;  // waiting for the layout pass
  RichTextInfo info;

  void MarkChanged();
};

}  // namespace engine
