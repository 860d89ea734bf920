#pragma once
// The engine's log: every line of the game ends up here. Output goes to the
// installed sink (stderr by default); tests install a LogCapture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines (a library's own detail) reach stderr only with
// DRAGSTRIP_LOG_DEBUG set; captures get every line.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Returns the previous sink so that scoped captures can restore it.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped by the default sink (not by captures).
  static void SetStderrLevel(LogLevel level);
};

// Collects every line written while it is alive (and still forwards nothing to stderr).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { entries.clear(); }

 private:
  std::vector<LogEntry> entries;
  Log::Sink previous;
};

}  // namespace engine
