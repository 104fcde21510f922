#pragma once

// The Disk Size list: one variant for the eight-channel recorders, one for the
// small ones. Item data is the capacity in gigabytes (2^30 bytes).

#include <cstdint>
#include <span>

struct DiskSizeEntry {
  const char* text;
  std::uint32_t gigabytes;
};

enum class DiskSizeFamily { EightChannel, SmallModel };

// The entry selected whenever the list is refilled.
inline constexpr int kDefaultDiskSizePosition = 2;

std::span<const DiskSizeEntry> DiskSizeEntries(DiskSizeFamily family);
