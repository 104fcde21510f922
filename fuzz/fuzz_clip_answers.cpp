// The container library's answers for a file, as brindle-calc reads them
// (clip/clip.h): the input, split at NUL bytes, is the size, the duration,
// the video stream's duration, the count of video streams, the container's
// name and the cut-short flag, each the text the library would give; a
// seventh field, when it holds anything, has the durations in seconds, as
// the library's JSON report gives them.
// Whatever they hold, a clip is either taken with figures within the bounds
// clip.h names, or refused with one short printable line.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clip/clip.h"
#include "estimate/figures.h"

namespace {

[[noreturn]] void Broken(const char* promise, const std::string& text) {
  std::fprintf(stderr, "broken promise: %s\ntext: %s\n", promise, text.c_str());
  std::abort();
}

bool Printable(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      fields.emplace_back();
    } else {
      fields.back() += static_cast<char>(data[i]);
    }
  }
  fields.resize(7);
  LibraryAnswers answers{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  if (!fields[6].empty()) answers.durationUnit = LibraryAnswers::DurationUnit::Seconds;
  try {
    const ClipFacts clip = ClipOf(answers);
    if (clip.bytes == 0 || clip.bytes > kMaxClipBytes) Broken("a size within bounds", fields[0]);
    if (!std::isfinite(clip.seconds) || !(clip.seconds > 0.0) || clip.seconds > kMaxClipSeconds) {
      Broken("a duration within bounds", fields[1] + " / " + fields[2]);
    }
    if (!(Mbps(static_cast<double>(clip.bytes) / clip.seconds) <= kMaxClipMbps)) {
      Broken("a rate within bounds", fields[0] + " / " + fields[1]);
    }
    if (clip.container.empty() || !Printable(clip.container)) {
      Broken("a container's name shown safely", clip.container);
    }
  } catch (const ClipError& e) {
    const std::string message = e.what();
    if (message.empty() || message.size() > 300 || !Printable(message)) {
      Broken("a refusal is one short printable line", message);
    }
  }
  return 0;
}
