#pragma once

// The eight-channel recorders (TRV8010, TRV8110): NTSC and PAL byte rates.

#include <cstdint>
#include <optional>

class CDlgTRV8010;
class CDlgTRV8110;

struct EightChannelTotals {
  std::uint32_t ntsc = 0;
  std::uint32_t pal = 0;
};

// Empty while the page cannot be estimated yet.
std::optional<EightChannelTotals> EstimateTRV8010(const CDlgTRV8010& page);
std::optional<EightChannelTotals> EstimateTRV8110(const CDlgTRV8110& page);
