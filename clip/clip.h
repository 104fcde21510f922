#pragma once

// What a clip says of itself: a file a recorder wrote for one channel (an
// export, or one taken off its disk) gives that channel's real data rate from
// its size and the duration its container states, without decoding a frame.
//
// Reading a clip is in two steps. The container library (library.h) parses
// the file and answers in texts, which are its own words: "4000" for the
// milliseconds of a duration, "MPEG-4" for the container, "Yes" for a file
// cut short. This file reads those texts and checks them, so that a clip is
// either taken whole, with figures within reason, or refused with what was
// wrong; nothing here knows the library, and the fuzzer takes this half on
// its own.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// A clip that cannot be taken. what() says what was wrong with the file, in
// words a user reads after its name: "not a video: ...". The face names the
// file.
class ClipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the library answers of a file, each as the text it gives; an empty
// text is a field it did not fill.
struct LibraryAnswers {
  std::string fileSize;       // bytes, "48801"
  std::string duration;       // the container's: "4000", "3900.000000"
  std::string videoDuration;  // the first video stream's
  std::string videoCount;     // how many video streams: "1"
  std::string format;         // the container: "MPEG-4", "Matroska", "AVI", "MPEG-TS"
  std::string truncated;      // "Yes" when the file ends before what its header describes
  // The library's fields name durations in milliseconds; its JSON report,
  // which the browser's build gives, in seconds ("4.000").
  enum class DurationUnit { Milliseconds, Seconds };
  DurationUnit durationUnit = DurationUnit::Milliseconds;
};

// A clip taken: its size, its duration and its container's name.
struct ClipFacts {
  std::uint64_t bytes = 0;
  double seconds = 0.0;
  std::string container;
};

// The bounds past which a clip's figures are an error of its header rather
// than a recording. The largest Disk Size the recorders take is 3 TB, so a
// clip of more than 4 TiB was not written by one; a recorder writes a file
// for hours, not for more than a year; and no channel here records more than
// a few Mbit/s, so a size and a duration that give more than 1000 Mbit/s (a
// gigabit disk link's worth for one channel) disagree with each other.
inline constexpr std::uint64_t kMaxClipBytes = std::uint64_t{1} << 42;
inline constexpr double kMaxClipSeconds = 366.0 * 24 * 3600;
inline constexpr double kMaxClipMbps = 1000.0;

// The clip the answers describe; throws ClipError naming the first thing
// that is missing, unreadable or beyond reason. Where the first video
// stream's duration is longer than the container's, it is taken: an MPEG
// transport or program stream has no header duration, and the library
// figures one from the first and last timestamps, which leaves out the last
// frame's time.
ClipFacts ClipOf(const LibraryAnswers& answers);

// The same, for a build that catches no exceptions (the browser's): the clip,
// or why it is refused.
struct ClipReading {
  std::optional<ClipFacts> clip;
  std::string refusal;  // when there is no clip
};
ClipReading ReadClipAnswers(const LibraryAnswers& answers);
