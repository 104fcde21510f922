#pragma once

// The Disk Size list: one variant for the eight-channel recorders, one for the
// small ones. Item data is the capacity in gigabytes (2^30 bytes).

#include <cstdint>
#include <span>

struct DiskSizeEntry {
  const char* text;
  std::uint32_t gigabytes;
};

// The entry selected whenever the list is refilled.
inline constexpr int kDefaultDiskSizePosition = 2;

// Tabs 2, 3 and 4 (MQ4/MQ4X, MQ2, LQ2) estimate in the small-model family.
bool IsSmallModelTab(int activeTab);

// The variant for the active tab; any tab that is not a small model gets the
// eight-channel variant.
std::span<const DiskSizeEntry> DiskSizeEntries(int activeTab);
