/*
 * Keeps one current language, English until set, which the overloads without a language argument
 * read at each call; the environment lookup only returns a language and does not set it.
 */
#include <cstdlib>
#include <string_view>

#include "res/resources.h"

namespace {

Language g_language = Language::English;

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  return language == "ko" ? Language::Korean : Language::English;
}

Language LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides: LC_ALL "C" gives English even when LANG is
    // "ko_KR.UTF-8".
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return Language::English;
}

void SetResourceLanguage(Language language) {
  g_language = language;
}

Language ResourceLanguage() {
  return g_language;
}

const ResourceModule& BrindleResources() {
  return BrindleResources(g_language);
}

const char* LoadResourceString(int id) {
  return LoadResourceString(g_language, id);
}
