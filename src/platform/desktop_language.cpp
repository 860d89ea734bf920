/*
 * Picks the first locale variable that has a value, cuts it down to its language code and looks
 * that code up in a fixed table.
 */
#include "platform/desktop_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// Codes are matched whole and in lower case, so a three-letter code such as "deu" finds nothing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kLanguages{{
    {"en", "English"}, {"pl", "Polish"},     {"de", "German"},  {"da", "Danish"},   {"es", "Spanish"},
    {"fr", "French"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},
    {"nl", "Dutch"},   {"pt", "Portuguese"}, {"ru", "Russian"}, {"th", "Thai"},     {"tr", "Turkish"},
    {"zh", "Chinese"}, {"ar", "Arabic"},
}};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const size_t end = locale.find_first_of("_.@");
  std::string language(locale.substr(0, end));
  // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
  // cast.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The codeset is already cut off here, so "C.UTF-8" arrives as "c" and counts as English.
  if (language.empty() || language == "c" || language == "posix") return "English";
  for (const auto& [code, name] : kLanguages)
    if (language == code) return std::string(name);
  return "Unknown";
}

std::string DesktopLanguage() {
  // A variable that is set but empty is passed over like an unset one.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
  return LanguageOfLocale("");
}

}  // namespace platform
