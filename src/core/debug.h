#pragma once
// The game's log facade: every log call of the game goes through here. Single
// information and warning messages are cut to `charLimit` characters; errors,
// formatted messages and messages with a context pass whole.

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/vector3.h"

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
    Write(Level::Info, Format(format, {ToText(values)...}));
  }

  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const engine::Object* context);
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... values) {
    Write(Level::Warning, Format(format, {ToText(values)...}));
  }

  static void LogError(std::string_view message);
  static void LogError(std::string_view message, const engine::Object* context);
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... values) {
    Write(Level::Error, Format(format, {ToText(values)...}));
  }

  static void LogException(const std::exception& exception);

  // Debug lines are kept for a developer overlay to draw; headless they are only counted.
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

  // "{0} of {1}" composite formatting. A placeholder without a value, or an
  // unbalanced brace, leaves the format text as it is.
  static std::string Format(std::string_view format, const std::vector<std::string>& values);

 private:
  enum class Level { Info, Warning, Error };
  static void Write(Level level, std::string_view message);

  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
};
