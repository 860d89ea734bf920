#pragma once
// Immediate-mode GUI for the developer screens, called from OnGUI.
//
// Rects are pixels from the top-left corner of the screen, y growing downwards;
// inside a window they are relative to the window's corner. Headless, every
// pass (step 7, around the OnGUI hooks) is recorded as a list of controls,
// and tests act on the next pass through GuiTesting: press a button by its
// label or its rect, type into a text field, move a slider, drag a window.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/text_alignment.h"
#include "engine/math/vector2.h"

namespace engine {

struct GUITextStyle {
  Color textColor = Color::White();
  TextPivot alignment = TextPivot::TopLeft;
  int fontSize = 0;  // 0: the theme's font size
  bool wordWrap = false;
};

struct GUITheme {
  GUITextStyle label;
  GUITextStyle button{Color::White(), TextPivot::Center};
  GUITextStyle box{Color::White(), TextPivot::TopCenter};
  GUITextStyle textField;
  GUITextStyle window{Color::White(), TextPivot::TopCenter};
};

enum class GUIControlKind { Button, RepeatButton, Box, Label, TextField, HorizontalSlider, Window };

// One control of a recorded pass.
struct GUIControl {
  GUIControlKind kind = GUIControlKind::Label;
  Rect rect;           // on the screen (a window's contents offset by the window)
  std::string label;   // caption, label or box text, a text field's text, a window's title
  float value = 0;     // a slider's value after the pass
  float minValue = 0;  // a slider's ends
  float maxValue = 0;
  int windowId = -1;   // the window the control sits in, or a window's own id
  bool enabled = true;
  Color color = Color::White();
  int depth = 0;
  bool activated = false;  // a button that returned true, a field or slider that changed, a window moved
};

class GUI {
 public:
  using WindowFunction = std::function<void(int windowId)>;

  // True in the pass in which it is pressed.
  static bool Button(Rect rect, std::string_view label);
  // True in every pass while held.
  static bool RepeatButton(Rect rect, std::string_view label);
  static void Box(Rect rect, std::string_view label);
  static void Box(Rect rect, std::string_view label, const GUITextStyle& style);
  static void Label(Rect rect, std::string_view label);
  static void Label(Rect rect, std::string_view label, const GUITextStyle& style);
  // The text after this pass's editing; maxLength counts characters (0: no limit).
  static std::string TextField(Rect rect, std::string_view text, int maxLength = 0);
  // The value after this pass, kept between the two ends (in either order).
  static float HorizontalSlider(Rect rect, float value, float leftValue, float rightValue);
  // Calls `contents` with the window's id; returns the window's rect after this
  // pass (moved when it was dragged and the contents called DragWindow).
  static Rect Window(int id, Rect rect, const WindowFunction& contents, std::string_view title);
  // Inside a window's contents: the window can be dragged (by the given area of it).
  static void DragWindow();
  static void DragWindow(Rect area);

  // State for the controls that follow; every pass starts enabled, white, depth 0.
  static bool enabled() { return guiEnabled; }
  static void SetEnabled(bool value) { guiEnabled = value; }
  static Color color() { return guiColor; }
  static void SetColor(Color value) { guiColor = value; }
  static int depth() { return guiDepth; }
  static void SetDepth(int value) { guiDepth = value; }
  static GUITheme& theme();

  // Step 7, around the OnGUI hooks. Calls outside a pass do nothing and return
  // their input unchanged.
  static void BeginPass();
  static void EndPass();
  static void Reset();

 private:
  static inline bool guiEnabled = true;
  static inline Color guiColor = Color::White();
  static inline int guiDepth = 0;
};

// Tests: what the last pass drew, and input for the next pass. Input that no
// control of the next pass takes is dropped with a log line.
class GuiTesting {
 public:
  static const std::vector<GUIControl>& LastPass();
  // The first control of the last pass with that label (null when none).
  static const GUIControl* Find(std::string_view label);
  static int PassCount();

  // The first enabled button or repeat button with that label (or rect) is pressed.
  static void Press(std::string_view label);
  static void Press(Rect rect);
  // A repeat button held over several passes, until Release.
  static void Hold(std::string_view label);
  static void Release(std::string_view label);
  // The text field (or slider) with exactly that rect on the screen.
  static void SetText(Rect rect, std::string text);
  static void SetSlider(Rect rect, float value);
  // Moves the window by delta when its contents allow dragging.
  static void DragWindow(int windowId, Vector2 delta);
};

}  // namespace engine
