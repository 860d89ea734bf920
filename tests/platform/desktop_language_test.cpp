/*
 * Checks how a locale string becomes a language name and which environment variable supplies that
 * locale. The first test passes strings straight in; the second sets LC_ALL, LC_MESSAGES and LANG
 * through a scoped helper that puts the old values back.
 */
#include "platform/desktop_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(DesktopLanguageTest, ALocaleNamesItsLanguage) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"de_DE.UTF-8", "German"}, {"ru_RU.UTF-8", "Russian"}, {"pt_BR", "Portuguese"}, {"da_DK.utf8", "Danish"},
      {"tr_TR@euro", "Turkish"}, {"fr", "French"},           {"EN_gb", "English"},    {"C.UTF-8", "English"},
      {"POSIX", "English"},      {"", "English"},            {"sv_SE.UTF-8", "Unknown"}, {"nb_NO", "Unknown"},
  };
  // Region, encoding and modifier don't count, nor does case: "EN_gb" is English. "C", "POSIX" and
  // an empty locale give English, while an unlisted language gives "Unknown".
  for (const auto& c : cases) EXPECT_EQ(platform::LanguageOfLocale(c.locale), c.language) << c.locale;
}

// Sets or clears an environment variable for its lifetime.
class EnvironmentVariable {
 public:
  // Keeps the name as a bare pointer, so it must outlive the object; the old value is copied
  // because setenv may invalidate what getenv returned. A null value unsets the variable, an empty
  // one sets it to "".
  EnvironmentVariable(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (before) {
      setenv(name, before->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  const char* name;
  std::optional<std::string> before;
};

TEST(DesktopLanguageTest, TheMessagesLocaleOfTheEnvironmentWinsAsTheCLibraryPicksIt) {
  {
    // Sets or clears all three, so the locale of the machine running the test can't leak in.
    EnvironmentVariable all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(platform::DesktopLanguage(), "Russian");
  }
  {
    EnvironmentVariable all("LC_ALL", nullptr), messages("LC_MESSAGES", "de_DE"), lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(platform::DesktopLanguage(), "German");
  }
  {
    EnvironmentVariable all("LC_ALL", "it_IT"), messages("LC_MESSAGES", "de_DE"), lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(platform::DesktopLanguage(), "Italian");
  }
  {
    EnvironmentVariable all("LC_ALL", ""), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(platform::DesktopLanguage(), "English");
  }
}

}  // namespace
