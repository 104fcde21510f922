#include "ui/main/dlg_plan.h"

#include <algorithm>
#include <utility>

#include "base/replace_file.h"
#include "framework/action_lines.h"
#include "res/resource.h"
#include "res/resources.h"

namespace {

// A list view's column: its heading, its width in the dialog's units and
// its alignment. The headings and the row names below are the web panel's
// (web/plan.js, web/site.js), so that both faces say the same.
struct Column {
  const char* heading;
  int width;
  int format = LVCFMT_LEFT;
};

// Each list's columns leave room for a vertical scroll bar in its 400 units.
constexpr Column kSummaryColumns[] = {
    {"", 70}, {"Now", 128}, {"Kept", 128}, {"Difference", 56, LVCFMT_RIGHT}};
constexpr Column kDiskColumns[] = {
    {"Disk Size", 44}, {"Hours", 132}, {"Days", 103}, {"Kept: days", 103}};
constexpr Column kChannelColumns[] = {
    {"Channel", 40},  {"Resolution", 46},
    {"fps", 30},      {"Quality", 42},
    {"Audio", 30},    {"Mbit/s", 62, LVCFMT_RIGHT},
    {"GB/day", 62, LVCFMT_RIGHT}, {"Share", 70, LVCFMT_RIGHT}};
constexpr Column kSiteColumns[] = {
    {"Name", 60},  {"Recorder", 76},  {"Disk Size", 38},
    {"Hours", 44, LVCFMT_RIGHT},  {"Days", 42, LVCFMT_RIGHT},
    {"Mbit/s", 61, LVCFMT_RIGHT}, {"GB/day", 61, LVCFMT_RIGHT}};

// Over the figures' columns of a list whose recorder counts both video
// families, as the eight-channel recorders' labels head their figures.
constexpr const char* kFamilies = "NTSC (PAL)";
constexpr const char* kSiteEmpty =
    "No recorders yet: Add to site keeps the window's recorder here, under a name.";

// The most a field takes: the hours a day have two digits, and a name as
// much as the site keeps of one.
constexpr UINT kHoursLimit = 2;
constexpr UINT kKeepLimit = 24;
constexpr UINT kNameLimit = static_cast<UINT>(kMaxSiteNameLength);

using Rows = std::vector<std::vector<std::string>>;

// The texts joined one a line.
std::string Lines(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += '\n';
    joined += text;
  }
  return joined;
}

// A text without the blanks around it, as the web panel takes its fields.
std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <std::size_t N>
void InsertColumns(const CDialogEx& dialog, CListCtrl& list, const Column (&columns)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    Rect units{0, 0, columns[i].width, 8};
    dialog.MapDialogRect(&units);
    list.InsertColumn(static_cast<int>(i), columns[i].heading, columns[i].format, units.Width());
  }
}

// The rows on view, each changed only where its texts changed, so that the
// row chosen in the list stays chosen while the figures change under it.
void Fill(CListCtrl& list, const Rows& rows) {
  const int count = static_cast<int>(rows.size());
  while (list.GetItemCount() > count) list.DeleteItem(list.GetItemCount() - 1);
  for (int r = 0; r < count; ++r) {
    const std::vector<std::string>& texts = rows[static_cast<std::size_t>(r)];
    if (r == list.GetItemCount()) list.InsertItem(r, texts.front());
    for (std::size_t c = 0; c < texts.size(); ++c) {
      if (list.GetItemText(r, static_cast<int>(c)) != texts[c]) {
        list.SetItemText(r, static_cast<int>(c), texts[c]);
      }
    }
  }
}

void SetText(CWnd& control, const std::string& text) {
  if (control.GetWindowText() != text) control.SetWindowText(text);
}

// The disk that keeps the days asked for, as the comparison names it.
std::string NeededDisk(const FiguresAnswer& figures) {
  if (!figures.needed) return "";
  return figures.needed->disk.empty() ? "none" : figures.needed->disk;
}

// Now and kept side by side, what changed between them, and the disk that
// keeps the days asked for.
Rows SummaryRows(const PanelAnswer& panel) {
  const FiguresAnswer& now = panel.now;
  const FiguresAnswer* kept = panel.kept ? &*panel.kept : nullptr;
  const DifferenceAnswer* difference = panel.difference ? &*panel.difference : nullptr;
  struct Line {
    const char* name;
    std::string FiguresAnswer::*figure;
    std::string DifferenceAnswer::*change;
  };
  const Line lines[] = {
      {"Recorder", &FiguresAnswer::model, nullptr},
      {"Disk Size", &FiguresAnswer::disk, nullptr},
      {"Hours", &FiguresAnswer::result, &DifferenceAnswer::hours},
      {"Days", &FiguresAnswer::days, &DifferenceAnswer::days},
      {"Mbit/s", &FiguresAnswer::mbps, &DifferenceAnswer::mbps},
  };
  Rows rows;
  for (const Line& line : lines) {
    rows.push_back({line.name, now.*line.figure, kept != nullptr ? kept->*line.figure : "",
                    difference != nullptr && line.change != nullptr ? difference->*line.change
                                                                    : ""});
  }
  if (now.needed) {
    rows.push_back({"Keeps " + panel.keepDays + " days", NeededDisk(now),
                    kept != nullptr ? NeededDisk(*kept) : "", ""});
  }
  return rows;
}

Rows DiskRows(const PanelAnswer& panel) {
  Rows rows;
  if (!panel.now.estimated) return rows;
  const std::vector<DiskRow>& disks = panel.now.disks;
  for (std::size_t i = 0; i < disks.size(); ++i) {
    std::string kept;
    if (panel.kept && i < panel.kept->disks.size()) kept = panel.kept->disks[i].days;
    rows.push_back({disks[i].disk, disks[i].result, disks[i].days, kept});
  }
  return rows;
}

Rows ChannelRows(const FiguresAnswer& now) {
  Rows rows;
  if (!now.estimated) return rows;
  for (const PartRow& channel : now.channels) {
    const ChannelSettingTexts& s = channel.settings;
    rows.push_back({channel.name, s.resolution, s.fps, s.quality, s.audio, channel.figures.mbps,
                    channel.figures.gigabytesPerDay, channel.figures.share});
  }
  for (const PartRow& sum : now.sums) {
    // "overhead" and "total" head their rows as the panel's table does.
    std::string name = sum.name;
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    rows.push_back({name, "", "", "", "", sum.figures.mbps, sum.figures.gigabytesPerDay,
                    sum.figures.share});
  }
  return rows;
}

Rows SiteRows(const SiteAnswer& site) {
  Rows rows;
  for (const SiteRecorderAnswer& r : site.recorders) {
    std::string model = r.figures.model;
    if (!r.figures.nothingRecords.empty()) model += " (" + r.figures.nothingRecords + ")";
    const SiteRecorderFigures shown = r.shown.value_or(SiteRecorderFigures{});
    rows.push_back({r.name, model, r.figures.disk, shown.hours, shown.dayCount, r.figures.mbps,
                    shown.gibPerDay});
  }
  if (site.total) {
    rows.push_back({"Site total", "Shortest: " + site.total->shortestName, "", "",
                    site.total->shortestDays, site.total->mbps, site.total->gibPerDay});
  }
  return rows;
}

// What the panel says beside its figures while the window's label shows a
// result from before the last change, so that no two answers look current.
std::string StaleLabelNote(const PanelAnswer& panel) {
  if (panel.label.shown.empty() || panel.label.current) return "";
  return "The window's label, \"" + panel.label.shown + "\", is from before the last change" +
         (panel.now.estimated ? ": press Calculation to bring it up to date." : ".");
}

}  // namespace

const MessageMap* CDlgPlan::GetThisMessageMap() {
  static constexpr MessageMapEntry entries[] = {
      MapCommand<&CDlgPlan::OnHoursChange>(EN_CHANGE, IDC_PLAN_HOURS),
      MapCommand<&CDlgPlan::OnKeepChange>(EN_CHANGE, IDC_PLAN_KEEP),
      MapCommand<&CDlgPlan::OnPin>(BN_CLICKED, IDC_PLAN_PIN),
      MapCommand<&CDlgPlan::OnUnpin>(BN_CLICKED, IDC_PLAN_UNPIN),
      MapCommand<&CDlgPlan::OnWebAddressChange>(EN_CHANGE, IDC_PLAN_BASE),
      MapCommand<&CDlgPlan::OnCopyLink>(BN_CLICKED, IDC_PLAN_COPY_LINK),
      MapNotify<&CDlgPlan::OnSiteRowChanged>(LVN_ITEMCHANGED, IDC_SITE_TABLE),
      MapCommand<&CDlgPlan::OnSiteAdd>(BN_CLICKED, IDC_SITE_ADD),
      MapCommand<&CDlgPlan::OnSiteRename>(BN_CLICKED, IDC_SITE_RENAME),
      MapCommand<&CDlgPlan::OnSiteOpen>(BN_CLICKED, IDC_SITE_OPEN),
      MapCommand<&CDlgPlan::OnSiteUpdate>(BN_CLICKED, IDC_SITE_UPDATE),
      MapCommand<&CDlgPlan::OnSiteRemove>(BN_CLICKED, IDC_SITE_REMOVE),
      MapCommand<&CDlgPlan::OnSiteUndo>(BN_CLICKED, IDC_SITE_UNDO),
      MapCommand<&CDlgPlan::OnSaveCsv>(BN_CLICKED, IDC_SITE_CSV),
  };
  static constexpr MessageMap map{&CDialogEx::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CDlgPlan::GetMessageMap() const {
  return GetThisMessageMap();
}

CDlgPlan::CDlgPlan() : CDialogEx(IDD_PLAN, BrindleResources()) {
  EnableActiveAccessibility();
}

void CDlgPlan::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PLAN_HOURS, m_editHours);
  DDX_Control(pDX, IDC_PLAN_KEEP, m_editKeep);
  DDX_Control(pDX, IDC_PLAN_UNPIN, m_buttonUnpin);
  DDX_Control(pDX, IDC_PLAN_NEEDED, m_labelNeeded);
  DDX_Control(pDX, IDC_PLAN_LABEL, m_labelStale);
  DDX_Control(pDX, IDC_PLAN_NOTES, m_labelNotes);
  DDX_Control(pDX, IDC_PLAN_SUMMARY, m_listSummary);
  DDX_Control(pDX, IDC_PLAN_DISKS, m_listDisks);
  DDX_Control(pDX, IDC_PLAN_CHANNEL_FAMILY, m_labelChannelFamily);
  DDX_Control(pDX, IDC_PLAN_CHANNELS, m_listChannels);
  DDX_Control(pDX, IDC_PLAN_RULES, m_labelRules);
  DDX_Control(pDX, IDC_PLAN_VIDEO, m_labelVideo);
  DDX_Control(pDX, IDC_PLAN_BASE, m_editWebAddress);
  DDX_Control(pDX, IDC_PLAN_LINK, m_editLink);
  DDX_Control(pDX, IDC_PLAN_MESSAGE, m_labelMessage);
  DDX_Control(pDX, IDC_SITE_FAMILY, m_labelSiteFamily);
  DDX_Control(pDX, IDC_SITE_NAME, m_editName);
  DDX_Control(pDX, IDC_SITE_ADD, m_buttonAdd);
  DDX_Control(pDX, IDC_SITE_RENAME, m_buttonRename);
  DDX_Control(pDX, IDC_SITE_OPEN, m_buttonOpen);
  DDX_Control(pDX, IDC_SITE_UPDATE, m_buttonUpdate);
  DDX_Control(pDX, IDC_SITE_REMOVE, m_buttonRemove);
  DDX_Control(pDX, IDC_SITE_REMOVED, m_labelRemoved);
  DDX_Control(pDX, IDC_SITE_UNDO, m_buttonUndo);
  DDX_Control(pDX, IDC_SITE_ADD_WHY, m_labelAddWhy);
  DDX_Control(pDX, IDC_SITE_NOTES, m_labelSiteNotes);
  DDX_Control(pDX, IDC_SITE_TABLE, m_listSite);
  DDX_Control(pDX, IDC_SITE_CSV, m_buttonCsv);
}

BOOL CDlgPlan::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The program's icon in the title bar and the task switcher, as the main
  // window has it.
  SetIcon(HICON{IDR_MAINFRAME}, TRUE);
  SetIcon(HICON{IDR_MAINFRAME}, FALSE);
  m_editHours.SetLimitText(kHoursLimit);
  m_editKeep.SetLimitText(kKeepLimit);
  m_editName.SetLimitText(kNameLimit);
  ShowInputs();
  m_editWebAddress.SetWindowText(m_webAddress);
  InsertColumns(*this, m_listSummary, kSummaryColumns);
  InsertColumns(*this, m_listDisks, kDiskColumns);
  InsertColumns(*this, m_listChannels, kChannelColumns);
  InsertColumns(*this, m_listSite, kSiteColumns);
  return TRUE;
}

void CDlgPlan::Open(PlanSettings settings) {
  m_plan.Open(std::move(settings));
  if (GetSafeHwnd() != nullptr) ShowInputs();
  ShowAnswer();
}

void CDlgPlan::ShowInputs() {
  const PlanSettings& settings = m_plan.Settings();
  m_editHours.SetWindowText(ShownText(settings, *PlanInputOf("hours")));
  m_editKeep.SetWindowText(ShownText(settings, *PlanInputOf("keep")));
}

bool CDlgPlan::IsShown() const {
  const Window* window = GetSafeHwnd();
  return window != nullptr && window->IsVisibleFlag();
}

void CDlgPlan::MainWindowStarted(CBrindleDlg& main) {
  m_main = &main;
  m_actions.clear();
  if (!m_reopening) return;
  // The new window takes the recorder's actions as a user would, so it must
  // be on view for them, as it is a moment later anyway.
  main.ShowWindow(SW_SHOW);
  for (const std::string& line : *m_reopening) {
    PerformAction(*main.GetSafeHwnd(), ActionWords(line));
  }
  m_reopening.reset();
  if (std::exchange(m_showAfterReopening, false)) Show();
}

void CDlgPlan::MainWindowActed(const std::string& line) {
  if (m_main == nullptr || m_main->IsEnded()) return;
  // The address replays the window's own controls: not its menu's commands.
  const std::vector<std::string> words = ActionWords(line);
  if (!words.empty() && (words[0] == "tab" || words[0] == "select" || words[0] == "click")) {
    m_actions.push_back(line);
  }
  ShowAnswer();
}

void CDlgPlan::Show() {
  if (m_main == nullptr || m_main->IsEnded()) return;
  // The backend opens it beside the main window, where the screen has room.
  if (GetSafeHwnd() == nullptr && !Create(IDD_PLAN, m_main)) return;
  ShowWindow(SW_SHOW);
  ShowAnswer();
}

bool CDlgPlan::TakeReopening() {
  return std::exchange(m_reopen, false);
}

std::string CDlgPlan::Link() const {
  std::string web = Trimmed(m_webAddress);
  // A web address copied with a fragment of its own gets this one instead.
  web = web.substr(0, web.find('#'));
  const std::string fragment = m_plan.Address(m_actions);
  return fragment.empty() ? web : web + "#" + fragment;
}

void CDlgPlan::ShowAnswer() {
  if (m_main == nullptr || !IsShown()) return;
  m_answer = m_plan.Answer(*m_main);
  ShowPanel(m_answer.panel);
  ShowSite(m_answer.site);
  ShowLink();
}

void CDlgPlan::ShowPanel(const PanelAnswer& panel) {
  const FiguresAnswer& now = panel.now;
  SetText(m_labelNeeded, now.needed ? now.needed->text : "");
  SetText(m_labelStale, StaleLabelNote(panel));
  SetText(m_labelNotes, Lines(panel.notes));
  m_buttonUnpin.EnableWindow(panel.kept ? TRUE : FALSE);
  Fill(m_listSummary, SummaryRows(panel));
  Fill(m_listDisks, DiskRows(panel));
  // The window's Disk Size is the row chosen among them.
  for (std::size_t i = 0; i < now.disks.size(); ++i) {
    if (now.estimated && now.disks[i].disk == now.disk) {
      m_listDisks.SetItemState(static_cast<int>(i), LVIS_SELECTED, LVIS_SELECTED);
    }
  }
  SetText(m_labelChannelFamily, now.pal ? kFamilies : "");
  Fill(m_listChannels, ChannelRows(now));
  std::vector<std::string> rules = now.channelNotes;
  if (!now.nothingRecords.empty()) rules.push_back(now.nothingRecords);
  SetText(m_labelRules, Lines(rules));
  SetText(m_labelVideo, now.estimated ? now.video : "These settings cannot be estimated.");
}

void CDlgPlan::ShowSite(const SiteAnswer& site) {
  m_buttonAdd.EnableWindow(site.cannotAdd.empty() ? TRUE : FALSE);
  SetText(m_labelAddWhy, site.cannotAdd);
  SetText(m_labelRemoved, site.removed ? "Removed \"" + *site.removed + "\" from the site." : "");
  m_buttonUndo.EnableWindow(site.removed ? TRUE : FALSE);
  std::vector<std::string> notes = site.notes;
  if (site.recorders.empty()) notes.push_back(kSiteEmpty);
  SetText(m_labelSiteNotes, Lines(notes));
  const bool families = std::any_of(site.recorders.begin(), site.recorders.end(),
                                    [](const SiteRecorderAnswer& r) { return r.figures.pal; });
  SetText(m_labelSiteFamily, families ? kFamilies : "");
  Fill(m_listSite, SiteRows(site));
  m_buttonCsv.EnableWindow(site.recorders.empty() ? FALSE : TRUE);
  EnableRecorderButtons();
}

void CDlgPlan::ShowLink() {
  SetText(m_editLink, Link());
}

int CDlgPlan::ChosenRecorder() const {
  const int row = m_listSite.GetNextItem(-1, LVNI_SELECTED);
  return row >= 0 && row < static_cast<int>(m_answer.site.recorders.size()) ? row : -1;
}

void CDlgPlan::ChooseRecorder(int index) {
  if (index >= 0 && index < static_cast<int>(m_answer.site.recorders.size())) {
    m_listSite.SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
    SetText(m_editName, m_answer.site.recorders[static_cast<std::size_t>(index)].name);
  } else {
    m_listSite.SetItemState(-1, 0, LVIS_SELECTED);
  }
  EnableRecorderButtons();
}

void CDlgPlan::EnableRecorderButtons() {
  const BOOL chosen = ChosenRecorder() >= 0 ? TRUE : FALSE;
  m_buttonRename.EnableWindow(chosen);
  m_buttonOpen.EnableWindow(chosen);
  m_buttonUpdate.EnableWindow(chosen);
  m_buttonRemove.EnableWindow(chosen);
}

void CDlgPlan::OnHoursChange() {
  m_plan.SetInput(&PlanSettings::hours, Trimmed(m_editHours.GetWindowText()));
  ShowAnswer();
}

void CDlgPlan::OnKeepChange() {
  m_plan.SetInput(&PlanSettings::keep, Trimmed(m_editKeep.GetWindowText()));
  ShowAnswer();
}

void CDlgPlan::OnPin() {
  m_plan.Pin(m_actions);
  ShowAnswer();
}

void CDlgPlan::OnUnpin() {
  m_plan.Unpin();
  ShowAnswer();
}

void CDlgPlan::OnWebAddressChange() {
  m_webAddress = m_editWebAddress.GetWindowText();
  ShowLink();
}

void CDlgPlan::OnCopyLink() {
  m_labelMessage.SetWindowText(CopyTextToClipboard(Link())
                                   ? "The link is on the clipboard."
                                   : "This desktop has no clipboard: the link is in the field "
                                     "above, to select and copy.");
}

void CDlgPlan::OnSiteRowChanged(NMHDR* header, LRESULT* result) {
  // The name of the recorder chosen comes into the name field, to change.
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  const int chosen = ChosenRecorder();
  if ((change->uNewState & LVIS_SELECTED) != 0 && chosen >= 0) {
    SetText(m_editName, m_answer.site.recorders[static_cast<std::size_t>(chosen)].name);
  }
  EnableRecorderButtons();
  *result = 0;
}

void CDlgPlan::OnSiteAdd() {
  if (m_main == nullptr) return;
  const std::size_t before = m_plan.Settings().site.entries.size();
  m_plan.AddToSite(*m_main);
  ShowAnswer();
  // The recorder added is chosen, its name ready to change.
  if (m_plan.Settings().site.entries.size() > before) ChooseRecorder(static_cast<int>(before));
}

void CDlgPlan::OnSiteRename() {
  const int chosen = ChosenRecorder();
  if (chosen < 0) return;
  m_plan.RenameInSite(chosen, Trimmed(m_editName.GetWindowText()));
  ShowAnswer();
  ChooseRecorder(chosen);
}

void CDlgPlan::OnSiteOpen() {
  const int chosen = ChosenRecorder();
  if (chosen < 0 || m_main == nullptr) return;
  // As the web face opens the recorder's address: the window starts again and
  // takes the actions that reach the recorder's settings; the Plan keeps its
  // own.
  m_reopening =
      ActionsFromFragment(m_answer.site.recorders[static_cast<std::size_t>(chosen)].actions);
  m_reopen = true;
  m_showAfterReopening = true;
  m_main->EndDialog(IDCANCEL);
}

void CDlgPlan::OnSiteUpdate() {
  const int chosen = ChosenRecorder();
  if (chosen < 0 || m_main == nullptr) return;
  m_plan.UpdateInSite(chosen, *m_main);
  ShowAnswer();
  ChooseRecorder(chosen);
}

void CDlgPlan::OnSiteRemove() {
  const int chosen = ChosenRecorder();
  if (chosen < 0) return;
  m_plan.RemoveFromSite(chosen);
  ShowAnswer();
  ChooseRecorder(-1);
}

void CDlgPlan::OnSiteUndo() {
  m_plan.UndoRemoveFromSite();
  ShowAnswer();
  ChooseRecorder(-1);
}

void CDlgPlan::OnSaveCsv() {
  CFileDialog dialog(FALSE, "csv", "brindle-site.csv", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                     "CSV files (*.csv)|*.csv||", this);
  if (dialog.DoModal() != IDOK) return;
  const std::string path = dialog.GetPathName();
  if (const std::optional<std::string> failure = ReplaceFile(path, m_answer.site.csv)) {
    m_labelMessage.SetWindowText("The site's CSV could not be saved as " + path + ": " +
                                 *failure + ".");
  } else {
    m_labelMessage.SetWindowText("The site's CSV is saved as " + path + ".");
  }
}
