#pragma once

// The recorders Brindle knows, one row each in the order of the tab strip:
// the tab's text, its device page and that page's controls, its Disk Size
// list, how "Calculation" reads the page and estimates, and the names
// brindle-calc accepts. A new recorder is a page pair, a template, a member of
// DevicePages and a row here; whatever else is asked of its page, the page
// answers as a CDevicePage.

#include <cstdint>
#include <optional>
#include <span>

#include "estimate/calculation.h"
#include "estimate/disk_size.h"
#include "res/resource.h"
#include "ui/pages/device_page.h"
#include "ui/pages/dlg_lq2.h"
#include "ui/pages/dlg_mq2.h"
#include "ui/pages/dlg_mq4.h"
#include "ui/pages/dlg_trv8010.h"
#include "ui/pages/dlg_trv8110.h"

// Tab positions.
enum RecorderTab : int { kTabTRV8010, kTabTRV8110, kTabMQ4, kTabMQ2, kTabLQ2, kRecorderCount };

// The device pages, one per recorder; the main window holds them.
struct DevicePages {
  CDlgTRV8010 trv8010;
  CDlgTRV8110 trv8110;
  CDlgMQ4 mq4;
  CDlgMQ2 mq2;
  CDlgLQ2 lq2;
};

// The controls of a page that a user sets; 0 where the page has none.
struct PageControlIds {
  std::span<const ChannelRowIds> rows;
  int schema = 0;
  int videoType = 0;
  int model = 0;
  int audio = 0;  // the recorder's one Audio box (the eight-channel rows have their own)
};

// A name brindle-calc accepts for a recorder (any case), and the entry it
// selects in the page's Model list, or nullptr.
struct RecorderName {
  const char* name;
  const char* modelEntry;
};

// One recorder of the tab strip: its page and rules, with the names of the
// models it stands for (the MQ4 page is also the MQ4X's, ModelInfo one each).
struct Recorder {
  RecorderTab tab;
  const char* tabText;
  CDevicePage& (*page)(DevicePages& pages);
  PageControlIds controls;
  DiskSizeFamily diskSizes;
  // Reads the page and estimates. Empty when the page cannot be estimated;
  // the result label then keeps its text.
  std::optional<CalculationResult> (*calculate)(const DevicePages& pages, std::uint32_t gigabytes);
  std::span<const RecorderName> names;
};

// Position k is tab k.
std::span<const Recorder> Recorders();
// The recorder of a tab, or nullptr outside the tab strip.
const Recorder* RecorderOfTab(int tab);
