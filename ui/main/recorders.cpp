/*
 * Holds the constant table that ties each tab to its page, control numbers, disk list, estimate
 * and accepted names. Callers get a row through Recorders or RecorderOfTab, then call its function
 * pointers with the main window's DevicePages, so the table itself keeps no window state. The
 * eight-channel rows differ in the rate table they pass, while the other three share
 * CalculateSmallModel.
 */
#include "ui/main/recorders.h"

#include "ui/main/page_readers.h"

namespace {

// Fits a page class that has m_rows and m_checkAudio. A page that cannot be read gives an empty
// result, not an estimate of zero.
template <class Page>
std::optional<CalculationResult> CalculateSmallModel(const Page& page, std::uint32_t gigabytes) {
  const auto input = ReadSmallModelPage(page.m_rows, page.m_checkAudio);
  if (!input) return std::nullopt;
  return SmallModelResult(*input, gigabytes);
}

constexpr RecorderName kTRV8010Names[] = {{"TRV8010", nullptr}};
constexpr RecorderName kTRV8110Names[] = {{"TRV8110", nullptr}};
constexpr RecorderName kMQ4Names[] = {{"MQ4", "MQ4"}, {"MQ4X", "MQ4X"}};
constexpr RecorderName kMQ2Names[] = {{"MQ2", nullptr}};
constexpr RecorderName kLQ2Names[] = {{"LQ2", nullptr}};

// The lambdas capture nothing, so they convert to the plain function pointers in Recorder. The
// written `-> CDevicePage&` is needed: a deduced type would be the page's own class by value,
// which does not convert.
constexpr Recorder kRecorders[] = {
    {kTabTRV8010, "TRV8010", [](DevicePages& p) -> CDevicePage& { return p.trv8010; },
     PageControlIds{.rows = IDC_TRV8010_ROWS, .schema = IDC_TRV8010_SCHEMA}, DiskSizeFamily::EightChannel,
     [](const DevicePages& p, std::uint32_t gigabytes) -> std::optional<CalculationResult> {
       return EightChannelResult(ReadEightChannelRows(p.trv8010.m_rows), TRV8010RateTable(),
                                 gigabytes);
     },
     kTRV8010Names},
    {kTabTRV8110, "TRV8110", [](DevicePages& p) -> CDevicePage& { return p.trv8110; },
     PageControlIds{.rows = IDC_TRV8110_ROWS}, DiskSizeFamily::EightChannel,
     [](const DevicePages& p, std::uint32_t gigabytes) -> std::optional<CalculationResult> {
       return EightChannelResult(ReadEightChannelRows(p.trv8110.m_rows), TRV8110RateTable(),
                                 gigabytes);
     },
     kTRV8110Names},
    {kTabMQ4, "MQ4/MQ4X", [](DevicePages& p) -> CDevicePage& { return p.mq4; },
     PageControlIds{.rows = IDC_MQ4_ROWS, .videoType = IDC_MQ4_VIDEO_TYPE, .model = IDC_MQ4_MODEL,
                    .audio = IDC_MQ4_AUDIO},
     DiskSizeFamily::SmallModel,
     [](const DevicePages& p, std::uint32_t gigabytes) {
       return CalculateSmallModel(p.mq4, gigabytes);
     },
     kMQ4Names},
    {kTabMQ2, "MQ2", [](DevicePages& p) -> CDevicePage& { return p.mq2; },
     PageControlIds{.rows = IDC_MQ2_ROWS, .videoType = IDC_MQ2_VIDEO_TYPE, .audio = IDC_MQ2_AUDIO},
     DiskSizeFamily::SmallModel,
     [](const DevicePages& p, std::uint32_t gigabytes) {
       return CalculateSmallModel(p.mq2, gigabytes);
     },
     kMQ2Names},
    {kTabLQ2, "LQ2", [](DevicePages& p) -> CDevicePage& { return p.lq2; },
     PageControlIds{.rows = IDC_LQ2_ROWS, .audio = IDC_LQ2_AUDIO}, DiskSizeFamily::SmallModel,
     [](const DevicePages& p, std::uint32_t gigabytes) {
       return CalculateSmallModel(p.lq2, gigabytes);
     },
     kLQ2Names},
};

// Proves at compile time that indexing by tab is right. With the MQ4 and MQ2 rows swapped, row 2
// would hold tab 3 and the check fails. A missing row fails too, as a constant expression may not
// read past the array; the size comparison catches an extra one.
constexpr bool RowsInTabOrder() {
  for (int k = 0; k < kRecorderCount; ++k) {
    if (kRecorders[k].tab != k) return false;
  }
  return std::size(kRecorders) == kRecorderCount;
}
static_assert(RowsInTabOrder(), "row k of the catalogue is tab k");

}  // namespace

std::span<const Recorder> Recorders() {
  return kRecorders;
}

// Tabs 0 to 4 have a row; -1 gives nullptr.
const Recorder* RecorderOfTab(int tab) {
  if (tab < 0 || tab >= kRecorderCount) return nullptr;
  return &kRecorders[tab];
}
