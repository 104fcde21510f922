/*
 * Turns the texts a container library gave about a file into checked figures, or into a sentence
 * saying why the file is refused. ReadClipAnswers hands the texts to Read, which checks size,
 * container, video count, truncation, duration and data rate in that order and stops at the first
 * failure. Each check returns an empty Refusal to pass and hands its figure back through a
 * reference. ClipOf takes the same path but throws the refusal as a ClipError.
 */
#include "clip/clip.h"

#include <optional>

#include "base/format.h"
#include "estimate/figures.h"

namespace {

// The library writes its figures as plain digits, with a point and decimals
// for some: "4000", "4000.000000". A figure of more digits than any real
// one has is refused before it is read.
constexpr std::size_t kLongestFigure = 40;

std::optional<double> Figure(const std::string& text) {
  if (text.size() > kLongestFigure) return std::nullopt;
  return PlainDecimal(text);
}

// A whole count or size: digits alone.
std::optional<std::uint64_t> WholeNumber(const std::string& text) {
  // UINT64_MAX has 20 digits, so a longer text is refused even where it is only padded with zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tested before the multiplication, which would otherwise wrap silently. With
    // 1844674407370955161 read so far, a next digit of 5 gives exactly UINT64_MAX and passes; a 6
    // is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string Quoted(const std::string& text) {
  return "\"" + ShownValue(text, 40) + "\"";
}

// Why the answers are refused, or nothing while they pass.
using Refusal = std::optional<std::string>;

Refusal BytesOf(const LibraryAnswers& answers, std::uint64_t& bytes) {
  if (answers.fileSize.empty()) return "the library gives no size for it";
  const std::optional<std::uint64_t> figure = WholeNumber(answers.fileSize);
  if (!figure) return "the library gives its size as " + Quoted(answers.fileSize) + ", not bytes";
  if (*figure == 0) return "the file is empty";
  if (*figure > kMaxClipBytes) {
    return "it holds " + answers.fileSize +
           " bytes, more than a recorder writes in one clip (at most 4 TiB, past its largest disk)";
  }
  bytes = *figure;
  return std::nullopt;
}

// The container's duration, or the first video stream's where that is the
// longer, in milliseconds, with the library's text of it and its unit.
struct Duration {
  double milliseconds = 0.0;
  std::string text;
};

// `longest` has to come in at zero, since the loop only replaces it. One unreadable text refuses
// the clip even when the other is good.
Refusal DurationOf(const LibraryAnswers& answers, const std::string& container, Duration& longest) {
  if (answers.duration.empty() && answers.videoDuration.empty()) {
    return "its " + container + " container states no duration";
  }
  const bool seconds = answers.durationUnit == LibraryAnswers::DurationUnit::Seconds;
  const char* unit = seconds ? "seconds" : "milliseconds";
  const char* symbol = seconds ? " s" : " ms";
  for (const std::string* text : {&answers.duration, &answers.videoDuration}) {
    if (text->empty()) continue;
    const std::optional<double> figure = Figure(*text);
    if (!figure) return "the library gives its duration as " + Quoted(*text) + ", not " + unit;
    // In seconds, "4.000" becomes 4000.0 here, while the text kept for messages stays "4.000 s".
    const double milliseconds = seconds ? *figure * 1000.0 : *figure;
    if (milliseconds >= longest.milliseconds) longest = {milliseconds, *text + symbol};
  }
  // Past this check the duration is above zero, which the division for the data rate in Read
  // relies on.
  if (longest.milliseconds == 0.0) return "its " + container + " container states a duration of 0";
  return std::nullopt;
}

Refusal Read(const LibraryAnswers& answers, ClipFacts& clip) {
  // Goes first: once it passes, fileSize is known to be digits alone, so the messages below can
  // show it without Quoted.
  if (Refusal refused = BytesOf(answers, clip.bytes)) return refused;
  if (answers.format.empty()) {
    return "the library cannot read it: it is in no container the library knows (MP4 or MOV, "
           "Matroska, AVI, MPEG-TS or PS, ...)";
  }
  clip.container = ShownValue(answers.format, 40);
  // An unfilled count is taken as zero, so the file is refused as not a video rather than for an
  // unreadable count.
  const std::optional<std::uint64_t> videos =
      answers.videoCount.empty() ? std::uint64_t{0} : WholeNumber(answers.videoCount);
  if (!videos) {
    return "the library gives its video streams as " + Quoted(answers.videoCount) + ", not a count";
  }
  if (*videos == 0) {
    return "not a video: the library reads it as " + clip.container + ", with no video stream";
  }
  if (answers.truncated == "Yes") {
    return "the file is cut short: its " + clip.container + " header describes more than the " +
           answers.fileSize + " bytes it holds";
  }
  Duration duration;
  if (Refusal refused = DurationOf(answers, clip.container, duration)) return refused;
  clip.seconds = duration.milliseconds / 1000.0;
  if (clip.seconds > kMaxClipSeconds) {
    return "its " + clip.container + " container states a duration of " + duration.text +
           ", more than a recorder writes in one clip (at most 366 days)";
  }
  // The rate is worked out from bytes per second: 48801 bytes over 4 seconds hand 12200.25 to
  // Mbps.
  const double mbps = Mbps(static_cast<double>(clip.bytes) / clip.seconds);
  if (mbps > kMaxClipMbps) {
    return answers.fileSize + " bytes in the " + FormatText("%.3f", clip.seconds) +
           " s its container states make " + FormatText("%.0f", mbps) +
           " Mbit/s, more than a recorder writes for one channel (at most 1000): its duration "
           "is wrong";
  }
  return std::nullopt;
}

}  // namespace

ClipReading ReadClipAnswers(const LibraryAnswers& answers) {
  ClipReading reading;
  ClipFacts clip;
  // A refusal can leave `clip` half filled, so it is moved into the reading only after every check
  // has passed.
  if (Refusal refused = Read(answers, clip)) {
    reading.refusal = std::move(*refused);
  } else {
    reading.clip = std::move(clip);
  }
  return reading;
}

ClipFacts ClipOf(const LibraryAnswers& answers) {
  ClipReading reading = ReadClipAnswers(answers);
  if (!reading.clip) throw ClipError(reading.refusal);
  return *reading.clip;
}
