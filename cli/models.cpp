/*
 * Holds the table of recorder models, finds them by name and gathers the controls of a model's
 * page into one PageControls, whatever the page's own type. ControlsOf picks the page by the
 * model's tab, and the templates AddRows and RowOf turn its rows into window handles. Callers test
 * optional handles for null to learn whether a page has that control.
 */
#include "cli/models.h"

#include <algorithm>
#include <cctype>

#include "ui/main/brindle_dlg.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters of b as
  // a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

template <class Row>
RowControls RowOf(const Row& row) {
  RowControls controls{row.checkEnable.GetSafeHwnd(), row.comboResolution.GetSafeHwnd(),
                       row.comboFps.GetSafeHwnd(), row.comboQuality.GetSafeHwnd(), nullptr};
  // Only row types with a checkAudio member fill this in; for the others it stays null, which the
  // output code takes as no Audio box on the row.
  if constexpr (requires { row.checkAudio; }) controls.audio = row.checkAudio.GetSafeHwnd();
  return controls;
}

template <class Page>
void AddRows(PageControls& controls, const Page& page) {
  for (const auto& row : page.m_rows) controls.rows.push_back(RowOf(row));
}

}  // namespace

// The table is built once and never changed, so the pointers FindModel returns stay valid while
// the program runs.
const std::vector<ModelInfo>& Models() {
  static const std::vector<ModelInfo> models = {
      {"TRV8010", 0, nullptr, 8, true, false, false, true, true},
      {"TRV8110", 1, nullptr, 8, false, false, false, true, true},
      {"MQ4", 2, "MQ4", 4, false, true, true, false, false},
      {"MQ4X", 2, "MQ4X", 4, false, true, true, false, false},
      {"MQ2", 3, nullptr, 2, false, true, true, false, false},
      {"LQ2", 4, nullptr, 2, false, false, true, false, false},
  };
  return models;
}

const ModelInfo* FindModel(std::string_view name) {
  for (const ModelInfo& m : Models()) {
    if (SameIgnoringCase(m.name, name)) return &m;
  }
  return nullptr;
}

std::string ModelNames() {
  std::string names;
  for (const ModelInfo& m : Models()) names += (names.empty() ? "" : ", ") + std::string(m.name);
  return names;
}

// The handles point into dlg's own windows, so the result must not be used after the dialog is
// gone.
PageControls ControlsOf(const CBrindleDlg& dlg, const ModelInfo& model) {
  PageControls controls;
  switch (model.tab) {
    case 0:
      AddRows(controls, dlg.PageTRV8010());
      controls.schema = dlg.PageTRV8010().m_comboSchema.GetSafeHwnd();
      break;
    case 1: AddRows(controls, dlg.PageTRV8110()); break;
    case 2:
      AddRows(controls, dlg.PageMQ4());
      controls.videoType = dlg.PageMQ4().m_comboVideoType.GetSafeHwnd();
      controls.model = dlg.PageMQ4().m_comboModel.GetSafeHwnd();
      controls.audio = dlg.PageMQ4().m_checkAudio.GetSafeHwnd();
      break;
    case 3:
      AddRows(controls, dlg.PageMQ2());
      controls.videoType = dlg.PageMQ2().m_comboVideoType.GetSafeHwnd();
      controls.audio = dlg.PageMQ2().m_checkAudio.GetSafeHwnd();
      break;
    case 4:
      AddRows(controls, dlg.PageLQ2());
      controls.audio = dlg.PageLQ2().m_checkAudio.GetSafeHwnd();
      break;
    default: break;
  }
  return controls;
}
