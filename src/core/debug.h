#pragma once
// The game's log facade: every log call of the game goes through here. Single
// information and warning messages are cut to `charLimit` characters; errors,
// formatted messages and messages with a context pass whole. Formatted
// messages go through the game's one formatter (CompositeFormat) in the
// invariant number format, so "{0:N0}" or "{1:F2}" read as they do on screen
// apart from the group separator.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/composite_format.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
}

class Debug {
 public:
  static constexpr int charLimit = 1000;

  static void Log(std::string_view message);
  static void Log(std::string_view message, const engine::Object* context);
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... values) {
    Write(Level::Info, FormatWith(format, {FormatArgument::Of(values)...}));
  }
  template <class... Args>
  static void LogFormat(const engine::Object* context, std::string_view format, const Args&... values) {
    Write(Level::Info, WithContext(FormatWith(format, {FormatArgument::Of(values)...}), context));
  }

  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const engine::Object* context);
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... values) {
    Write(Level::Warning, FormatWith(format, {FormatArgument::Of(values)...}));
  }
  template <class... Args>
  static void LogWarningFormat(const engine::Object* context, std::string_view format, const Args&... values) {
    Write(Level::Warning, WithContext(FormatWith(format, {FormatArgument::Of(values)...}), context));
  }

  static void LogError(std::string_view message);
  static void LogError(std::string_view message, const engine::Object* context);
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... values) {
    Write(Level::Error, FormatWith(format, {FormatArgument::Of(values)...}));
  }
  template <class... Args>
  static void LogErrorFormat(const engine::Object* context, std::string_view format, const Args&... values) {
    Write(Level::Error, WithContext(FormatWith(format, {FormatArgument::Of(values)...}), context));
  }

  static void LogException(const std::exception& exception);

  // Headless there is nothing to draw debug lines on: they are only counted,
  // so a developer tool's calls can be checked.
  static void DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                       const engine::Color& color = engine::Color::White(), float duration = 0,
                       bool depthTest = true);
  static void DrawRay(const engine::Vector3& start, const engine::Vector3& direction,
                      const engine::Color& color = engine::Color::White(), float duration = 0,
                      bool depthTest = true);
  static int DrawnLineCount();

  // Raises an error (a plain exception without message) when the condition is false.
  static void Assert(bool condition);

  static bool isDebugBuild();
  static void SetDebugBuild(bool value);

  // "{0} of {1}" composite formatting of ready texts. A format that fails (a
  // placeholder without a value, an unbalanced brace) is logged as it is.
  static std::string Format(std::string_view format, const std::vector<std::string>& values);
  static std::string FormatWith(std::string_view format, const FormatArguments& values);

 private:
  enum class Level { Info, Warning, Error };
  static void Write(Level level, std::string_view message);
  // The message with the context's name appended: the engine log has no
  // context field.
  static std::string WithContext(std::string_view message, const engine::Object* context);

};
