#pragma once

// Why a recorder's settings are refused, as facts rather than a message:
// which setting, the channel, the value as given, what is offered instead and,
// where the kind of refusal alone does not say it, the page's own reason.
// Nothing in it says how the setting was typed: each face words a refusal
// for its readers, brindle-calc as a message about the argument it was given
// (cli/input_error.h), the web face's site in the page's labels
// (site/refusal_note.h).

#include <string>
#include <vector>

struct SettingRefusal {
  enum class Setting {
    Format,  // text that cannot be read as any one setting
    Model,
    DiskSize,
    Schema,
    VideoType,
    Audio,  // the recorder's Audio box
    // A channel's row: the row as a whole (its number, its box), then its lists
    // and its own Audio box.
    Channel,
    Resolution,
    Fps,
    Quality,
    ChannelAudio,
    // The Calculation button, the one action of a session that sets nothing.
    Calculation,
  };
  enum class Problem {
    NotOffered,    // the value is none of `offered`
    NotOnModel,    // the model has no such setting, or no such channel
    Unreadable,    // the value is in none of the forms `offered`, or names no one of them
    Missing,       // no value where one is needed
    NamedTwice,    // the channel is given more than once
    CannotRecord,  // the channel cannot record; `reason` says why, when the page knows
    FrameBudget,   // the rate leaves no room in the frame budget; `reason` says by how much
    Changed,       // the other settings change the channel; `reason` says to what
    Refused,       // the window refused an action; `reason` is its refusal
  };

  Setting setting = Setting::Format;
  Problem problem = Problem::Unreadable;
  int channel = 0;                   // from 1; 0 for the recorder's own settings
  std::string model;                 // the recorder's model; empty while none is known
  std::string value;                 // as given
  std::vector<std::string> offered;  // the entries (or forms) taken instead; may be empty
  // The page's words: why a channel cannot record ("in 4ch RealTime Mode"),
  // the frame budget exceeded, what a channel's frame rates follow ("720p on
  // channel 1 under PAL"), what the other settings make of a channel, the
  // window's refusal of an action; for text in no known form, what is wrong.
  std::string reason;
};
