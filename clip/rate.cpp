/*
 * Turns clips' bytes and seconds into a data rate, adds clips up, and divides a measured rate by
 * the model's.
 */
#include "clip/rate.h"

double ByteRateOf(const ClipFacts& clip) {
  return static_cast<double>(clip.bytes) / clip.seconds;
}

ClipsTogether Together(const std::vector<ClipFacts>& clips) {
  ClipsTogether together;
  for (const ClipFacts& clip : clips) {
    together.bytes += clip.bytes;
    together.seconds += clip.seconds;
    ++together.count;
  }
  return together;
}

// An entry is pushed even for a model rate of 0, so ratio i still belongs to rate i.
std::vector<std::optional<double>> RatiosTo(double measuredByteRate,
                                            const std::vector<double>& modelByteRates) {
  std::vector<std::optional<double>> ratios;
  for (const double model : modelByteRates) {
    ratios.push_back(model > 0.0 ? std::optional<double>(measuredByteRate / model) : std::nullopt);
  }
  return ratios;
}
