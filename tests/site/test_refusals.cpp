// A recorder the site cannot take is refused as facts (which setting, the
// channel, the value, what is offered) and named in the site's notes in the
// page's own labels: the options brindle-calc is given never show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "session/refusal.h"
#include "site/configuration.h"
#include "site/refusal_note.h"

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

// One row is one configuration that must be refused. The loop checks the facts in the refusal
// first and the sentence made from them second, so a failure shows whether the reading or the
// wording changed.
TEST(SiteRefusal, NamesTheSettingAndWordsItInThePagesLabels) {
  // Declared first so that it is destroyed last, after every session the loop may open.
  ScopedHeadlessBackend headless;
  const struct {
    // Fields are split by dots: model, disk size, optional words such as a schema, a video type or
    // audio, then one field per channel, where "-" is a channel that does not record.
    // "LQ2.64GB.720p,10,S.-" therefore asks for channel 1 and leaves channel 2 off.
    const char* configuration;
    Setting setting;
    Problem problem;
    // Counted from 1; 0 when the refusal concerns the recorder as a whole, such as its disk size
    // or a wrong number of channel fields.
    int channel;
    // What the refusal carries, which is not always the text as written: "720p,10,H" comes back as
    // "720p,10,High" once the quality was recognised, and a wrong number of channel fields gives
    // back the whole configuration.
    const char* value;
    // Empty where there is nothing to choose from, as in the NotOnModel, CannotRecord and Missing
    // rows.
    std::vector<std::string> offered;
    const char* note;  // after "Recorder 2: "
  } cases[] = {
      {"MQ4.64GB.NTSC.-.-.5M,10,H.-",
       Setting::Resolution,
       Problem::NotOffered,
       3,
       "5M",
       {"D1", "720p"},
       "CH3 Resolution 5M is not offered on MQ4 (offered: D1, 720p)."},
      {"LQ2.64GB.720p,7,H.-",
       Setting::Fps,
       Problem::NotOffered,
       1,
       "7",
       {"0", "1", "2", "3", "4", "5", "10", "15", "30"},
       "CH1 FPS 7 is not offered on LQ2 for 720p on channel 1 (offered: 0, 1, 2, 3, 4, 5, 10, 15, "
       "30)."},
      // The MQ4's channels share one budget of D1 frames: two channels at 720p
      // and 30 fill it, and the third's list offers only 0.
      {"MQ4.64GB.NTSC.720p,30,H.720p,30,H.D1,30,H.-",
       Setting::Fps,
       Problem::FrameBudget,
       3,
       "30",
       {"0"},
       "CH3 FPS 30 is not offered on MQ4: the frame budget of 120 D1 frames per second is "
       "exceeded (load 150)."},
      // "S" begins both Standard and Super.
      {"LQ2.64GB.720p,10,S.-",
       Setting::Quality,
       Problem::Unreadable,
       1,
       "S",
       {"Standard", "High", "Super"},
       "CH1 Quality S names no one entry of Standard, High, Super."},
      // A 1080p channel takes the next channel's encoder.
      {"TRV8010.512GB.8ch.1080p,10,H.720p,10,H.-.-.-.-.-.-",
       Setting::Channel,
       Problem::CannotRecord,
       2,
       "720p,10,High",
       {},
       "CH2 cannot record while channel 1 is at 1080p."},
      {"TRV8010.512GB.4ch.-.-.-.-.-.CIF,10,H.-.-",
       Setting::Channel,
       Problem::CannotRecord,
       6,
       "CIF,10,High",
       {},
       "CH6 cannot record in 4ch RealTime Mode."},
      {"LQ2.3GB.-.-",
       Setting::DiskSize,
       Problem::NotOffered,
       0,
       "3GB",
       {"16GB", "32GB", "64GB", "128GB", "256GB"},
       "Disk Size 3GB is not offered on LQ2 (offered: 16GB, 32GB, 64GB, 128GB, 256GB)."},
      {"LQ2.64GB.-",
       Setting::Format,
       Problem::Unreadable,
       0,
       "LQ2.64GB.-",
       {},
       "LQ2 has 2 channels, not 1."},
      {"LQ2.64GB.720p,10.-",
       Setting::Format,
       Problem::Unreadable,
       1,
       "720p,10",
       {"-", "RES,FPS,QUALITY"},
       "CH1 \"720p,10\" is not - or RES,FPS,QUALITY."},
      {"LQ2.64GB.,10,H.-",
       Setting::Resolution,
       Problem::Missing,
       1,
       "",
       {},
       "CH1 Resolution is missing."},
      {"LQ2.64GB.720p, ,H.-", Setting::Fps, Problem::Missing, 1, "", {}, "CH1 FPS is missing."},
      // A word the form does not know is read as the first channel.
      {"MQ4.64GB.SECAM.-.-.-.-",
       Setting::Format,
       Problem::Unreadable,
       0,
       "MQ4.64GB.SECAM.-.-.-.-",
       {},
       "MQ4 has 4 channels, not 5."},
      {"LQ2", Setting::DiskSize, Problem::Missing, 0, "", {}, "Disk Size is missing."},
      {"",
       Setting::Model,
       Problem::NotOffered,
       0,
       "",
       {"TRV8010", "TRV8110", "MQ4", "MQ4X", "MQ2", "LQ2"},
       "Model \"\" is not offered (offered: TRV8010, TRV8110, MQ4, MQ4X, MQ2, LQ2)."},
      {"XR9.64GB.-.-",
       Setting::Model,
       Problem::NotOffered,
       0,
       "XR9",
       {"TRV8010", "TRV8110", "MQ4", "MQ4X", "MQ2", "LQ2"},
       "Model XR9 is not offered (offered: TRV8010, TRV8110, MQ4, MQ4X, MQ2, LQ2)."},
      {"TRV8110.512GB.8ch.-.-.-.-.-.-.-.-",
       Setting::Schema,
       Problem::NotOnModel,
       0,
       "8ch",
       {},
       "Schema 8ch is not offered on TRV8110, which has no Schema."},
      {"LQ2.64GB.NTSC.-.-",
       Setting::VideoType,
       Problem::NotOnModel,
       0,
       "NTSC",
       {},
       "Video Type NTSC is not offered on LQ2, which has no Video Type."},
      {"TRV8010.512GB.8ch.audio.-.-.-.-.-.-.-.-",
       Setting::Audio,
       Problem::NotOnModel,
       0,
       "on",
       {},
       "Audio is not offered on TRV8010, which has an Audio box on every channel."},
      {"LQ2.64GB.720p,10,Ha.-",
       Setting::ChannelAudio,
       Problem::NotOnModel,
       1,
       "audio",
       {},
       "CH1 Audio is not offered on LQ2, which has one Audio box for the recorder."},
  };
  for (const auto& c : cases) {
    // Each row has a configuration of its own, so this is enough to tell which one failed.
    SCOPED_TRACE(c.configuration);
    const OpenedConfiguration opened = OpenConfiguration(c.configuration);
    // The two ASSERTs end the whole test, since the refusal is dereferenced next; the EXPECTs
    // after them let one run report every fact that differs.
    ASSERT_EQ(opened.session, nullptr);
    ASSERT_TRUE(opened.refusal.has_value());
    const SettingRefusal& refusal = *opened.refusal;
    EXPECT_EQ(refusal.setting, c.setting);
    EXPECT_EQ(refusal.problem, c.problem);
    EXPECT_EQ(refusal.channel, c.channel);
    EXPECT_EQ(refusal.value, c.value);
    EXPECT_EQ(refusal.offered, c.offered);

    // RefusalNote gets the recorder's name and the refusal but not the configuration, so whatever
    // the sentence quotes of the input has to be carried by the refusal.
    const std::string note = RefusalNote("Recorder 2", refusal);
    EXPECT_EQ(note, std::string("Recorder 2: ") + c.note + " It is left out of the site.");
    // The command line's options and forms are brindle-calc's alone.
    for (const char* option : {"--", "N="}) {
      // This also guards the table: an option written into both the code and a row's expected note
      // would pass the comparison above and fail here. A single dash, as in "is not - or
      // RES,FPS,QUALITY", is allowed.
      EXPECT_EQ(note.find(option), std::string::npos) << option;
    }
  }
}

// The refusal is filled by hand, so no window or session is needed to test the wording.
TEST(SiteRefusal, QuotesTheNameAsGivenWithoutItsControlBytes) {
  SettingRefusal refusal;
  // No reason is set, so the note must fall back on "with these settings" where the table's rows
  // say, for example, "while channel 1 is at 1080p".
  refusal.setting = Setting::Channel;
  refusal.problem = Problem::CannotRecord;
  refusal.channel = 2;
  // The newline has to come out as a backslash and an n, which keeps the note on one line, while
  // the comma and the double quotes stay as they were given.
  EXPECT_EQ(RefusalNote("Gate, \"north\"\n", refusal),
            "Gate, \"north\"\\n: CH2 cannot record with these settings. It is left out of the "
            "site.");
}

}  // namespace
