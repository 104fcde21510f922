#pragma once

// --clip N=FILE: a clip that channel N of the recorder wrote, its measured
// Mbit/s beside the model's for the channel's settings (the figure
// --breakdown gives it), and a channel's clips together. What a clip says of
// itself is clip/'s; this is how brindle-calc asks for it and shows it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "clip/clip.h"
#include "estimate/calculation.h"
#include "session/models.h"
#include "ui/main/recorder_state.h"

// A --clip as the command line gives it.
struct ClipRequest {
  int channel = 0;
  std::string file;      // as given
  std::string argument;  // "--clip 2=night.mp4", shown safely, for messages
};

// Reads a --clip's value for `model`; throws InputError naming what is wrong.
ClipRequest ClipRequestOf(const std::string& value, const ModelInfo& model);

struct ChannelClip {
  ClipRequest request;
  ClipFacts facts;
};

// Every clip's file read, in the order given; throws InputError naming the
// first argument whose file cannot be taken and why. Nothing is written
// before they are all read, so that a refused clip leaves no half answer.
std::vector<ChannelClip> ReadClips(const std::vector<ClipRequest>& requests);

// What the comparisons cannot show: a clip of a channel that records no
// video with these settings ("--clip 3=gate.mp4: channel 3 records no video
// with these settings: nothing to compare the clip with"). brindle-calc
// writes each on stderr after "note: ".
std::vector<std::string> ClipNotes(const std::vector<ChannelClip>& clips,
                                   const RecorderState& state);

// The clips' lines after the result: each clip, then the clips of a channel
// that has more than one together.
std::string ClipsText(const std::vector<ChannelClip>& clips, const RecorderState& state,
                      const CalculationResult& result);

// "clips", one object per clip, and "clip_channels", one per channel with
// clips (the clips together, one clip alone too), added to a result's JSON.
void AddClipsJson(nlohmann::ordered_json& json, const std::vector<ChannelClip>& clips,
                  const RecorderState& state, const CalculationResult& result);

// The clips as a CSV table, in place of the result's row: its header, a row
// per clip and a row for the clips of a channel that has more than one.
std::string ClipsCsv(const std::vector<ChannelClip>& clips, const RecorderState& state,
                     const CalculationResult& result);
