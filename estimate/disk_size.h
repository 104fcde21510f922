#pragma once

// The Disk Size list: one variant for the eight-channel recorders, one for the
// small ones. Item data is the capacity in gigabytes (2^30 bytes).
//
// A gigabyte is 2^30 bytes wherever Brindle counts storage, as the recorders
// count their disks: a "64GB" disk is 64 of them, and the gigabytes a day
// recorded are too, so that a disk's video divided by the gigabytes a day is
// the days it keeps. A data rate (Mbit/s) stays in 10^6 bits a second.

#include <cstdint>
#include <span>

inline constexpr std::uint64_t kBytesPerGigabyte = std::uint64_t{1} << 30;

struct DiskSizeEntry {
  const char* text;
  std::uint32_t gigabytes;
};

enum class DiskSizeFamily { EightChannel, SmallModel };

// The entry selected whenever the list is refilled.
inline constexpr int kDefaultDiskSizePosition = 2;

std::span<const DiskSizeEntry> DiskSizeEntries(DiskSizeFamily family);

// How many of a disk's `gigabytes` hold video: a small recorder keeps one
// for itself, an eight-channel one records on the whole disk. The hours are
// figured from these, and every face that says what the disk holds says
// these.
std::uint32_t VideoGigabytes(DiskSizeFamily family, std::uint32_t gigabytes);
