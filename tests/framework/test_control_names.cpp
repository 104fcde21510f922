// What the layout says labels each control (framework/control_names.h), on a
// template of the test's own laid out as a recorder's page is: centred
// headings over columns of lists, rows started by a check box, a list with a
// label on its left. Screen readers get the names these labels make, and the
// web face's phone layout puts the controls under them.

#include <gtest/gtest.h>

#include <string>

#include "framework/control_names.h"
#include "framework/dialog.h"
#include "framework/headless/headless_backend.h"

namespace {

constexpr int kLayoutDialog = 510;

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kHeading = SS_CENTER | WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;

// Two columns headed at the top, "Size" under an older heading of its column
// and "Rate" on two lines; then four rows of lists, each 30 units tall when
// dropped and 12 when closed, 16 apart:
// - CH1's box, a list in each column and the row's Audio box;
// - two boxes, CH2 the first, and a list whose dropped rectangle reaches the
//   next row's labels;
// - two labels on the left ("Disk", then the nearer "Size of disk") and a
//   list under the Size heading;
// - a box without text and a list as wide as both columns, its middle
//   between them;
// - under them all, a box in the Size column, on no one's row.
enum : int {
  kOldHeading = 600,
  kSizeHeading,
  kRateHeading,
  kCh1,
  kCh1Size,
  kCh1Rate,
  kCh1Audio,
  kCh2,
  kCh2On,
  kCh2Size,
  kFarLabel,
  kNearLabel,
  kDiskList,
  kBlankBox,
  kWideList,
  kSoundBox,
};

constexpr ControlTemplate kControls[] = {
    {ControlKind::Static, kOldHeading, "Old", 40, 2, 40, 8, kHeading},
    {ControlKind::Static, kSizeHeading, "Size", 40, 18, 40, 8, kHeading},
    {ControlKind::Static, kRateHeading, "NTSC\nRate", 84, 10, 30, 16, kHeading},
    {ControlKind::CheckBox, kCh1, "CH1", 8, 31, 28, 9, kCheck},
    {ControlKind::ComboBox, kCh1Size, nullptr, 40, 30, 40, 30, kList},
    {ControlKind::ComboBox, kCh1Rate, nullptr, 84, 30, 30, 30, kList},
    {ControlKind::CheckBox, kCh1Audio, "&Audio", 118, 31, 30, 9, kCheck},
    {ControlKind::CheckBox, kCh2, "CH2", 2, 47, 16, 9, kCheck},
    {ControlKind::CheckBox, kCh2On, "On", 20, 47, 16, 9, kCheck},
    {ControlKind::ComboBox, kCh2Size, nullptr, 40, 46, 40, 30, kList},
    {ControlKind::Static, kFarLabel, "Disk", 2, 63, 16, 8, kLabel},
    {ControlKind::Static, kNearLabel, "Size of &disk", 20, 63, 18, 8, kLabel},
    {ControlKind::ComboBox, kDiskList, nullptr, 40, 62, 40, 30, kList},
    {ControlKind::CheckBox, kBlankBox, "", 8, 79, 28, 9, kCheck},
    {ControlKind::ComboBox, kWideList, nullptr, 40, 78, 84, 30, kList},
    {ControlKind::CheckBox, kSoundBox, "Sound", 40, 110, 40, 12, kCheck},
};
constexpr DialogTemplate kTemplates[] = {
    {kLayoutDialog, 160, 120, "Layout", "MS Shell Dlg", 9, WS_POPUP | WS_VISIBLE, 0, kControls},
};
const ResourceModule kResources{kTemplates};

// A closed list, 12 dialog units tall: 21 pixels at the 9-point font's 14.
constexpr int kClosedListPixels = 21;

class ControlNames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(kLayoutDialog)); }
  const Window& Control(int id) { return *dlg.GetSafeHwnd()->FindChild(id); }
  // The control as a backend draws it: a list closed.
  Rect Shown(const Window& control) {
    Rect shown = control.Geometry();
    if (control.Kind() == WindowKind::ComboBox) shown.bottom = shown.top + kClosedListPixels;
    return shown;
  }
  int IdOf(const Window* window) { return window != nullptr ? window->Id() : 0; }

  ScopedHeadlessBackend headless;
  CDialogEx dlg{kLayoutDialog, kResources};
};

struct LabelCase {
  const char* what;
  int control;
  int row;     // 0: none
  int column;  // 0: none
  const char* name;
  int nameLabel;  // the static a screen reader may follow, 0: none
};

constexpr LabelCase kCases[] = {
    {"a list under its column's heading, on a box's row", kCh1Size, kCh1, kSizeHeading, "CH1 Size",
     0},
    {"a list under a two-line heading, named by its last line", kCh1Rate, kCh1, kRateHeading,
     "CH1 Rate", 0},
    {"a box on another box's row", kCh1Audio, kCh1, 0, "CH1 Audio", 0},
    {"the box that starts a row", kCh1, 0, 0, "", 0},
    {"a row of two boxes, by the first; the next row's labels lie under the dropped list only",
     kCh2Size, kCh2, kSizeHeading, "CH2 Size", 0},
    {"the second box of a row", kCh2On, kCh2, 0, "CH2 On", 0},
    {"a list with labels on its left, by the nearer, which leaves out its column", kDiskList,
     kNearLabel, 0, "Size of disk", kNearLabel},
    {"a box without text starts no row, and no heading lies over a wide list's middle", kWideList,
     0, 0, "", 0},
    {"a box under a column's heading: the heading names lists only", kSoundBox, 0, 0, "", 0},
    {"a heading itself", kSizeHeading, 0, 0, "", 0},
};

TEST_F(ControlNames, LabelsAndNamesFromTheLayout) {
  for (const LabelCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const Window& control = Control(c.control);
    const LayoutLabels labels = LabelsFromLayout(control, Shown(control));
    EXPECT_EQ(IdOf(labels.row), c.row);
    EXPECT_EQ(IdOf(labels.column), c.column);
    const ControlName name = NameFromLayout(control, Shown(control));
    EXPECT_EQ(name.text, c.name);
    EXPECT_EQ(IdOf(name.label), c.nameLabel);
  }
}

// The rows are the closed lists': dropped, the CH2 row's list would lie
// beside the Disk row's labels too, and take the nearer for its own.
TEST_F(ControlNames, ARowIsAsTallAsTheClosedList) {
  const Window& list = Control(kCh2Size);
  EXPECT_EQ(IdOf(LabelsFromLayout(list, list.Geometry()).row), kNearLabel);
  EXPECT_EQ(IdOf(LabelsFromLayout(list, Shown(list)).row), kCh2);
}

// Edit fields and list views are named by a label on their left, or else by
// one just over them, starting where they start.
enum : int {
  kHoursLabel = 620,
  kHours,
  kKeepLabel,
  kKeep,
  kDisksLabel,
  kDisks,
  kUnlabelled,
  kFarCaption,
  kFarList,
  kShiftedCaption,
  kShifted,
};

constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Static, kHoursLabel, "&Hours a day", 2, 4, 40, 8, kLabel},
    {ControlKind::Edit, kHours, nullptr, 44, 2, 30, 12, kField},
    {ControlKind::Static, kKeepLabel, "Keep", 2, 20, 30, 8, kLabel},
    {ControlKind::Edit, kKeep, nullptr, 2, 30, 40, 12, kField | ES_NUMBER},
    {ControlKind::Static, kDisksLabel, "Disks", 2, 46, 40, 8, kLabel},
    {ControlKind::ListView, kDisks, nullptr, 2, 56, 100, 40, LVS_REPORT | WS_VISIBLE},
    {ControlKind::Edit, kUnlabelled, nullptr, 110, 126, 30, 12, kField},
    {ControlKind::Static, kFarCaption, "Far", 110, 30, 30, 8, kLabel},
    {ControlKind::ListView, kFarList, nullptr, 110, 60, 40, 30, LVS_REPORT | WS_VISIBLE},
    {ControlKind::Static, kShiftedCaption, "Shifted", 70, 100, 30, 8, kLabel},
    {ControlKind::Edit, kShifted, nullptr, 2, 110, 40, 12, kField},
};
constexpr int kFormLayout = 511;
constexpr DialogTemplate kFormTemplates[] = {
    {kFormLayout, 160, 140, "Form", "MS Shell Dlg", 9, WS_POPUP | WS_VISIBLE, 0, kFormControls},
};
const ResourceModule kFormResources{kFormTemplates};

TEST(FieldNames, ComeFromTheLabelBesideOrOver) {
  ScopedHeadlessBackend headless;
  CDialogEx dlg{kFormLayout, kFormResources};
  ASSERT_TRUE(dlg.Create(kFormLayout));
  const struct {
    const char* what;
    int control;
    const char* name;
    int label;
  } cases[] = {
      {"a field with a label on its left", kHours, "Hours a day", kHoursLabel},
      {"a field with a caption over it", kKeep, "Keep", kKeepLabel},
      {"a list view with a caption over it", kDisks, "Disks", kDisksLabel},
      {"a field with no label near", kUnlabelled, "", 0},
      {"a caption too far above", kFarList, "", 0},
      {"a caption that starts elsewhere", kShifted, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Window& control = *dlg.GetSafeHwnd()->FindChild(c.control);
    const ControlName name = NameFromLayout(control, control.Geometry());
    EXPECT_EQ(name.text, c.name);
    EXPECT_EQ(name.label != nullptr ? name.label->Id() : 0, c.label);
  }
}

}  // namespace
