/*
 * Defines the program's dialogs as constant tables and hands them out with the string lookup for
 * the language asked. Two of the recorder pages are generated at compile time from their rows of
 * control ids; the other control lists are written out. English uses the tables as they stand.
 * Korean uses a copy, built once on first request, in which texts found in a translation list are
 * replaced and the rest stay as they are. The order of controls in a list is their tab order, so
 * moving a line changes how the keyboard walks the dialog.
 */
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "framework/dialog_template.h"
#include "framework/version.h"
#include "res/resource.h"
#include "res/resources.h"

// The dialog templates: sizes and positions in dialog units, controls in tab
// order. "MS Shell Dlg" is the classic dialog font; the backend maps it to a
// font of this desktop. The texts are English; the Korean variant of the
// texts that differ follows the templates.

namespace {

// The version macro has to be a string literal, since it is joined to the text at compile time.
// The Korean list uses this same constant as its key, so the two cannot drift apart.
constexpr const char* kVersionText = "Brindle, version " BRINDLE_VERSION_MAJOR_MINOR;

// Without WS_VISIBLE a page is created hidden and appears only when it is shown. WS_CHILD places
// it inside a parent window instead of giving it a frame of its own.
constexpr DWORD kPageStyle = WS_CHILD | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;
// The user can pick from such a list but not type into it. A drop-down's height includes its
// opened list, which is why lists 30 units high can sit in rows 16 apart without covering each
// other while closed.
constexpr DWORD kListStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// An automatic box flips its own mark when clicked, before the dialog hears of it.
constexpr DWORD kBoxStyle = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kHeadingStyle = SS_CENTER | WS_GROUP | WS_VISIBLE;

// A line gives the kind, id, text, x, y, width, height and style; the icon control adds the
// resource it draws. SS_NOPREFIX on the version text would show an ampersand as written rather
// than as an underline.
constexpr ControlTemplate kAbout[] = {
    {ControlKind::Static, IDC_STATIC, "", 14, 14, 21, 20, SS_ICON | WS_VISIBLE, IDR_MAINFRAME},
    {ControlKind::Static, IDC_STATIC, kVersionText, 42, 14, 114, 8,
     SS_LEFT | SS_NOPREFIX | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Recording-time estimator", 42, 26, 114, 8,
     SS_LEFT | WS_VISIBLE},
    {ControlKind::PushButton, IDOK, "OK", 113, 41, 50, 14,
     BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
};

// The tab control fills the left, from 4 to 199, and the calculation group the right, from 202 to
// 299, of a window 304 units wide. Close carries IDOK and is the default button, so Enter presses
// it. Cancel is created disabled and without WS_VISIBLE.
constexpr ControlTemplate kMain[] = {
    {ControlKind::PushButton, IDOK, "Close", 202, 166, 97, 14,
     BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 227, 132, 50, 14,
     BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
    {ControlKind::TabControl, IDC_TAB_MODELS, nullptr, 4, 3, 195, 178,
     TCS_RAGGEDRIGHT | WS_VISIBLE},
    {ControlKind::PushButton, IDC_BUTTON_CALCULATION, "Calculation", 210, 82, 83, 15,
     BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::GroupBox, IDC_GROUP_CALCULATION, "Data Usage Calculation", 202, 11, 97, 152,
     BS_GROUPBOX | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_COMBO_DISK_SIZE, nullptr, 251, 25, 42, 30,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC_DISK_SIZE, "Disk Size", 210, 27, 37, 9,
     SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC_RESULT, "10시간 10분", 209, 48, 84, 27,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
};

// The eight-channel pages: column headings, then each channel's Resolution,
// FPS, Quality and Audio, a row every 16 units, then the channels' boxes.
constexpr int kEightChannelRows = 8;
// Row k starts at 26 + 16k, so CH1 is at 26 and CH8 at 138. The pages written out by hand use the
// same rows.
constexpr int kFirstRowY = 26;
constexpr int kRowPitch = 16;
constexpr const char* kChannelNames[kEightChannelRows] = {"CH1", "CH2", "CH3", "CH4",
                                                          "CH5", "CH6", "CH7", "CH8"};
// Three headings and five controls for each channel (three lists, Audio and the channel's box): 3
// + 8 * 5 = 43.
constexpr std::size_t kEightChannelControls = 3 + kEightChannelRows * 5;

// Builds the whole page during compilation. The array's size is fixed beforehand, so a control
// added below needs the count above raised too: one too many stops the build, while one too few
// leaves a blank control at the end. `extra` takes what a single model has besides its channels.
template <std::size_t Extra = 0>
constexpr auto EightChannelPage(const std::array<ChannelRowIds, kEightChannelRows>& rows,
                                const std::array<ControlTemplate, Extra>& extra = {}) {
  std::array<ControlTemplate, kEightChannelControls + Extra> page{};
  std::size_t n = 0;
  page[n++] = {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9, kHeadingStyle};
  // Two lines of text need 16 units, so this heading starts higher, at 6, and ends at 22, about
  // level with the one-line headings, which end at 23.
  page[n++] = {ControlKind::Static, IDC_STATIC, "NTSC (PAL)\nFPS", 90, 6, 42, 16, kHeadingStyle};
  page[n++] = {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, kHeadingStyle};
  for (int k = 0; k < kEightChannelRows; ++k) {
    const ChannelRowIds& row = rows[static_cast<std::size_t>(k)];
    const int y = kFirstRowY + k * kRowPitch;
    page[n++] = {ControlKind::ComboBox, row.resolution, nullptr, 37, y, 49, 30, kListStyle};
    page[n++] = {ControlKind::ComboBox, row.fps, nullptr, 90, y, 42, 30, kListStyle};
    page[n++] = {ControlKind::ComboBox, row.quality, nullptr, 135, y, 49, 30, kListStyle};
    // One unit lower than the lists, to line the smaller box up with their text: on the third row
    // the lists are at 58 and the box at 59.
    page[n++] = {ControlKind::CheckBox, row.audio, "Audio", 189, y + 1, 34, 9, kBoxStyle};
  }
  // A second pass rather than part of the first, because it puts the channel boxes after the last
  // row's lists in tab order although they stand at the left of each row. They run from 27 to 139.
  for (int k = 0; k < kEightChannelRows; ++k) {
    const int y = kFirstRowY + 1 + k * kRowPitch;
    page[n++] = {ControlKind::CheckBox,
                 rows[static_cast<std::size_t>(k)].check,
                 kChannelNames[k],
                 8,
                 y,
                 28,
                 9,
                 kBoxStyle};
  }
  // Extra controls come last, in tab order as well.
  for (const ControlTemplate& control : extra) page[n++] = control;
  return page;
}

// The count is spelled out because it cannot be deduced from a braced list. The schema's line at
// 157 lies below the last channel row, which is why this page is 178 units high where the other
// recorder pages are 166. It holds 43 + 2 = 45 controls.
constexpr auto kTrv8010 = EightChannelPage<2>(
    IDC_TRV8010_ROWS,
    {{{ControlKind::Static, IDC_STATIC, "Schema", 37, 159, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
      {ControlKind::ComboBox, IDC_TRV8010_SCHEMA, nullptr, 90, 157, 86, 30, kListStyle}}});

constexpr auto kTrv8110 = EightChannelPage(IDC_TRV8110_ROWS);

// Four channels share a single Audio box here, unlike the eight-channel pages with one per row. It
// is drawn below the rows, at 93, but follows the first channel's lists in tab order. The
// frame-rate heading has an id of its own, so code can address it, while the other headings share
// IDC_STATIC.
constexpr ControlTemplate kMq4[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_MQ4_FPS_HEADER, "NTSC (PAL)\nFPS", 90, 6, 42, 16,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[0].resolution, nullptr, 37, 26, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[0].fps, nullptr, 90, 26, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[0].quality, nullptr, 135, 26, 49, 30, kListStyle},
    {ControlKind::CheckBox, IDC_MQ4_AUDIO, "Audio", 37, 93, 49, 12, kBoxStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[1].resolution, nullptr, 37, 42, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[1].fps, nullptr, 90, 42, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[1].quality, nullptr, 135, 42, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[2].resolution, nullptr, 37, 58, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[2].fps, nullptr, 90, 58, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[2].quality, nullptr, 135, 58, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[3].resolution, nullptr, 37, 74, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[3].fps, nullptr, 90, 74, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ4_ROWS[3].quality, nullptr, 135, 74, 49, 30, kListStyle},
    {ControlKind::CheckBox, IDC_MQ4_ROWS[0].check, "CH1", 8, 27, 28, 9, kBoxStyle},
    {ControlKind::CheckBox, IDC_MQ4_ROWS[1].check, "CH2", 8, 43, 28, 9, kBoxStyle},
    {ControlKind::CheckBox, IDC_MQ4_ROWS[2].check, "CH3", 8, 59, 28, 9, kBoxStyle},
    {ControlKind::CheckBox, IDC_MQ4_ROWS[3].check, "CH4", 8, 75, 28, 9, kBoxStyle},
    {ControlKind::Static, IDC_STATIC, "Video Type", 37, 109, 49, 8,
     SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_MQ4_VIDEO_TYPE, nullptr, 90, 107, 84, 30, kListStyle},
    {ControlKind::Static, IDC_STATIC, "Model", 39, 125, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_MQ4_MODEL, nullptr, 90, 123, 84, 30, kListStyle},
};

// Two channels at 26 and 42, with the shared Audio box and the Video Type list moved up to follow
// them. The frame-rate heading is last in the list but drawn at the top; a static text takes no
// tab stop, so its place does not disturb the keyboard order.
constexpr ControlTemplate kMq2[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_MQ2_ROWS[0].resolution, nullptr, 37, 26, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ2_ROWS[0].fps, nullptr, 90, 26, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ2_ROWS[0].quality, nullptr, 135, 26, 49, 30, kListStyle},
    {ControlKind::CheckBox, IDC_MQ2_AUDIO, "Audio", 37, 61, 49, 12, kBoxStyle},
    {ControlKind::ComboBox, IDC_MQ2_ROWS[1].resolution, nullptr, 37, 42, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ2_ROWS[1].fps, nullptr, 90, 42, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_MQ2_ROWS[1].quality, nullptr, 135, 42, 49, 30, kListStyle},
    {ControlKind::CheckBox, IDC_MQ2_ROWS[0].check, "CH1", 8, 27, 28, 9, kBoxStyle},
    {ControlKind::CheckBox, IDC_MQ2_ROWS[1].check, "CH2", 8, 43, 28, 9, kBoxStyle},
    {ControlKind::Static, IDC_STATIC, "Video Type", 37, 78, 49, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_MQ2_VIDEO_TYPE, nullptr, 90, 76, 84, 30, kListStyle},
    {ControlKind::Static, IDC_MQ2_FPS_HEADER, "NTSC (PAL)\nFPS", 90, 6, 42, 16,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
};

// Laid out as the other two-channel page, but without a Video Type list and with a one-line FPS
// heading that has no id of its own.
constexpr ControlTemplate kLq2[] = {
    {ControlKind::Static, IDC_STATIC, "Resolution", 37, 14, 49, 9,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::Static, IDC_STATIC, "Quality", 135, 14, 49, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ComboBox, IDC_LQ2_ROWS[0].resolution, nullptr, 37, 26, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_LQ2_ROWS[0].fps, nullptr, 90, 26, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_LQ2_ROWS[0].quality, nullptr, 135, 26, 49, 30, kListStyle},
    {ControlKind::CheckBox, IDC_LQ2_AUDIO, "Audio", 37, 61, 49, 12, kBoxStyle},
    {ControlKind::ComboBox, IDC_LQ2_ROWS[1].resolution, nullptr, 37, 42, 49, 30, kListStyle},
    {ControlKind::ComboBox, IDC_LQ2_ROWS[1].fps, nullptr, 90, 42, 42, 30, kListStyle},
    {ControlKind::ComboBox, IDC_LQ2_ROWS[1].quality, nullptr, 135, 42, 49, 30, kListStyle},
    {ControlKind::CheckBox, IDC_LQ2_ROWS[0].check, "CH1", 8, 27, 28, 9, kBoxStyle},
    {ControlKind::CheckBox, IDC_LQ2_ROWS[1].check, "CH2", 8, 43, 28, 9, kBoxStyle},
    {ControlKind::Static, IDC_STATIC, "FPS", 90, 14, 42, 9, SS_CENTER | WS_GROUP | WS_VISIBLE},
};

// The Plan window, one column narrow enough to stand beside the main window:
// the inputs and what they answer, the days on every Disk Size, the data rate
// per channel, the site, and the web face's address. The lists' columns are
// the program's to set.
constexpr DWORD kLabelStyle = SS_LEFT | WS_GROUP | WS_VISIBLE;
// For texts set while the program runs: SS_NOPREFIX keeps an ampersand in them, as in "Shop &
// Yard", from turning into an underline. The fixed labels above do not need it.
constexpr DWORD kTextStyle = SS_LEFT | SS_NOPREFIX | WS_GROUP | WS_VISIBLE;
// ES_AUTOHSCROLL lets a text longer than the field scroll; without it typing would stop at the
// field's edge.
constexpr DWORD kFieldStyle = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// One row can be selected at a time, and it stays marked when the focus moves to a button, so the
// user still sees which row is chosen. The column headings do not act as buttons.
constexpr DWORD kFiguresStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER |
                                WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kButtonStyle = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// Lists and long texts span 7 to 407, leaving a margin of 7 on both sides of the 414 units. Texts
// 16 high have room for two lines. Hours accepts digits alone, while Keep has no such limit, so
// "7.5" can be typed. The link is read-only but can still be selected. Close has IDCANCEL, the id
// the Escape key sends. The letters marked with an ampersand are all different; a new button needs
// one not yet taken, or Alt with that letter would no longer press a button directly.
constexpr ControlTemplate kPlan[] = {
    {ControlKind::Static, IDC_STATIC, "Hours a day", 7, 9, 46, 8, kLabelStyle},
    {ControlKind::Edit, IDC_PLAN_HOURS, "", 55, 7, 20, 12, kFieldStyle | ES_NUMBER},
    {ControlKind::Static, IDC_STATIC, "Keep", 83, 9, 18, 8, kLabelStyle},
    {ControlKind::Edit, IDC_PLAN_KEEP, "", 102, 7, 34, 12, kFieldStyle},
    {ControlKind::Static, IDC_STATIC, "days", 139, 9, 18, 8, kLabelStyle},
    {ControlKind::PushButton, IDC_PLAN_PIN, "Keep for &comparison", 243, 6, 80, 14, kButtonStyle},
    {ControlKind::PushButton, IDC_PLAN_UNPIN, "&Stop comparing", 327, 6, 80, 14, kButtonStyle},
    {ControlKind::Static, IDC_PLAN_NEEDED, "", 7, 25, 400, 16, kTextStyle},
    {ControlKind::Static, IDC_PLAN_LABEL, "", 7, 43, 400, 16, kTextStyle},
    {ControlKind::Static, IDC_PLAN_NOTES, "", 7, 61, 400, 16, kTextStyle},
    {ControlKind::ListView, IDC_PLAN_SUMMARY, nullptr, 7, 80, 400, 76, kFiguresStyle},
    {ControlKind::Static, IDC_STATIC, "Days on every Disk Size", 7, 160, 150, 8, kLabelStyle},
    {ControlKind::ListView, IDC_PLAN_DISKS, nullptr, 7, 170, 400, 76, kFiguresStyle},
    {ControlKind::Static, IDC_STATIC, "Data rate per channel", 7, 250, 150, 8, kLabelStyle},
    {ControlKind::Static, IDC_PLAN_CHANNEL_FAMILY, "", 195, 250, 200, 8,
     SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ListView, IDC_PLAN_CHANNELS, nullptr, 7, 260, 400, 116, kFiguresStyle},
    {ControlKind::Static, IDC_PLAN_RULES, "", 7, 379, 400, 16, kTextStyle},
    {ControlKind::Static, IDC_PLAN_VIDEO, "", 7, 397, 400, 8, kTextStyle},
    {ControlKind::Static, IDC_STATIC, "Site", 7, 413, 20, 8, kLabelStyle},
    {ControlKind::Edit, IDC_SITE_NAME, "", 29, 411, 90, 12, kFieldStyle},
    {ControlKind::PushButton, IDC_SITE_ADD, "&Add to site", 123, 410, 58, 14, kButtonStyle},
    {ControlKind::PushButton, IDC_SITE_RENAME, "&Rename", 185, 410, 48, 14, kButtonStyle},
    {ControlKind::PushButton, IDC_SITE_OPEN, "&Open", 237, 410, 44, 14, kButtonStyle},
    {ControlKind::PushButton, IDC_SITE_UPDATE, "&Update", 285, 410, 56, 14, kButtonStyle},
    {ControlKind::PushButton, IDC_SITE_REMOVE, "Re&move", 345, 410, 62, 14, kButtonStyle},
    {ControlKind::Static, IDC_SITE_REMOVED, "", 7, 430, 330, 8, kTextStyle},
    {ControlKind::PushButton, IDC_SITE_UNDO, "Undo remo&ve", 345, 427, 62, 14, kButtonStyle},
    {ControlKind::Static, IDC_SITE_NOTES, "", 7, 444, 400, 16, kTextStyle},
    {ControlKind::Static, IDC_SITE_ADD_WHY, "", 7, 462, 190, 8, kTextStyle},
    {ControlKind::Static, IDC_SITE_FAMILY, "", 181, 462, 226, 8, SS_CENTER | WS_GROUP | WS_VISIBLE},
    {ControlKind::ListView, IDC_SITE_TABLE, nullptr, 7, 472, 400, 66, kFiguresStyle},
    {ControlKind::PushButton, IDC_SITE_CSV, "Sav&e CSV...", 7, 542, 64, 14, kButtonStyle},
    {ControlKind::Static, IDC_STATIC, "Web address", 7, 562, 52, 8, kLabelStyle},
    {ControlKind::Edit, IDC_PLAN_BASE, "", 61, 560, 346, 12, kFieldStyle},
    {ControlKind::Static, IDC_STATIC, "Link", 7, 578, 52, 8, kLabelStyle},
    {ControlKind::Edit, IDC_PLAN_LINK, "", 61, 576, 282, 12, kFieldStyle | ES_READONLY},
    {ControlKind::PushButton, IDC_PLAN_COPY_LINK, "Cop&y link", 347, 575, 60, 14, kButtonStyle},
    {ControlKind::Static, IDC_PLAN_MESSAGE, "", 7, 594, 330, 16, kTextStyle},
    {ControlKind::PushButton, IDCANCEL, "Close", 347, 596, 60, 14, kButtonStyle},
};

// A line gives the id, width, height, caption, font, point size, style, extended style and
// controls. Dialog units grow with the font, so sizes in the 9-point windows and the 8-point pages
// cannot be compared directly: a page 231 wide is not measured in the same units as the tab
// control's 195. The pages have no caption. WS_EX_APPWINDOW gives the main window its taskbar
// button.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, 170, 62, "About Brindle", "MS Shell Dlg", 9,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0, kAbout},
    {IDD_BRINDLE_DIALOG, 304, 185, "Brindle", "MS Shell Dlg", 9,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT |
         DS_FIXEDSYS,
     WS_EX_APPWINDOW, kMain},
    {IDD_DLG_TRV8010, 231, 178, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kTrv8010},
    {IDD_DLG_TRV8110, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kTrv8110},
    {IDD_DLG_MQ4, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kMq4},
    {IDD_DLG_MQ2, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kMq2},
    {IDD_DLG_LQ2, 231, 166, nullptr, "MS Shell Dlg", 8, kPageStyle, 0, kLq2},
    {IDD_PLAN, 414, 616, "Plan", "MS Shell Dlg", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT | DS_FIXEDSYS, 0, kPlan},
};

// A text of the templates in another language, by its English text.
struct Translation {
  // A view, so that comparing it with a template's text compares characters and not pointers.
  std::string_view english;
  const char* text;
};

// The English side must match a template's text exactly. Rewording a template without changing its
// row here leaves that text in English with no error, as happens by design with texts not listed,
// such as "Disk Size".
constexpr Translation kKorean[] = {
    {"About Brindle", "Brindle 정보"},
    {kVersionText, "Brindle, 버전 " BRINDLE_VERSION_MAJOR_MINOR},
    {"OK", "확인"},
    {"Cancel", "취소"},
};

const char* Translated(const char* text, std::span<const Translation> translations) {
  // Lists and page captions have no text, and comparing a view with a null pointer is undefined,
  // so null is passed straight through.
  if (text == nullptr) return nullptr;
  for (const Translation& translation : translations) {
    if (translation.english == text) return translation.text;
  }
  // A text with no translation is returned as it is, pointer included.
  return text;
}

// The templates with their texts in another language.
class TranslatedDialogs {
 public:
  // Copies each dialog with its controls, since the tables are constant, then swaps the texts in
  // the copies. Positions, ids and styles are untouched, so a longer translation has to fit the
  // English control's width.
  explicit TranslatedDialogs(std::span<const Translation> translations) {
    // Makes room for every dialog at once, so the outer list does not move while it is being
    // filled.
    m_controls.reserve(std::size(kDialogs));
    for (const DialogTemplate& dialog : kDialogs) {
      auto& controls = m_controls.emplace_back(dialog.controls.begin(), dialog.controls.end());
      for (ControlTemplate& control : controls) {
        control.text = Translated(control.text, translations);
      }
      DialogTemplate translated = dialog;
      translated.caption = Translated(dialog.caption, translations);
      // Until this line the copied dialog still refers to the English controls; now it refers to
      // the translated ones held in m_controls.
      translated.controls = controls;
      m_dialogs.push_back(translated);
    }
  }

  // The span is valid for as long as this object lives.
  std::span<const DialogTemplate> Dialogs() const { return m_dialogs; }

 private:
  // Owns the controls that the entries of m_dialogs refer to, so it must live as long as they do
  // and stay unchanged after construction.
  std::vector<std::vector<ControlTemplate>> m_controls;
  std::vector<DialogTemplate> m_dialogs;
};

}  // namespace

// Returns a reference to a static object, so callers may keep it while the program runs and must
// not free it. A language other than Korean gets the English module.
const ResourceModule& BrindleResources(Language language) {
  if (language == Language::Korean) {
    // Built on the first request for Korean and reused afterwards; the language guarantees a
    // single construction even when threads ask together. It is declared before the module below,
    // which refers to its dialogs, and is therefore destroyed after it.
    static const TranslatedDialogs dialogs(kKorean);
    // Strings are looked up by id when asked for, whereas dialog texts were translated in advance.
    // The language is fixed inside the function, so callers pass the id alone.
    static const ResourceModule korean{
        dialogs.Dialogs(), [](int id) { return LoadResourceString(Language::Korean, id); }};
    return korean;
  }
  // The English tables need no copy, so this module is a compile-time constant that refers to them
  // directly.
  static constexpr ResourceModule english{
      kDialogs, [](int id) { return LoadResourceString(Language::English, id); }};
  return english;
}
