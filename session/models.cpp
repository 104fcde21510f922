/*
 * Flattens the catalogue of recorders into one list of models and finds entries in it by name or
 * by what a recorder's page shows. The list is built from Recorders() on first use and stays
 * fixed, so the lookups can hand out pointers into it. ControlsOf leads from such an entry to the
 * live windows of its page.
 */
#include "session/models.h"

#include "session/text.h"
#include "ui/main/brindle_dlg.h"

namespace {

// A control number of 0 means the page lacks that control. Audio per channel is judged by the
// first row alone, and the empty test keeps front() off a page without rows.
ModelInfo InfoOf(const Recorder& recorder, const RecorderName& name) {
  const PageControlIds& ids = recorder.controls;
  return ModelInfo{name.name,
                   &recorder,
                   recorder.tab,
                   name.modelEntry,
                   static_cast<int>(ids.rows.size()),
                   ids.schema != 0,
                   ids.videoType != 0,
                   ids.audio != 0,
                   !ids.rows.empty() && ids.rows.front().audio != 0};
}

Window* Control(const Window& page, int id) {
  return id != 0 ? page.FindChild(id) : nullptr;
}

}  // namespace

const std::vector<ModelInfo>& Models() {
  static const std::vector<ModelInfo> models = [] {
    std::vector<ModelInfo> all;
    for (const Recorder& recorder : Recorders()) {
      for (const RecorderName& name : recorder.names) all.push_back(InfoOf(recorder, name));
    }
    return all;
  }();
  return models;
}

const ModelInfo* FindModel(std::string_view name) {
  for (const ModelInfo& m : Models()) {
    if (SameIgnoringCase(m.name, name)) return &m;
  }
  return nullptr;
}

std::string ModelNames() {
  std::vector<std::string> names;
  for (const ModelInfo& m : Models()) names.emplace_back(m.name);
  return CommaList(names);
}

const ModelInfo* ModelShown(const RecorderState& state) {
  for (const ModelInfo& m : Models()) {
    if (state.recorder == nullptr || m.recorder != state.recorder) continue;
    // A model without a list entry has its page to itself, so the recorder alone decides.
    if (m.modelEntry == nullptr || (state.model && state.model->shown == m.modelEntry)) return &m;
  }
  return nullptr;
}

PageControls ControlsOf(const CBrindleDlg& dlg, const ModelInfo& model) {
  // The tab's page window must already exist here.
  const Window& page = *dlg.PageOfTab(model.tab)->GetSafeHwnd();
  const PageControlIds& ids = model.recorder->controls;
  PageControls controls;
  // Rows keep channel order: channel k is rows[k - 1].
  for (const ChannelRowIds& row : ids.rows) {
    controls.rows.push_back(RowControls{Control(page, row.check), Control(page, row.resolution),
                                        Control(page, row.fps), Control(page, row.quality),
                                        Control(page, row.audio)});
  }
  controls.schema = Control(page, ids.schema);
  controls.videoType = Control(page, ids.videoType);
  controls.model = Control(page, ids.model);
  controls.audio = Control(page, ids.audio);
  return controls;
}
