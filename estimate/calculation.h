#pragma once

// The Calculation command: the active tab's estimate, the hours step of its
// family and the text for the result label.

#include <cstdint>
#include <optional>
#include <string>

#include "estimate/eight_channel.h"
#include "estimate/hours.h"

class CDlgTRV8010;
class CDlgTRV8110;
class CDlgMQ4;
class CDlgMQ2;
class CDlgLQ2;

struct DevicePages {
  const CDlgTRV8010& trv8010;
  const CDlgTRV8110& trv8110;
  const CDlgMQ4& mq4;
  const CDlgMQ2& mq2;
  const CDlgLQ2& lq2;
};

struct CalculationResult {
  bool eightChannel = false;
  EightChannelTotals totals;  // eight-channel recorders
  EightChannelHours eightChannelHours;
  std::uint32_t totalByteRate = 0;  // small recorders
  float hours = 0.0f;
  std::string text;  // what the result label shows
};

// Empty for a tab index outside 0 to 4, or a page that cannot be estimated:
// the label then keeps its text.
std::optional<CalculationResult> RunCalculation(int activeTab, const DevicePages& pages,
                                                std::uint32_t gigabytes);
