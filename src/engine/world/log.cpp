/*
 * Passes each log line to one replaceable sink, which starts as the stderr writer. Level filtering
 * happens inside that writer, not in Log::Write, and LogCapture works by putting its own sink in
 * place for its lifetime.
 */
#include "engine/world/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

LogLevel& StderrLevel() {
  // The environment is read once, on first use. Quiet wins if both variables are set, and a
  // variable set to an empty value counts as unset.
  static LogLevel level = [] {
    const char* quiet = std::getenv("DRAGSTRIP_LOG_QUIET");
    if (quiet && *quiet) return LogLevel::Error;
    const char* debug = std::getenv("DRAGSTRIP_LOG_DEBUG");
    return debug && *debug ? LogLevel::Debug : LogLevel::Info;
  }();
  return level;
}

void StderrSink(LogLevel level, std::string_view message) {
  if (level < StderrLevel()) return;
  // A string_view need not end in a zero byte, so each length is passed along, cast to the int
  // that the format expects.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
               LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = StderrSink;
  return sink;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& sink = CurrentSink();
  // An empty sink drops the line; calling an empty std::function would throw.
  if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetStderrLevel(LogLevel level) { StderrLevel() = level; }

// Captures must end in reverse order of creation, since each one puts back the sink it replaced.
LogCapture::LogCapture() {
  previous = Log::SetSink([this](LogLevel level, std::string_view message) {
    entries.push_back({level, std::string(message)});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& e : entries)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& e : entries)
    if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  // Matches the exact level: one Error and one Exception line give 1 for Error, not 2.
  for (const auto& e : entries) n += e.level == level;
  return n;
}

}  // namespace engine
