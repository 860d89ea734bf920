/*
 * Prepares the game's messages and passes them to the engine log. The public calls cut the text or
 * append a context name, then Write picks the engine function for the level; exceptions bypass
 * Write because they have a log level of their own. The debug-build flag and the count of drawn
 * lines are state shared by the whole process.
 */
#include "core/debug.h"

#include <stdexcept>

#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/utf8.h"

namespace {

// The build type gives just the starting value; SetDebugBuild can change it at run time.
bool debugBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif
int drawnLines = 0;

// The limit is in characters, so the cut goes through the UTF-8 helper: cutting at a byte count
// could split a character of several bytes.
std::string Cut(std::string_view message) {
  return std::string(engine::utf8::Prefix(message, Debug::charLimit));
}

}  // namespace

std::string Debug::WithContext(std::string_view message, const engine::Object* context) {
  std::string text(message);
  // A null context, or an object that is neither a component nor a game object, fails both casts
  // and leaves the message unchanged. A game object named "Car" turns "Lost" into "Lost (context:
  // Car)".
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
  // This check does not depend on NDEBUG, so it throws in release builds too.
  if (!condition) throw std::runtime_error("");
}

bool Debug::isDebugBuild() { return debugBuild; }
void Debug::SetDebugBuild(bool value) { debugBuild = value; }

std::string Debug::Format(std::string_view format, const std::vector<std::string>& values) {
  // Each string becomes a Text argument, so number specifiers have no effect here: "{0:N0}" with
  // "1234" gives "1234", not "1,234".
  return FormatWith(format, FormatArguments(values.begin(), values.end()));
}

std::string Debug::FormatWith(std::string_view format, const FormatArguments& values) {
  std::optional<std::string> text = CompositeFormat::Format(format, values);
  return text ? std::move(*text) : std::string(format);
}
