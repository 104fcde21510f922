// The texts that are not the recorders' own (the About box, its menu entry,
// the hidden Cancel button) follow the user's language: Korean for Korean
// locales, English for every other. Everything else reads the same in both.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "framework/version.h"
#include "res/resource.h"
#include "res/resources.h"
#include "tests/support/resource_language.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/recorders.h"

namespace {

// Checks the user's language from its source to the screen: locale names and environment variables
// are mapped to a Language, then windows are created under a chosen resource language and their
// texts read back. The order matters in the window tests: first the language, then the headless
// backend, then the dialog. The About box is read from inside its modal driver, which also closes
// it. The last test dumps the main window's texts in both languages and compares them line by
// line, so that a difference names its control.
std::string LanguageName(Language language) {
  return language == Language::Korean ? "Korean" : "English";
}

struct LocaleCase {
  const char* locale;
  Language language;
};

TEST(LanguageOfLocale, KoreanOnlyForKoreanLocales) {
  // "kok_IN" begins with the letters "ko" but names another language, so comparing the first two
  // letters is not enough: the code has to end there or be followed by a separator such as '_',
  // '.' or '@'.
  const LocaleCase cases[] = {
      {"ko_KR.UTF-8", Language::Korean}, {"ko_KR", Language::Korean},
      {"ko", Language::Korean},          {"ko.UTF-8", Language::Korean},
      {"ko_KR@cjk", Language::Korean},   {"en_US.UTF-8", Language::English},
      {"en_GB", Language::English},      {"C", Language::English},
      {"C.UTF-8", Language::English},    {"POSIX", Language::English},
      {"", Language::English},           {"kok_IN", Language::English},
      {"de_DE@euro", Language::English}, {"ja_JP.UTF-8", Language::English},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(LanguageName(LanguageOfLocale(c.locale)), LanguageName(c.language)) << c.locale;
  }
}

// Sets or unsets environment variables for as long as it lives.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before the change, because the pointer from getenv may not survive a
    // setenv. The optional keeps a variable that was unset apart from one that was set to an empty
    // string.
    m_saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Restores in reverse order, so that a name set twice ends with its oldest value: after A was
    // changed to B and then to C, B is put back first and A last.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

struct EnvironmentCase {
  // In these three fields nullptr unsets the variable, while "" sets it to an empty value.
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  Language language;
};

TEST(LanguageFromEnvironment, TheFirstOfLcAllLcMessagesAndLangThatIsSetDecides) {
  const EnvironmentCase cases[] = {
      {nullptr, nullptr, "ko_KR.UTF-8", Language::Korean},
      {nullptr, nullptr, "en_US.UTF-8", Language::English},
      {nullptr, "ko_KR.UTF-8", "en_US.UTF-8", Language::Korean},
      {nullptr, "C", "ko_KR.UTF-8", Language::English},
      {"en_US.UTF-8", "ko_KR.UTF-8", "ko_KR.UTF-8", Language::English},
      {"ko_KR.UTF-8", nullptr, "en_US.UTF-8", Language::Korean},
      {"", "", "ko_KR.UTF-8", Language::Korean},  // empty means unset
      {nullptr, nullptr, nullptr, Language::English},
  };
  for (const EnvironmentCase& c : cases) {
    // Lives for one case, so its destructor restores the variables before the next case begins.
    // All three are set or unset each time; otherwise the locale of whoever runs the tests could
    // decide the result.
    ScopedEnvironment environment;
    environment.Set("LC_ALL", c.lcAll);
    environment.Set("LC_MESSAGES", c.lcMessages);
    environment.Set("LANG", c.lang);
    EXPECT_EQ(LanguageName(LanguageFromEnvironment()), LanguageName(c.language))
        << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
        << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

// "1.0" of "1.0.0": the About box names the major and minor version.
std::string MajorMinor(const std::string& version) {
  // For "1.0.0" the inner find gives 1, the outer one searches from 2 and gives 3, and the first
  // three characters are "1.0". Without a second dot the outer find gives npos and the whole text
  // is returned.
  return version.substr(0, version.find('.', version.find('.') + 1));
}

struct LanguageTexts {
  Language language;
  std::string menuEntry;
  std::string aboutCaption;
  std::string aboutVersion;
  std::string aboutOk;
  std::string cancel;
};

// GoogleTest finds this overload by the argument's type and prints the language as the parameter's
// value in its messages.
void PrintTo(const LanguageTexts& texts, std::ostream* out) {
  *out << LanguageName(texts.language);
}

// What a user meets of the About box, and the main window's Cancel button.
struct AboutTexts {
  std::string menuEntry, caption, version, ok, cancel;
};

AboutTexts TextsOfMainWindowAndAboutBox() {
  ScopedHeadlessBackend headless;
  CBrindleDlg dlg;
  EXPECT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  AboutTexts texts;
  const auto& commands = dlg.GetSafeHwnd()->MenuCommands();
  // With any other number of commands the entry stays empty, so the comparison in the test fails
  // instead of an index going out of range.
  if (commands.size() == 1) texts.menuEntry = commands[0].text;
  texts.cancel = dlg.GetSafeHwnd()->FindChild(IDCANCEL)->Text();
  // Must be installed before the command is sent. It fills texts by reference, since the box's
  // window is at hand only during this call.
  headless.backend.modalDriver = [&texts](Window& about) {
    texts.caption = about.Text();
    for (const auto& control : about.Children()) {
      // The version line is recognised by the start that both languages share, not by a control
      // number.
      if (control->Text().rfind("Brindle, ", 0) == 0) texts.version = control->Text();
    }
    texts.ok = about.FindChild(IDOK)->Text();
    // Pressing OK is what ends the box, so the texts have to be read before it.
    EXPECT_EQ(ClickButton(*about.FindChild(IDOK)), std::nullopt);
  };
  EXPECT_EQ(SendSystemCommand(*dlg.GetSafeHwnd(), IDM_ABOUTBOX), std::nullopt);
  return texts;
}

class LanguageOfTheWindow : public ::testing::TestWithParam<LanguageTexts> {};

TEST_P(LanguageOfTheWindow, AboutBoxMenuEntryAndCancel) {
  const ScopedResourceLanguage language(GetParam().language);
  const AboutTexts texts = TextsOfMainWindowAndAboutBox();
  EXPECT_EQ(texts.menuEntry, GetParam().menuEntry);
  EXPECT_EQ(texts.caption, GetParam().aboutCaption);
  EXPECT_EQ(texts.version, GetParam().aboutVersion);
  EXPECT_EQ(texts.ok, GetParam().aboutOk);
  EXPECT_EQ(texts.cancel, GetParam().cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageOfTheWindow,
    ::testing::Values(LanguageTexts{Language::English, "&About Brindle...", "About Brindle",
                                    "Brindle, version " + MajorMinor(BRINDLE_VERSION), "OK",
                                    "Cancel"},
                      LanguageTexts{Language::Korean, "Brindle 정보(&A)...", "Brindle 정보",
                                    "Brindle, 버전 " + MajorMinor(BRINDLE_VERSION), "확인",
                                    "취소"}),
    [](const ::testing::TestParamInfo<LanguageTexts>& info) {
      return LanguageName(info.param.language);
    });

// Every text of a window and its controls, with the lists' entries and the
// tabs, keyed by the control's number and place.
void CollectTexts(const Window& window, const std::string& path, std::vector<std::string>& texts) {
  // Gives a line such as "tab 0/1 2: Cancel": the path, where /1 is the second child of the
  // window, then the control's number and its text. The path keeps controls with equal numbers
  // apart.
  std::string line = path + " " + std::to_string(window.Id()) + ": " + window.Text();
  for (const ListEntry& entry : window.Entries()) line += " | " + entry.text;
  for (const std::string& tab : window.TabItems()) line += " | " + tab;
  texts.push_back(line);
  int index = 0;
  for (const auto& child : window.Children()) {
    CollectTexts(*child, path + "/" + std::to_string(index++), texts);
  }
}

// The main window after Calculation on every tab, as one list of texts.
std::vector<std::string> MainWindowTexts(Language language) {
  const ScopedResourceLanguage chosen(language);
  ScopedHeadlessBackend headless;
  CBrindleDlg dlg;
  EXPECT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  Window& main = *dlg.GetSafeHwnd();
  std::vector<std::string> texts;
  for (int tab = 0; tab < kRecorderCount; ++tab) {
    EXPECT_EQ(SelectTab(*main.FindChild(IDC_TAB_MODELS), tab), std::nullopt);
    EXPECT_EQ(ClickButton(*main.FindChild(IDC_BUTTON_CALCULATION)), std::nullopt);
    // Each dump walks the whole window and is added to the same list, so a control outside the
    // pages appears once for each tab.
    CollectTexts(main, "tab " + std::to_string(tab), texts);
  }
  return texts;
}

TEST(LanguageOfTheTexts, OnlyTheCancelButtonOfTheMainWindowDiffers) {
  const std::vector<std::string> english = MainWindowTexts(Language::English);
  const std::vector<std::string> korean = MainWindowTexts(Language::Korean);
  // Stops the test here on unequal sizes, because the loop below indexes both lists by the length
  // of the English one.
  ASSERT_EQ(english.size(), korean.size());
  std::vector<std::string> differences;
  for (std::size_t i = 0; i < english.size(); ++i) {
    if (english[i] != korean[i]) differences.push_back(english[i] + " / " + korean[i]);
  }
  // The one Cancel button appears five times, once for each tab's dump. A further tab would need
  // its own line here.
  const std::vector<std::string> cancelOnly = {
      "tab 0/1 2: Cancel / tab 0/1 2: 취소", "tab 1/1 2: Cancel / tab 1/1 2: 취소",
      "tab 2/1 2: Cancel / tab 2/1 2: 취소", "tab 3/1 2: Cancel / tab 3/1 2: 취소",
      "tab 4/1 2: Cancel / tab 4/1 2: 취소"};
  EXPECT_EQ(differences, cancelOnly);
}

}  // namespace
