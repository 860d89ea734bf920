#include "core/debug.h"

#include <charconv>
#include <stdexcept>

#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/utf8.h"

namespace {

bool debugBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif
int drawnLines = 0;

std::string Cut(std::string_view message) {
  return std::string(engine::utf8::Prefix(message, Debug::charLimit));
}

}  // namespace

std::string Debug::WithContext(std::string_view message, const engine::Object* context) {
  std::string text(message);
  if (auto* component = dynamic_cast<const engine::Component*>(context))
    text += " (context: " + component->name() + ")";
  else if (auto* object = dynamic_cast<const engine::GameObject*>(context))
    text += " (context: " + object->name + ")";
  return text;
}

void Debug::Write(Level level, std::string_view message) {
  switch (level) {
    case Level::Info: engine::Log::Info(message); break;
    case Level::Warning: engine::Log::Warning(message); break;
    case Level::Error: engine::Log::Error(message); break;
  }
}

void Debug::Log(std::string_view message) { Write(Level::Info, Cut(message)); }
void Debug::Log(std::string_view message, const engine::Object* context) {
  Write(Level::Info, WithContext(message, context));
}

void Debug::LogWarning(std::string_view message) { Write(Level::Warning, Cut(message)); }
void Debug::LogWarning(std::string_view message, const engine::Object* context) {
  Write(Level::Warning, WithContext(message, context));
}

void Debug::LogError(std::string_view message) { Write(Level::Error, message); }
void Debug::LogError(std::string_view message, const engine::Object* context) {
  Write(Level::Error, WithContext(message, context));
}

void Debug::LogException(const std::exception& exception) {
  engine::Log::Write(engine::LogLevel::Exception, exception.what());
}

void Debug::DrawLine(const engine::Vector3&, const engine::Vector3&, const engine::Color&, float, bool) {
  ++drawnLines;
}

void Debug::DrawRay(const engine::Vector3&, const engine::Vector3&, const engine::Color&, float, bool) {
  ++drawnLines;
}

int Debug::DrawnLineCount() { return drawnLines; }

void Debug::Assert(bool condition) {
  if (!condition) throw std::runtime_error("");
}

bool Debug::isDebugBuild() { return debugBuild; }
void Debug::SetDebugBuild(bool value) { debugBuild = value; }

std::string Debug::Format(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      const size_t close = format.find('}', i);
      if (close == std::string_view::npos) return std::string(format);
      std::string_view inside = format.substr(i + 1, close - i - 1);
      inside = inside.substr(0, inside.find_first_of(",:"));
      size_t index = 0;
      auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
      if (ec != std::errc() || ptr != inside.data() + inside.size() || index >= values.size())
        return std::string(format);
      out += values[index];
      i = close;
    } else if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') ++i;
      out += '}';
    } else {
      out += c;
    }
  }
  return out;
}
