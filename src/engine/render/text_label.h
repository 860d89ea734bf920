#pragma once
// The 3D text label: a text in a font at a size and colour. Headless it only
// holds what a front end would draw.

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object_copy.h"
#include "engine/assets/font.h"
#include "engine/render/text_alignment.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class TextLabel : public Component {
  COPYABLE_COMPONENT(TextLabel)

 public:
  // Size used when neither the label nor a font gives one.
  static constexpr int kDefaultFontSize = 16;

  const std::string& text() const { return content; }
  void SetText(std::string value) { content = std::move(value); }
  std::shared_ptr<Font> font() const { return fontHandle; }
  void SetFont(std::shared_ptr<Font> value) { fontHandle = std::move(value); }
  // 0 means the font's own size.
  int fontSize() const { return size; }
  void SetFontSize(int value) { size = value < 0 ? 0 : value; }
  // The size the label is drawn at: its own, else the font's.
  int EffectiveFontSize() const;
  FontStyle fontStyle() const { return style; }
  void SetFontStyle(FontStyle value) { style = value; }
  Color color() const { return tint; }
  void SetColor(Color value) { tint = value; }
  TextPivot anchor() const { return anchorPoint; }
  void SetAnchor(TextPivot value) { anchorPoint = value; }
  TextAlignment alignment() const { return align; }
  void SetAlignment(TextAlignment value) { align = value; }
  float characterSize() const { return charSize; }
  void SetCharacterSize(float value) { charSize = value; }
  float lineSpacing() const { return spacing; }
  void SetLineSpacing(float value) { spacing = value; }
  bool richText() const { return rich; }
  void SetRichText(bool value) { rich = value; }
  // Lying on its object's plane, read from the side its forward axis points
  // away from (a number painted on a surface) rather than always turned to
  // the camera: a front end narrows it as the plane turns away and shows
  // nothing from behind.
  bool onSurface() const { return surface; }
  void SetOnSurface(bool value) { surface = value; }

 private:
  std::string content;
  std::shared_ptr<Font> fontHandle;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  Color tint = Color::White();
  TextPivot anchorPoint = TextPivot::TopLeft;
  TextAlignment align = TextAlignment::Left;
  float charSize = 1;
  float spacing = 1;
  bool rich = true;
  bool surface = false;
};

inline int TextLabel::EffectiveFontSize() const {
  if (size > 0) return size;
  if (fontHandle && fontHandle->fontSize > 0) return fontHandle->fontSize;
  return kDefaultFontSize;
}

}  // namespace engine
