/*
 * Holds the two Disk Size lists and works out how much of a disk is left for video.
 */
#include "estimate/disk_size.h"

namespace {

constexpr DiskSizeEntry kEightChannelSizes[] = {
    {"128 GB", 128}, {"256 GB", 256}, {"512 GB", 512},
    {"1 TB", 1024},  {"2 TB", 2048},  {"3 TB", 3072},
};

constexpr DiskSizeEntry kSmallModelSizes[] = {
    {"16GB", 16}, {"32GB", 32}, {"64GB", 64}, {"128GB", 128}, {"256GB", 256},
};

}  // namespace

// The span points into arrays of static storage, so callers may keep it.
std::span<const DiskSizeEntry> DiskSizeEntries(DiskSizeFamily family) {
  if (family == DiskSizeFamily::SmallModel) return kSmallModelSizes;
  return kEightChannelSizes;
}

std::uint32_t VideoGigabytes(DiskSizeFamily family, std::uint32_t gigabytes) {
  return family == DiskSizeFamily::SmallModel ? gigabytes - 1u : gigabytes;
}
