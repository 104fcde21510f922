#pragma once

// The main window built headlessly, as brindle builds it at start-up, with the
// user's actions at hand. Every action goes through the layer's user-action
// path, the one the Qt backend uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "ui/main/brindle_dlg.h"

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG)); }

  // A control of the main window or of any page, by number.
  Window& Control(int id) {
    Window* w = dlg.GetSafeHwnd()->FindDescendant(id);
    if (w == nullptr) ADD_FAILURE() << "no control " << id;
    return *w;
  }

  void Tab(int index) { EXPECT_EQ(SelectTab(Control(IDC_TAB_MODELS), index), std::nullopt); }
  void Select(int id, int position) {
    EXPECT_EQ(SelectListEntry(Control(id), position), std::nullopt) << "control " << id;
  }
  // Selects the entry with this text.
  void Choose(int id, const std::string& text) {
    const auto& entries = Control(id).Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].text == text) return Select(id, static_cast<int>(i));
    }
    ADD_FAILURE() << "control " << id << " has no entry \"" << text << "\"";
  }
  void Click(int id) { EXPECT_EQ(ClickButton(Control(id)), std::nullopt) << "control " << id; }
  std::string Calculate() {
    Click(IDC_BUTTON_CALCULATION);
    return Label();
  }

  std::string Label() { return Control(IDC_STATIC_RESULT).Text(); }
  std::vector<std::string> Texts(int id) {
    std::vector<std::string> texts;
    for (const auto& e : Control(id).Entries()) texts.push_back(e.text);
    return texts;
  }
  std::vector<DWORD_PTR> Data(int id) {
    std::vector<DWORD_PTR> data;
    for (const auto& e : Control(id).Entries()) data.push_back(e.data);
    return data;
  }
  std::string SelectedText(int id) {
    Window& list = Control(id);
    return list.Selection() < 0 ? "" : list.Entries()[static_cast<size_t>(list.Selection())].text;
  }
  bool Checked(int id) { return Control(id).CheckState() != BST_UNCHECKED; }
  bool Enabled(int id) { return Control(id).IsEnabled(); }

  ScopedHeadlessBackend headless;
  CBrindleDlg dlg;
};
