// The dialogs as the Qt backend shows them: every template laid out in pixels
// through the dialog font's base units, every control inside its window, every
// text inside its control by the font's own metrics.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextLayout>
#include <QWindow>
#include <string>
#include <vector>

#include "estimate/hours.h"
#include "framework/dialog.h"
#include "framework/qt/qt_fonts.h"
#include "framework/qt/qt_widgets.h"
#include "framework/user_actions.h"
#include "res/resource.h"
#include "res/resources.h"
#include "tests/qt/qt_fixture.h"
#include "ui/main/about_dlg.h"
#include "ui/main/brindle_dlg.h"
#include "ui/main/dlg_plan.h"
#include "ui/main/results.h"

namespace {

// What the user reads on a control: mnemonic markers are not drawn.
QString Visible(const QString& text) {
  // A marker is dropped and the character after it is copied unread, so "&OK" gives "OK" and
  // "A&&B" gives "A&B". The length test keeps a lone "&" at the very end and stops the index from
  // running past the text.
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The ID goes beside the text because a text can be empty or shared by several controls, and these
// strings are all a failed expectation prints.
std::string Name(const Window& control) {
  return "control " + std::to_string(control.Id()) + " \"" + control.Text() + "\"";
}

// Both rectangles must be in the same coordinates. Touching edges count as inside, so a control
// that exactly fills its window passes, while a null rectangle (zero width and height) is never
// inside.
bool Inside(const QRect& outer, const QRect& inner) {
  return outer.contains(inner);
}

// Why a control's text does not fit it; empty when it fits.
std::string TextMisfit(const Window& control) {
  // The metrics come from the widget's own font, so a page set in 8 pt is not measured with the
  // main window's font. The static casts below are unchecked: they hold only while each kind is
  // backed by the widget class its case names.
  QWidget* widget = WidgetOf(control);
  const QFontMetrics metrics = widget->fontMetrics();
  QStyle* style = widget->style();
  switch (control.Kind()) {
    case WindowKind::PushButton: {
      auto* button = static_cast<QPushButton*>(widget);
      QStyleOptionButton option;
      // initFrom copies the widget's state, rectangle and font metrics but not its text, which is
      // why the text is set separately before the style is asked for a rectangle.
      option.initFrom(button);
      option.text = button->text();
      const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      if (metrics.horizontalAdvance(Visible(button->text())) > contents.width() ||
          metrics.height() > contents.height()) {
        return "text needs more than the button's " + std::to_string(contents.width()) + " x " +
               std::to_string(contents.height()) + " px";
      }
      return {};
    }
    case WindowKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(widget);
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      const QRect contents = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
      const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
      // The indicator is tested before the text, since a control too low for its box is wrong even
      // when its text fits.
      if (!Inside(box->rect(), indicator)) {
        return "the box (" + std::to_string(indicator.width()) + " x " +
               std::to_string(indicator.height()) + " px) is cut off";
      }
      // The width is measured against the part beside the indicator, but the height against the
      // whole control.
      if (metrics.horizontalAdvance(Visible(box->text())) > contents.width() ||
          metrics.height() > box->height()) {
        return "text needs more than the " + std::to_string(contents.width()) +
               " px beside the box";
      }
      return {};
    }
    case WindowKind::GroupBox: {
      auto* group = static_cast<QGroupBox*>(widget);
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.textAlignment = group->alignment();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect label =
          style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      // The two tests catch different failures: a label rectangle that runs past the group's edge,
      // and one that stays inside but is narrower than the title.
      if (!Inside(group->rect(), label) ||
          metrics.horizontalAdvance(Visible(group->title())) > label.width()) {
        return "title does not fit";
      }
      return {};
    }
    case WindowKind::Static: {
      auto* label = static_cast<QLabel*>(widget);
      // A static control shows either an icon or text, and a pixmap decides which. Its size is
      // taken in device-independent pixels, the unit of widget sizes: at a pixel ratio of 2, a
      // 64-pixel image takes up 32.
      if (!label->pixmap().isNull()) {
        const QSize size = label->pixmap().deviceIndependentSize().toSize();
        return size.width() <= label->width() && size.height() <= label->height()
                   ? std::string()
                   : "the icon is cut off";
      }
      // The text is wrapped at the label's width, so a long text grows in height and a single
      // overlong word grows in width. Position matters as well as size, because the alignment
      // decides which edge the text crosses; hence the containment test.
      const QRect needed = metrics.boundingRect(
          label->rect(), static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
      if (!Inside(label->rect(), needed)) {
        return "text needs " + std::to_string(needed.width()) + " x " +
               std::to_string(needed.height()) + " px, the label has " +
               std::to_string(label->width()) + " x " + std::to_string(label->height());
      }
      return {};
    }
    case WindowKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(widget);
      QStyleOptionComboBox option;
      option.initFrom(combo);
      // The style lays out the field differently for an editable combo box, so the option has to
      // say which sort this is.
      option.editable = false;
      const QRect field =
          style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      if (metrics.height() > field.height()) return "entries are taller than the list";
      // Every entry is measured, not just the current one, as the user can pick any of them. Only
      // the first that is too wide is reported.
      for (int i = 0; i < combo->count(); ++i) {
        if (metrics.horizontalAdvance(combo->itemText(i)) > field.width()) {
          return "entry \"" + combo->itemText(i).toStdString() + "\" is wider than the " +
                 std::to_string(field.width()) + " px the list shows";
        }
      }
      return {};
    }
    case WindowKind::TabControl: {
      auto* strip = static_cast<TabStrip*>(widget);
      const QTabBar* bar = strip->Bar();
      // All tabs show at once, without scroll arrows. (The style may let the
      // first tab reach a pixel left of the strip, to meet the pane's border.)
      if (bar->count() > 0) {
        // Tab rectangles are relative to the bar, so they are moved by the bar's position into the
        // strip's coordinates. The first and last united span the whole row.
        const QRect tabs =
            bar->tabRect(0).united(bar->tabRect(bar->count() - 1)).translated(bar->pos());
        // QRect::right() is the last pixel inside, left + width - 1. In a strip 341 px wide, a
        // right edge of 340 still fits and 341 does not; the message adds 1 to turn that edge back
        // into a width.
        if (tabs.right() >= strip->width() || tabs.bottom() >= strip->height()) {
          return "the tabs need " + std::to_string(tabs.right() + 1) + " px, the strip has " +
                 std::to_string(strip->width());
        }
      }
      // Each tab is then checked against the bar itself, which may cut a tab off even when the row
      // ends within the strip.
      for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (!Inside(bar->rect(), tab) ||
            metrics.horizontalAdvance(Visible(bar->tabText(i))) > tab.width() ||
            metrics.height() > tab.height()) {
          return "tab \"" + bar->tabText(i).toStdString() + "\" does not fit";
        }
      }
      return {};
    }
    // An edit field's text scrolls and a list view's rows scroll: neither
    // has to fit.
    case WindowKind::Edit:
    case WindowKind::ListView:
    // A dialog has no text of its own to fit here; its controls are checked by passing it to
    // Misfits.
    case WindowKind::Dialog: return {};
  }
  // Reached only for a value the switch does not name. Leaving out a default case lets the
  // compiler warn when a new kind is added without a rule.
  return {};
}

// Every control of a dialog that lies outside its window's client area or
// whose text does not fit it.
std::vector<std::string> Misfits(const Window& dialog) {
  // Everything found is collected rather than stopping at the first, so comparing the result with
  // an empty vector prints the whole list in one run.
  std::vector<std::string> misfits;
  const QWidget* window = WidgetOf(dialog);
  for (const auto& child : dialog.Children()) {
    if (child->Kind() == WindowKind::Dialog) continue;  // a page: checked as a dialog of its own
    const QWidget* widget = WidgetOf(*child);
    // geometry() is relative to the parent widget, so this comparison holds only for controls
    // whose parent is the window itself.
    if (!Inside(window->rect(), widget->geometry())) {
      misfits.push_back(Name(*child) + " lies outside its window");
    }
    // Runs even when the control lies outside the window, so one control can add two entries.
    if (std::string why = TextMisfit(*child); !why.empty()) {
      misfits.push_back(Name(*child) + ": " + why);
    }
  }
  return misfits;
}

TEST(QtDialogFont, ClassicFacesMapToAFontWhoseBaseUnitsFitTheLayout) {
  // Base units of 6 x 13 (8 pt) and 7 x 14 (9 pt) are what lets a device page
  // sit inside the tab strip; a wider font breaks the layout.
  QtBackend backend;
  for (const char* face : {"MS Shell Dlg", "Tahoma", "Microsoft Sans Serif"}) {
    // QFontInfo reports the font actually resolved; QFont::family() would only repeat the name
    // that was asked for.
    EXPECT_EQ(QFontInfo(DialogFont(face, 9)).family(), QStringLiteral("Liberation Sans")) << face;
    const BaseUnits eight = backend.DialogBaseUnits(face, 8);
    const BaseUnits nine = backend.DialogBaseUnits(face, 9);
    EXPECT_EQ(std::pair(eight.cx, eight.cy), std::pair(6, 13)) << face;
    EXPECT_EQ(std::pair(nine.cx, nine.cy), std::pair(7, 14)) << face;
  }
}

TEST(QtDialogFont, HangulIsDrawnWithNanumGothic) {
  QTextLayout layout(QStringLiteral("확인 Brindle 정보"), DialogFont("MS Shell Dlg", 9));
  // Lines can be created only between beginLayout and endLayout, and without a line there would be
  // no glyph runs to inspect.
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  // Each run carries the one font that draws its glyphs, so a fallback for part of the text shows
  // up as a further family name.
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  EXPECT_TRUE(families.contains(QStringLiteral("NanumGothic")))
      << families.join(", ").toStdString();
  // The Latin word must keep the dialog font: the fallback applies to the glyphs that need it, not
  // to the whole string.
  EXPECT_TRUE(families.contains(QStringLiteral("Liberation Sans")))
      << families.join(", ").toStdString();
}

class QtMainWindowLayout : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, which matters because Main()
  // dereferences the window without a check.
  void SetUp() override { ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG)); }

  Window& Main() { return *dlg.GetSafeHwnd(); }
  // Searches below the direct children too. The ID must exist, as the result is dereferenced
  // unchecked.
  Window& Control(int id) { return *Main().FindDescendant(id); }

  // Declared before the dialog so that it is built first and destroyed last, leaving the backend
  // in place for the dialog's whole life.
  ScopedQtBackend qt;
  CBrindleDlg dlg;
};

TEST_F(QtMainWindowLayout, EveryWidgetSitsWhereItsTemplateSays) {
  // The 9 pt base units, written out rather than asked of the backend. By the usual dialog-unit
  // rule, 4 horizontal units make 7 px and 8 vertical units make 14 px.
  const BaseUnits units{7, 14};
  const DialogTemplate& tmpl = *BrindleResources().FindDialog(IDD_BRINDLE_DIALOG);
  QWidget* window = WidgetOf(Main());
  EXPECT_EQ(window->size(), QSize(532, 324));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindle"));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowIcon().pixmap(32).isNull());

  for (const ControlTemplate& control : tmpl.controls) {
    // The template stores a position and a size while Rect takes edges, so right and bottom are
    // sums.
    const Rect r = DialogUnitsToPixels(
        Rect{control.x, control.y, control.x + control.cx, control.y + control.cy}, units);
    QWidget* widget = WidgetOf(*Main().FindChild(control.id));
    ASSERT_NE(widget, nullptr) << "control " << control.id;
    EXPECT_EQ(widget->parentWidget(), window) << "control " << control.id;
    // A combo box's template height traditionally includes its dropped-down list, so the closed
    // widget is expected to have its own preferred height instead.
    const QRect expected(
        r.left, r.top, r.Width(),
        control.kind == ControlKind::ComboBox ? widget->sizeHint().height() : r.Height());
    EXPECT_EQ(widget->geometry(), expected) << "control " << control.id;
  }
  // The loop gets its expected values from DialogUnitsToPixels, so an error in that function could
  // go unnoticed there; these fixed pixels do not depend on it.
  EXPECT_EQ(WidgetOf(Control(IDOK))->geometry(), QRect(354, 291, 169, 24));
  EXPECT_EQ(WidgetOf(Control(IDC_TAB_MODELS))->geometry(), QRect(7, 5, 341, 312));

  // The default button, and the hidden, disabled Cancel button.
  EXPECT_TRUE(static_cast<QPushButton*>(WidgetOf(Control(IDOK)))->isDefault());
  // isHidden() tells that the button itself was hidden; isVisible() would also be false merely
  // because its window is not on screen.
  EXPECT_TRUE(WidgetOf(Control(IDCANCEL))->isHidden());
  EXPECT_FALSE(WidgetOf(Control(IDCANCEL))->isEnabled());
}

TEST_F(QtMainWindowLayout, PagesAreSiblingsOfTheTabStripWithOnlyTheFirstShown) {
  auto* strip = static_cast<TabStrip*>(WidgetOf(Control(IDC_TAB_MODELS)));
  QStringList tabs;
  for (int i = 0; i < strip->Bar()->count(); ++i) tabs << strip->Bar()->tabText(i);
  // The order matters as well as the names: other tests choose tabs and pages by these positions.
  EXPECT_EQ(tabs, (QStringList{"TRV8010", "TRV8110", "MQ4/MQ4X", "MQ2", "LQ2"}));
  EXPECT_EQ(strip->Bar()->currentIndex(), 0);

  for (int tab = 0; tab < 5; ++tab) {
    const Window& page = *dlg.PageOfTab(tab)->GetSafeHwnd();
    QWidget* widget = WidgetOf(page);
    EXPECT_EQ(widget->parentWidget(), WidgetOf(Main())) << "tab " << tab;
    // In the main window's coordinates the page covers x 8 to 344 and y 27 to 314, within the
    // strip's 7 to 347 and 5 to 316.
    EXPECT_EQ(widget->geometry(), QRect(8, 27, 337, 288)) << "tab " << tab;
    // Asks whether the page would show if the main window did, so the answer does not depend on
    // the window being on screen.
    EXPECT_EQ(widget->isVisibleTo(WidgetOf(Main())), tab == 0) << "tab " << tab;
    EXPECT_EQ(widget->font().pointSize(), 8) << "tab " << tab;
  }
}

// Template 100 is the About box and 140 the Plan window; the others are
// shown in the main window.
class QtTemplateFits : public ::testing::TestWithParam<int> {
 protected:
  ScopedQtBackend qt;
};

// Why a list view's column is narrower than a text it can hold; empty when
// it is wide enough.
std::string ColumnMisfit(const Window& list, int column, const std::string& text) {
  auto* table = static_cast<QTableWidget*>(WidgetOf(list));
  // The cell's margins, as the style draws a text in it.
  const int needed = table->fontMetrics().horizontalAdvance(QString::fromStdString(text)) +
                     2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
  // The text is only measured, never put in the table. With a focus margin of 2 px, for example,
  // the cell needs 2 * (2 + 1) = 6 px beyond the text.
  if (needed <= table->columnWidth(column)) return {};
  return "column " + std::to_string(column) + " of control " + std::to_string(list.Id()) + " is " +
         std::to_string(table->columnWidth(column)) + " px, \"" + text + "\" needs " +
         std::to_string(needed);
}

TEST_P(QtTemplateFits, EveryControlLiesInsideItsWindowAndEveryTextFits) {
  const int templateId = GetParam();
  if (templateId == IDD_PLAN) {
    // The plan is declared before the main dialog, so it is destroyed after the dialog that is
    // told to work with it.
    CDlgPlan plan;
    CBrindleDlg dlg;
    dlg.FollowedBy(plan);
    ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
    // The Plan is opened through the main window's command, not created directly. The check is
    // fatal because the Plan's window is dereferenced next.
    ASSERT_EQ(ChooseMenuCommand(*dlg.GetSafeHwnd(), IDM_PLAN), std::nullopt);
    Window& window = *plan.GetSafeHwnd();
    EXPECT_EQ(Misfits(window), std::vector<std::string>());
    // The longest texts its lines show: an eight-channel recorder's capped
    // result in the label's note, the most days a Disk Size can be asked to
    // keep, and the longest of the notes on a value not taken.
    const std::string capped =
        LabelOnOneLine(EightChannelResultText({kEightChannelHoursCap, kEightChannelHoursCap}));
    const std::pair<int, std::string> lines[] = {
        {IDC_PLAN_LABEL, "The window's label, \"" + capped +
                             "\", is from before the last change: press Calculation to bring it "
                             "up to date."},
        {IDC_PLAN_NEEDED, "No Disk Size keeps 99999.99 days at 24 hours a day; the largest, 3 TB, "
                          "keeps about 69.4 (58.7) days."},
        {IDC_PLAN_NOTES, "Days to keep \"12345678901,000\" is not taken: it may be "
                         "12345678901000 or 12345678901.000 days; type the one you mean."},
        {IDC_PLAN_VIDEO, "3 TB: 3072 GB of video; 1 GB = 1024\u00b3 bytes"},
    };
    // The texts are set straight on the controls, with no need to bring the Plan into each state.
    // The literal ones must be updated by hand when the Plan's wording changes.
    for (const auto& [id, text] : lines) {
      window.FindChild(id)->SetText(text);
      EXPECT_EQ(TextMisfit(*window.FindChild(id)), "") << text;
    }
    // The widest figures each column shows, an eight-channel recorder's.
    const std::string days = "About 69.4 (58.7) days";
    const struct {
      int list;
      int column;
      std::string text;
    } cells[] = {
        {IDC_PLAN_SUMMARY, 0, "Keeps 100000 days"}, {IDC_PLAN_SUMMARY, 1, capped},
        {IDC_PLAN_SUMMARY, 2, capped},                {IDC_PLAN_SUMMARY, 3, "-1666 (-1666)"},
        {IDC_PLAN_DISKS, 1, capped},                  {IDC_PLAN_DISKS, 2, days},
        {IDC_PLAN_DISKS, 3, days},                    {IDC_PLAN_CHANNELS, 0, "Overhead"},
        {IDC_PLAN_CHANNELS, 2, "15 (12)"},            {IDC_PLAN_CHANNELS, 5, "14.68 (17.36)"},
        {IDC_PLAN_CHANNELS, 6, "147.7 (174.6)"},      {IDC_PLAN_CHANNELS, 7, "100.0% (100.0%)"},
        {IDC_SITE_TABLE, 3, "1667 (1667)"},           {IDC_SITE_TABLE, 4, "69.4 (58.7)"},
        // A full site's total of the eight-channel recorder as it starts.
        {IDC_SITE_TABLE, 1, "Shortest: Recorder 32"}, {IDC_SITE_TABLE, 5, "469.76 (555.52)"},
        {IDC_SITE_TABLE, 6, "4725.6 (5587.2)"},
    };
    // Columns count from 0 and no row is involved: each text is measured against the column's
    // current width.
    for (const auto& c : cells) {
      EXPECT_EQ(ColumnMisfit(*window.FindChild(c.list), c.column, c.text), "");
    }
    return;
  }
  if (templateId == IDD_ABOUTBOX) {
    CAboutDlg about;
    ASSERT_TRUE(about.Create(IDD_ABOUTBOX));
    EXPECT_EQ(Misfits(*about.GetSafeHwnd()), std::vector<std::string>());
    return;
  }

  CBrindleDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_BRINDLE_DIALOG));
  Window& main = *dlg.GetSafeHwnd();
  if (templateId == IDD_BRINDLE_DIALOG) {
    EXPECT_EQ(Misfits(main), std::vector<std::string>());
    // The widest texts the result label can get: both figures are capped.
    for (const std::string& text :
         {SmallModelResultText(kSmallModelHoursCap),
          EightChannelResultText({kEightChannelHoursCap, kEightChannelHoursCap})}) {
      main.FindChild(IDC_STATIC_RESULT)->SetText(text);
      EXPECT_EQ(TextMisfit(*main.FindChild(IDC_STATIC_RESULT)), "") << text;
    }
    // The small models' Disk Size list.
    ASSERT_EQ(SelectTab(*main.FindChild(IDC_TAB_MODELS), 2), std::nullopt);
    // Only the entries the list holds now are measured, so the tab has to be selected first. Index
    // 2 is the MQ4/MQ4X tab.
    EXPECT_EQ(TextMisfit(*main.FindChild(IDC_COMBO_DISK_SIZE)), "");
    return;
  }

  // Any remaining template must belong to one of the five tab pages. An ID that matches none
  // leaves this null and fails the assertion below.
  const CDialogEx* page = nullptr;
  for (int tab = 0; tab < 5; ++tab) {
    if (dlg.PageOfTab(tab)->GetTemplateId() == static_cast<UINT>(templateId)) {
      page = dlg.PageOfTab(tab);
    }
  }
  ASSERT_NE(page, nullptr);
  // The page needs its own call because Misfits skips child dialogs when it checks the main
  // window.
  EXPECT_EQ(Misfits(*page->GetSafeHwnd()), std::vector<std::string>());

  // The page covers the tab strip's pane and nothing of the tabs above it.
  auto* strip = static_cast<TabStrip*>(WidgetOf(*main.FindChild(IDC_TAB_MODELS)));
  // The pane is relative to the strip and the page's geometry to the main window, the parent of
  // both, so the pane is moved by the strip's position before comparing.
  const QRect pane = strip->PaneRect().translated(strip->pos());
  EXPECT_TRUE(pane.contains(WidgetOf(*page->GetSafeHwnd())->geometry()))
      << "page at " << WidgetOf(*page->GetSafeHwnd())->geometry().x() << ","
      << WidgetOf(*page->GetSafeHwnd())->geometry().y() << " size "
      << WidgetOf(*page->GetSafeHwnd())->width() << " x "
      << WidgetOf(*page->GetSafeHwnd())->height() << "; pane " << pane.x() << "," << pane.y()
      << " size " << pane.width() << " x " << pane.height();
}

// A new template has to be listed here to be checked, and needs its own branch in the test unless
// it is a tab's page.
INSTANTIATE_TEST_SUITE_P(AllTemplates, QtTemplateFits,
                         ::testing::Values(IDD_ABOUTBOX, IDD_BRINDLE_DIALOG, IDD_DLG_TRV8010,
                                           IDD_DLG_TRV8110, IDD_DLG_MQ4, IDD_DLG_MQ2, IDD_DLG_LQ2,
                                           IDD_PLAN),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, which the numeric ID ensures: the About box runs as
                           // Template100.
                           return "Template" + std::to_string(info.param);
                         });

}  // namespace
