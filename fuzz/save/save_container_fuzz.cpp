// The save container read from any bytes, and any sections written and read
// back. Oracles: a container that reads writes back to a text that reads as
// the same sections; any sections write to a text that reads, identical to
// them when their texts are UTF-8; a conflict message yields a container or
// nothing; no outside JSON, however nested, can overflow what prints it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/json_printer.h"
#include "core/json_text.h"
#include "engine/world/log.h"
#include "player/save_container.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// Sections from raw bytes: keys and texts alternate, separated by NUL; a
// section whose text is a lone "\x01" is null.
SaveContainer::Sections SectionsOf(std::string_view bytes) {
  SaveContainer::Sections sections;
  while (!bytes.empty()) {
    const size_t keyEnd = bytes.find('\0');
    const std::string key(bytes.substr(0, keyEnd));
    bytes = keyEnd == std::string_view::npos ? std::string_view() : bytes.substr(keyEnd + 1);
    const size_t valueEnd = bytes.find('\0');
    const std::string value(bytes.substr(0, valueEnd));
    bytes = valueEnd == std::string_view::npos ? std::string_view() : bytes.substr(valueEnd + 1);
    if (value == "\x01")
      sections[key] = std::nullopt;
    else
      sections[key] = value;
  }
  return sections;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string error;
  if (const auto sections = SaveContainer::Parse(text, error)) {
    const std::string written = SaveContainer::Write(*sections);
    const auto again = SaveContainer::Parse(written, error);
    Check(again.has_value());
    Check(*again == *sections);
    Check(SaveContainer::Write(*again) == written);
  }

  const SaveContainer::Sections raw = SectionsOf(text);
  const std::string written = SaveContainer::Write(raw);
  const auto back = SaveContainer::Parse(written, error);
  Check(back.has_value());
  Check(SaveContainer::Write(*back) == written);
  bool allUtf8 = true;
  for (const auto& [key, value] : raw) allUtf8 = allUtf8 && IsUtf8(key) && (!value || IsUtf8(*value));
  if (allUtf8) Check(*back == raw);

  const std::string carried = SaveContainer::FromConflictMessage(text, error);
  if (!carried.empty()) Check(SaveContainer::IsValid(carried));

  if (const auto value = JsonText::Parse(text, error)) {
    (void)JSONPrinter::Print(*value);
    (void)JsonText::Dump(*value);
  }
  return 0;
}
