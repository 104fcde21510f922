/*
 * Divides the bytes a disk has for video by a byte rate to get hours, caps them and writes the
 * label's text. The small recorders' figure is worked out in single precision and keeps a
 * fraction; the eight-channel ones use integer division and give whole hours.
 */
#include "estimate/hours.h"

#include "base/format.h"
#include "estimate/disk_size.h"

// Every step keeps the precision and the order of operations the recorders'
// own figures were made with; a different order changes the last digit shown.

float SmallModelHours(std::uint32_t totalByteRate, std::uint32_t gigabytes) {
  // kBytesPerGigabyte is 64 bits wide, so the product is too: 63 gigabytes are 67,645,734,912
  // bytes, more than 32 bits hold.
  const std::uint64_t capacity =
      VideoGigabytes(DiskSizeFamily::SmallModel, gigabytes) * kBytesPerGigabyte;
  const auto capacitySingle = static_cast<float>(static_cast<double>(capacity));
  const auto rate = static_cast<float>(static_cast<double>(totalByteRate));
  float hours = capacitySingle / rate;
  hours = hours / 3600.0f;
  if (kSmallModelHoursCap < hours) hours = kSmallModelHoursCap;
  return hours;
}

std::string SmallModelHoursFigure(float hours) {
  return FormatText("%0.1f", static_cast<double>(hours));
}

std::string SmallModelResultText(float hours) {
  return "About " + SmallModelHoursFigure(hours) + " hours";
}

namespace {

std::int32_t HoursOf(std::uint64_t capacity, std::uint32_t total) {
  // Both divisions drop their remainder: 512 gigabytes at 600,000 bytes a second last 916,259
  // seconds, so 254 hours.
  const auto hours = static_cast<std::int32_t>((capacity / total) / 3600u);
  return hours > kEightChannelHoursCap ? kEightChannelHoursCap : hours;
}

}  // namespace

EightChannelHours EightChannelHoursFor(std::uint32_t ntscTotal, std::uint32_t palTotal,
                                       std::uint32_t gigabytes) {
  const std::uint64_t capacity =
      VideoGigabytes(DiskSizeFamily::EightChannel, gigabytes) * kBytesPerGigabyte;
  return EightChannelHours{HoursOf(capacity, ntscTotal), HoursOf(capacity, palTotal)};
}

std::string EightChannelHoursFigure(std::int32_t hours) {
  return FormatText("%d", static_cast<int>(hours));
}

std::string EightChannelResultText(const EightChannelHours& hours) {
  return "NTSC (PAL)\nAbout " + EightChannelHoursFigure(hours.ntsc) + " (" +
         EightChannelHoursFigure(hours.pal) + ") hours";
}
