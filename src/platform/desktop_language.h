#pragma once
// A desktop's language, as the device facts name languages ("German",
// "Russian", ...), from the locale the environment gives the game: LC_ALL,
// else LC_MESSAGES, else LANG, as the C library picks the messages' locale.
// An unset, "C" or "POSIX" locale is English; a language the game has no name
// for is "Unknown", which the texts treat like any language without a table.

#include <string>
#include <string_view>

namespace platform {

// "de_AT.UTF-8" -> "German"; "" -> "English".
std::string LanguageOfLocale(std::string_view locale);
// The language of this process's environment.
std::string DesktopLanguage();

}  // namespace platform
