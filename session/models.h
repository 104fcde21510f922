#pragma once

// The recorder models by the names settings use (brindle-calc, a site's
// configurations): one for every name in the window's catalogue of recorders,
// with what its page offers to set. Everything about what a control offers
// comes from the pages themselves.

#include <string>
#include <string_view>
#include <vector>

#include "ui/main/recorder_state.h"
#include "ui/main/recorders.h"

class CBrindleDlg;
class Window;

// One model by its name: the recorder whose page it is set on, and what that
// page offers to set.
struct ModelInfo {
  const char* name;  // as settings name it, in any case
  const Recorder* recorder;
  int tab;                 // the main window's tab
  const char* modelEntry;  // the page's Model list entry, or nullptr
  int channels;
  bool hasSchema;
  bool hasVideoType;
  bool hasAudioBox;      // one "Audio" box for the recorder
  bool perChannelAudio;  // an "Audio" box on every channel row
};

const std::vector<ModelInfo>& Models();
const ModelInfo* FindModel(std::string_view name);
std::string ModelNames();  // "TRV8010, TRV8110, ..."
// The model a recorder's state shows: its tab, and on a page for several
// models the one its Model list names; nullptr when there is none.
const ModelInfo* ModelShown(const RecorderState& state);

// The controls of one channel row.
struct RowControls {
  Window* enable = nullptr;
  Window* resolution = nullptr;
  Window* fps = nullptr;
  Window* quality = nullptr;
  Window* audio = nullptr;  // eight-channel rows only
};

// The controls of a model's page; nullptr where the page has none.
struct PageControls {
  std::vector<RowControls> rows;
  Window* schema = nullptr;
  Window* videoType = nullptr;
  Window* model = nullptr;
  Window* audio = nullptr;
};

PageControls ControlsOf(const CBrindleDlg& dlg, const ModelInfo& model);
