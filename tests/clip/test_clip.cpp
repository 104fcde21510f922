// What a clip says of itself: the fixtures of tests/clip/fixtures read
// through the container library, the library's answers read and checked, and
// the rates measured from them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "clip/clip.h"
#include "clip/library.h"
#include "clip/rate.h"
#include "estimate/figures.h"

namespace {

namespace fs = std::filesystem;

// Checks how a clip file becomes a size, a duration and a rate, or a refusal in words. A fixture
// goes from an open FILE through AskLibrary, which yields a LibraryAnswers of plain texts, to
// ClipOf, which turns them into ClipFacts or throws ClipError. The fixture tests run that whole
// path; the ClipAnswers tests start from hand-made answers, so limits and odd texts need no file.
// RefusalOf turns either outcome into a string that can be compared. The last tests work on rates
// alone, from byte counts and seconds. No test shares state with another.
struct ClosesFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The library's answers for a fixture.
LibraryAnswers AnswersFor(const std::string& name) {
  const fs::path path = fs::path(BRINDLE_CLIP_FIXTURES) / name;
  // unique_ptr does not call its deleter on a null pointer, so a failed fopen never reaches
  // fclose. The file closes when this function returns, before ClipOf reads the answers.
  const std::unique_ptr<std::FILE, ClosesFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return AskLibrary(file.get());
}

ClipFacts ClipFor(const std::string& name) {
  return ClipOf(AnswersFor(name));
}

// An accepted clip gives "(taken)", so a missing refusal fails the caller's comparison as a
// readable difference. Exceptions other than ClipError pass through and fail the test by
// themselves.
std::string RefusalOf(const LibraryAnswers& answers) {
  try {
    ClipOf(answers);
  } catch (const ClipError& e) {
    return e.what();
  }
  return "(taken)";
}

// Each clip's rate against its size and the duration ffprobe gives while
// scripts/make-clip-fixtures makes it: 4.000000 s for every one. The
// transport stream's own duration, from its first and last timestamps, is a
// frame short (3.9 s), and its video stream's is taken.
struct GoodClip {
  const char* file;
  const char* container;
  double ffprobeSeconds;
};
const GoodClip kGoodClips[] = {
    {"h264.mp4", "MPEG-4", 4.0}, {"h264.mkv", "Matroska", 4.0},     {"h264.avi", "AVI", 4.0},
    {"h264.ts", "MPEG-TS", 4.0}, {"with-sound.mp4", "MPEG-4", 4.0},
};

TEST(ClipFixtures, MeasureTheirSizeOverTheDurationTheirContainerStates) {
  for (const GoodClip& good : kGoodClips) {
    SCOPED_TRACE(good.file);
    const ClipFacts clip = ClipFor(good.file);
    const auto bytes = fs::file_size(fs::path(BRINDLE_CLIP_FIXTURES) / good.file);
    EXPECT_EQ(clip.bytes, bytes);
    EXPECT_EQ(clip.container, good.container);
    // Both sides go through Mbps, so the check is of bytes over seconds and not of the unit. The
    // 0.5 % margin is narrow enough to tell the durations apart: 3.9 s in place of 4.0 would give
    // a rate about 2.6 % too high.
    const double expected = Mbps(static_cast<double>(bytes) / good.ffprobeSeconds);
    EXPECT_NEAR(Mbps(ByteRateOf(clip)), expected, expected * 0.005);
  }
}

// These texts are compared whole, including the 24400 bytes of the cut file, so remaking that
// fixture at another size changes the expected text too.
TEST(ClipFixtures, BrokenOnesAreRefusedWithWhatIsWrong) {
  const struct {
    const char* file;
    const char* refusal;
  } cases[] = {
      {"empty.mp4", "the file is empty"},
      {"cut-in-half.mp4",
       "the file is cut short: its MPEG-4 header describes more than the 24400 bytes it holds"},
      {"picture.mp4", "not a video: the library reads it as PNG, with no video stream"},
      {"notes.mp4",
       "the library cannot read it: it is in no container the library knows (MP4 or MOV, "
       "Matroska, AVI, MPEG-TS or PS, ...)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(AnswersFor(c.file)), c.refusal) << c.file;
  }
}

TEST(ClipLibrary, ReadsAFileFromWhereverTheStreamWas) {
  // The library is fed from the file's start, whatever was read of it before.
  const fs::path path = fs::path(BRINDLE_CLIP_FIXTURES) / "h264.mkv";
  const std::unique_ptr<std::FILE, ClosesFile> file(std::fopen(path.c_str(), "rb"));
  ASSERT_TRUE(file);
  char skipped[100];
  // Leaves the stream 100 bytes in. If AskLibrary read on from there, the library would miss the
  // header at the start of the file, by which Matroska is recognised.
  ASSERT_EQ(std::fread(skipped, 1, sizeof skipped, file.get()), sizeof skipped);
  EXPECT_EQ(ClipOf(AskLibrary(file.get())).container, "Matroska");
}

TEST(ClipLibrary, FeedsNoMoreThanTheFileHolds) {
  // A device has no size and never ends: the library is told 0 bytes and
  // given none, rather than read for ever.
  const std::unique_ptr<std::FILE, ClosesFile> zeros(std::fopen("/dev/zero", "rb"));
  ASSERT_TRUE(zeros);
  // The stream opens and can be read, so the refusal must come from the size of 0 and not from a
  // failed open.
  EXPECT_EQ(RefusalOf(AskLibrary(zeros.get())), "the file is empty");
}

TEST(ClipLibrary, NamesItsVersion) {
  // rfind with position 0 can match at the start alone, which makes this a test for a prefix; the
  // number after the "v" is left free.
  EXPECT_EQ(LibraryVersion().rfind("MediaInfoLib - v", 0), 0u) << LibraryVersion();
}

// Answers that ClipOf accepts when given a plain duration, as a base for tests that then spoil one
// field. The duration unit keeps its default, which is milliseconds: "4000" is 4 s.
LibraryAnswers Mp4(std::string duration, std::string videoDuration = "") {
  LibraryAnswers answers;
  answers.fileSize = "48801";
  answers.duration = std::move(duration);
  answers.videoDuration = std::move(videoDuration);
  answers.videoCount = "1";
  answers.format = "MPEG-4";
  return answers;
}

// Either duration may be missing, and the other then counts alone. With both present the larger
// wins, whichever side it is on: 3900 and 4000 give 4.0 s, and so do 4000 and 3000.
TEST(ClipAnswers, TheLongerOfTheContainersAndTheVideosDuration) {
  const struct {
    const char* duration;
    const char* videoDuration;
    double seconds;
  } cases[] = {
      {"4000", "", 4.0},
      {"4000", "4000.000000", 4.0},
      {"3900.000000", "4000", 4.0},  // a transport stream's, a frame short
      {"", "2500", 2.5},
      {"4000", "3000", 4.0},  // a sound track that goes on after the picture
      {"0.5", "", 0.0005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.duration) + " / " + c.videoDuration);
    LibraryAnswers answers = Mp4(c.duration, c.videoDuration);
    // One byte keeps the rate far from the 1000 Mbit/s limit in the shortest case: 8 bits in
    // 0.0005 s are 0.016 Mbit/s, where the 48801 bytes of Mp4 would come to about 781.
    answers.fileSize = "1";
    EXPECT_DOUBLE_EQ(ClipOf(answers).seconds, c.seconds);
  }
}

TEST(ClipAnswers, DurationsInSecondsAsTheLibrarysJsonGivesThem) {
  LibraryAnswers answers = Mp4("3.900", "4.000");
  // The unit applies to both durations. Read as milliseconds, "4.000" would be 0.004 s.
  answers.durationUnit = LibraryAnswers::DurationUnit::Seconds;
  EXPECT_DOUBLE_EQ(ClipOf(answers).seconds, 4.0);
  // 366 days are 366 x 86400 = 31622400 s, so this is one second past the limit. The video's 4.000
  // is still set, but the longer duration is the one judged.
  answers.duration = "31622401";
  EXPECT_EQ(RefusalOf(answers),
            "its MPEG-4 container states a duration of 31622401 s, more than a recorder writes in "
            "one clip (at most 366 days)");
  // The refusal names the unit that was expected, so here it says seconds where the default unit
  // gives milliseconds.
  answers.duration = "4 s";
  EXPECT_EQ(RefusalOf(answers), "the library gives its duration as \"4 s\", not seconds");
}

TEST(ClipAnswers, RefusedWhenMissingUnreadableOrBeyondReason) {
  // Each case starts from a fresh set of good answers and changes what it names, so the refusal
  // can be traced to that change.
  const auto with = [](auto change) {
    LibraryAnswers answers = Mp4("4000");
    change(answers);
    return answers;
  };
  // Several cases sit one step past a limit: 18446744073709551616 is 2^64, 4398046511105 is 4 TiB
  // plus one byte, and 31622400001 ms is 366 days plus one millisecond. Of the two long rows of
  // nines, 39 digits are still read as a number and refused for their size, while 41 are refused
  // as text and shown shortened.
  const struct {
    const char* name;
    LibraryAnswers answers;
    const char* refusal;
  } cases[] = {
      {"no size", with([](LibraryAnswers& a) { a.fileSize = ""; }),
       "the library gives no size for it"},
      {"a size with a sign", with([](LibraryAnswers& a) { a.fileSize = "-5"; }),
       "the library gives its size as \"-5\", not bytes"},
      {"a size past 64 bits", with([](LibraryAnswers& a) { a.fileSize = "18446744073709551616"; }),
       "the library gives its size as \"18446744073709551616\", not bytes"},
      {"past 4 TiB", with([](LibraryAnswers& a) { a.fileSize = "4398046511105"; }),
       "it holds 4398046511105 bytes, more than a recorder writes in one clip (at most 4 TiB, "
       "past its largest disk)"},
      {"no format", with([](LibraryAnswers& a) { a.format = ""; }),
       "the library cannot read it: it is in no container the library knows (MP4 or MOV, "
       "Matroska, AVI, MPEG-TS or PS, ...)"},
      {"no video stream", with([](LibraryAnswers& a) { a.videoCount = ""; }),
       "not a video: the library reads it as MPEG-4, with no video stream"},
      {"no video streams", with([](LibraryAnswers& a) { a.videoCount = "0"; }),
       "not a video: the library reads it as MPEG-4, with no video stream"},
      {"a count that is not one", with([](LibraryAnswers& a) { a.videoCount = "1 / 2"; }),
       "the library gives its video streams as \"1 / 2\", not a count"},
      {"cut short", with([](LibraryAnswers& a) { a.truncated = "Yes"; }),
       "the file is cut short: its MPEG-4 header describes more than the 48801 bytes it holds"},
      {"no duration", with([](LibraryAnswers& a) { a.duration = ""; }),
       "its MPEG-4 container states no duration"},
      {"a duration of 0", with([](LibraryAnswers& a) { a.duration = "0.000"; }),
       "its MPEG-4 container states a duration of 0"},
      {"a duration in words", with([](LibraryAnswers& a) { a.duration = "4 s"; }),
       "the library gives its duration as \"4 s\", not milliseconds"},
      {"a negative duration", with([](LibraryAnswers& a) { a.duration = "-4000"; }),
       "the library gives its duration as \"-4000\", not milliseconds"},
      {"an exponent", with([](LibraryAnswers& a) { a.duration = "4e3"; }),
       "the library gives its duration as \"4e3\", not milliseconds"},
      {"a video duration unreadable", with([](LibraryAnswers& a) { a.videoDuration = "nan"; }),
       "the library gives its duration as \"nan\", not milliseconds"},
      {"past a year", with([](LibraryAnswers& a) { a.duration = "31622400001"; }),
       "its MPEG-4 container states a duration of 31622400001 ms, more than a recorder writes "
       "in one clip (at most 366 days)"},
      {"digits past any double", with([](LibraryAnswers& a) { a.duration = std::string(39, '9'); }),
       "its MPEG-4 container states a duration of 999999999999999999999999999999999999999 ms, "
       "more than a recorder writes in one clip (at most 366 days)"},
      {"too long to be a figure",
       with([](LibraryAnswers& a) { a.duration = std::string(41, '9'); }),
       "the library gives its duration as \"9999999999999999999999999999999999999999...\", "
       "not milliseconds"},
      {"a rate past a gigabit", with([](LibraryAnswers& a) {
         // Size and duration each pass their own limit here, so the refusal can come from their
         // quotient alone: 10^9 bytes in 1 s are 8000 Mbit/s.
         a.fileSize = "1000000000";
         a.duration = "1000";
       }),
       "1000000000 bytes in the 1.000 s its container states make 8000 Mbit/s, more than a "
       "recorder writes for one channel (at most 1000): its duration is wrong"},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.answers), c.refusal) << c.name;
}

TEST(ClipAnswers, TheContainersNameIsShownSafely) {
  LibraryAnswers answers = Mp4("4000");
  answers.format = "MPEG-4\n\x1b[31m";
  // The newline and the escape byte come out as visible text, a backslash with "n" or "x1B", so a
  // name taken from a file cannot break a line or colour a terminal. The printable "[31m" stays as
  // it is.
  EXPECT_EQ(ClipOf(answers).container, "MPEG-4\\n\\x1B[31m");
}

TEST(ClipRates, ClipsTogetherAreWeightedByTheirDurations) {
  // An hour of night at 2 Mbit/s and ten minutes of day at 8: together 2.86,
  // not the plain mean of 5.
  const ClipFacts night{900'000'000, 3600.0, "MPEG-4"};
  const ClipFacts day{600'000'000, 600.0, "MPEG-4"};
  const ClipsTogether together = Together({night, day});
  EXPECT_EQ(together.count, 2u);
  EXPECT_EQ(together.bytes, 1'500'000'000u);
  EXPECT_DOUBLE_EQ(together.seconds, 4200.0);
  // 1,500,000,000 bytes over 4200 s are about 357,143 bytes a second, or 2.857 Mbit/s. Adding
  // bytes and seconds before dividing is what weights each clip by its length.
  EXPECT_EQ(MbpsFigure(together.ByteRate()), "2.86");
  EXPECT_EQ(MbpsFigure(ByteRateOf(night)), "2.00");
  EXPECT_EQ(MbpsFigure(ByteRateOf(day)), "8.00");
}

TEST(ClipRates, RatiosToEachFamilysRateAndNoneToNothing) {
  const std::vector<std::optional<double>> ratios = RatiosTo(300.0, {200.0, 250.0, 0.0});
  // The size must hold before the elements are read. The zero rate keeps its place as an empty
  // optional, so each ratio still lines up with the rate it was made from.
  ASSERT_EQ(ratios.size(), 3u);
  EXPECT_DOUBLE_EQ(*ratios[0], 1.5);
  EXPECT_DOUBLE_EQ(*ratios[1], 1.2);
  EXPECT_FALSE(ratios[2]);
}

}  // namespace
