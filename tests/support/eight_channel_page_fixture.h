#pragma once

// The main window with one of the eight-channel pages at hand: steps a user
// takes on a channel row, written as data, and a one-line summary of a row's
// state to compare scripts against.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/main_window_fixture.h"
#include "ui/pages/dlg_trv8010.h"
#include "ui/pages/dlg_trv8110.h"

// A page's tab and its CH1 row; the template numbers channel k's controls
// k - 1 after CH1's.
struct EightChannelIds {
  int tab;
  ChannelRowIds ch1;
};

inline constexpr EightChannelIds kTRV8010Ids{kTabTRV8010, IDC_TRV8010_ROWS[0]};
inline constexpr EightChannelIds kTRV8110Ids{kTabTRV8110, IDC_TRV8110_ROWS[0]};

// One user action: pick the entry with this text, or click (no text).
struct Step {
  enum class Target { Check, Resolution, Fps, Quality, Audio, Schema, DiskSize };
  Target target;
  int channel;  // 1 to 8; unused for Schema and DiskSize
  std::string entry;
};

inline Step ClickCh(int channel) {
  return {Step::Target::Check, channel, ""};
}
inline Step Res(int channel, std::string text) {
  return {Step::Target::Resolution, channel, std::move(text)};
}
inline Step Fps(int channel, std::string text) {
  return {Step::Target::Fps, channel, std::move(text)};
}
inline Step Quality(int channel, std::string text) {
  return {Step::Target::Quality, channel, std::move(text)};
}
inline Step ClickAudio(int channel) {
  return {Step::Target::Audio, channel, ""};
}
inline Step Schema(std::string text) {
  return {Step::Target::Schema, 0, std::move(text)};
}
inline Step Disk(std::string text) {
  return {Step::Target::DiskSize, 0, std::move(text)};
}

// What a user sees of every control of a page, to compare before and after an
// action.
class PageSnapshot {
 public:
  explicit PageSnapshot(const Window& page) {
    for (const auto& child : page.Children()) m_controls.push_back(Of(*child));
  }

  // Only the acted-on control may differ, and only in its selection or check.
  void ExpectSameExcept(const Window& page, const Window& acted) const {
    Compare(page, acted, true);
  }
  // No list's entries change, and no check box but the acted-on one changes
  // its check state.
  void ExpectSameEntriesAndChecksExcept(const Window& page, const Window& acted) const {
    Compare(page, acted, false);
  }

 private:
  struct Control {
    int id;
    std::vector<std::pair<std::string, DWORD_PTR>> entries;
    int selection;
    int check;
    bool enabled;
  };

  static Control Of(const Window& w) {
    Control c{w.Id(), {}, w.Selection(), w.CheckState(), w.IsEnabled()};
    for (const ListEntry& e : w.Entries()) c.entries.emplace_back(e.text, e.data);
    return c;
  }

  void Compare(const Window& page, const Window& acted, bool everything) const {
    const auto& children = page.Children();
    ASSERT_EQ(children.size(), m_controls.size());
    for (size_t i = 0; i < children.size(); ++i) {
      const Control& was = m_controls[i];
      const Control now = Of(*children[i]);
      SCOPED_TRACE("control " + std::to_string(was.id));
      EXPECT_EQ(now.entries, was.entries);
      if (children[i].get() == &acted) continue;
      EXPECT_EQ(now.check, was.check);
      if (everything) {
        EXPECT_EQ(now.selection, was.selection);
        EXPECT_EQ(now.enabled, was.enabled);
      }
    }
  }

  std::vector<Control> m_controls;
};

class EightChannelPageFixture : public MainWindowFixture {
 protected:
  explicit EightChannelPageFixture(const EightChannelIds& ids) : m_ids(ids) {}

  void SetUp() override {
    MainWindowFixture::SetUp();
    Tab(m_ids.tab);
  }

  int CheckId(int channel) const { return m_ids.ch1.check + channel - 1; }
  int ResolutionId(int channel) const { return m_ids.ch1.resolution + channel - 1; }
  int FpsId(int channel) const { return m_ids.ch1.fps + channel - 1; }
  int QualityId(int channel) const { return m_ids.ch1.quality + channel - 1; }
  int AudioId(int channel) const { return m_ids.ch1.audio + channel - 1; }

  int IdOf(const Step& step) const {
    switch (step.target) {
      case Step::Target::Check: return CheckId(step.channel);
      case Step::Target::Resolution: return ResolutionId(step.channel);
      case Step::Target::Fps: return FpsId(step.channel);
      case Step::Target::Quality: return QualityId(step.channel);
      case Step::Target::Audio: return AudioId(step.channel);
      case Step::Target::Schema: return IDC_TRV8010_SCHEMA;
      case Step::Target::DiskSize: return IDC_COMBO_DISK_SIZE;
    }
    return 0;
  }

  void Run(const std::vector<Step>& script) {
    for (const Step& step : script) {
      if (step.entry.empty()) {
        Click(IdOf(step));
      } else {
        Choose(IdOf(step), step.entry);
      }
    }
  }

  // "<check> <resolution> <fps>/<entries> <live|dim>": the check box is "on",
  // "off", or "locked" (off and disabled; "on-locked" should never be seen);
  // then the selected resolution, the selected frame rate and how many rates
  // the list offers; "live" when the row's four controls are all enabled, "dim"
  // when all are disabled, "mixed" otherwise.
  std::string Summary(int channel) {
    const bool checked = Checked(CheckId(channel));
    const bool lockedBox = !Enabled(CheckId(channel));
    std::string check = checked ? "on" : "off";
    if (lockedBox) check = checked ? "on-locked" : "locked";
    const int enabledControls = Enabled(ResolutionId(channel)) + Enabled(FpsId(channel)) +
                                Enabled(QualityId(channel)) + Enabled(AudioId(channel));
    const char* controls = enabledControls == 4 ? "live" : enabledControls == 0 ? "dim" : "mixed";
    return check + " " + SelectedText(ResolutionId(channel)) + " " + SelectedText(FpsId(channel)) +
           "/" + std::to_string(Control(FpsId(channel)).Entries().size()) + " " + controls;
  }

  std::vector<std::string> Summaries() {
    std::vector<std::string> rows;
    for (int channel = 1; channel <= 8; ++channel) rows.push_back(Summary(channel));
    return rows;
  }

  const CDialogEx& Page() const { return *dlg.PageOfTab(m_ids.tab); }
  Window& PageWindow() const { return *Page().GetSafeHwnd(); }

  // One thing a user could do now on the page or in the Disk Size list,
  // picked at random and done. Returns the control acted on.
  Window& ActRandomly(std::mt19937& random, std::string& description) {
    std::vector<Window*> reachable;
    for (const auto& child : PageWindow().Children()) {
      if (child->Kind() != WindowKind::Static && child->AcceptsInput()) {
        reachable.push_back(child.get());
      }
    }
    reachable.push_back(&Control(IDC_COMBO_DISK_SIZE));
    Window& target = *reachable[random() % reachable.size()];
    description = "control " + std::to_string(target.Id());
    if (target.Kind() == WindowKind::ComboBox) {
      const int position = static_cast<int>(random() % target.Entries().size());
      description += " entry " + std::to_string(position);
      EXPECT_EQ(SelectListEntry(target, position), std::nullopt) << description;
    } else {
      description += " click";
      EXPECT_EQ(ClickButton(target), std::nullopt) << description;
    }
    return target;
  }

  bool IsChannelBox(const Window& w) const { return w.Id() >= CheckId(1) && w.Id() <= CheckId(8); }
  bool IsResolutionList(const Window& w) const {
    return w.Id() >= ResolutionId(1) && w.Id() <= ResolutionId(8);
  }

  EightChannelIds m_ids;
};

// A control as the template places it, in dialog units.
struct TemplateControl {
  WindowKind kind;
  int id;
  std::string text;
  Rect units;
};

// The three headers, the eight rows of lists and Audio boxes, then the eight
// channel boxes: what both eight-channel templates start with.
inline std::vector<TemplateControl> EightChannelLayout(const EightChannelIds& ids) {
  std::vector<TemplateControl> layout = {
      {WindowKind::Static, IDC_STATIC, "Resolution", {37, 14, 37 + 49, 14 + 9}},
      {WindowKind::Static, IDC_STATIC, "NTSC (PAL)\nFPS", {90, 6, 90 + 42, 6 + 16}},
      {WindowKind::Static, IDC_STATIC, "Quality", {135, 14, 135 + 49, 14 + 9}},
  };
  for (int k = 1; k <= 8; ++k) {
    const int y = 10 + 16 * k;
    layout.push_back(
        {WindowKind::ComboBox, ids.ch1.resolution + k - 1, "", {37, y, 37 + 49, y + 30}});
    layout.push_back({WindowKind::ComboBox, ids.ch1.fps + k - 1, "", {90, y, 90 + 42, y + 30}});
    layout.push_back(
        {WindowKind::ComboBox, ids.ch1.quality + k - 1, "", {135, y, 135 + 49, y + 30}});
    layout.push_back(
        {WindowKind::CheckBox, ids.ch1.audio + k - 1, "Audio", {189, y + 1, 189 + 34, y + 10}});
  }
  for (int k = 1; k <= 8; ++k) {
    const int y = 11 + 16 * k;
    layout.push_back({WindowKind::CheckBox,
                      ids.ch1.check + k - 1,
                      "CH" + std::to_string(k),
                      {8, y, 8 + 28, y + 9}});
  }
  return layout;
}

// The page's controls in this order (the tab order), each where the layout
// says, shown, enabled and of its kind: automatic check boxes, drop-down lists,
// every list and check box a tab stop.
inline void ExpectLayout(const CDialogEx& page, const std::vector<TemplateControl>& layout) {
  const auto& children = page.GetSafeHwnd()->Children();
  ASSERT_EQ(children.size(), layout.size());
  for (size_t i = 0; i < layout.size(); ++i) {
    const Window& control = *children[i];
    const TemplateControl& want = layout[i];
    SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(want.id) + ")");
    EXPECT_EQ(control.Kind(), want.kind);
    EXPECT_EQ(control.Id(), want.id);
    EXPECT_EQ(control.Text(), want.text);
    Rect pixels = want.units;
    page.MapDialogRect(&pixels);
    EXPECT_EQ(control.Geometry(), pixels);
    EXPECT_TRUE(control.IsShown());
    EXPECT_TRUE(control.IsEnabled());
    switch (want.kind) {
      case WindowKind::ComboBox:
        EXPECT_EQ(control.Style() & 0x0Fu, CBS_DROPDOWNLIST);
        EXPECT_NE(control.Style() & WS_VSCROLL, 0u);
        EXPECT_NE(control.Style() & WS_TABSTOP, 0u);
        break;
      case WindowKind::CheckBox:
        EXPECT_EQ(control.Style() & 0x0Fu, BS_AUTOCHECKBOX);
        EXPECT_NE(control.Style() & WS_TABSTOP, 0u);
        break;
      default:
        // Headers are centred; the one label on the left is "Schema".
        EXPECT_EQ(control.Style() & 0x0Fu, want.text == "Schema" ? SS_LEFT : SS_CENTER);
        break;
    }
  }
}
