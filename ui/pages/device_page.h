#pragma once

// What the rest of the program asks of a device page besides its controls:
// the reasons a user is given for what the page will not do, whether its
// channels share a frame budget, and what it keeps outside its controls. The
// main window, brindle-calc and the site ask every page through this alone,
// so none of them knows one recorder from another.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog.h"

// A page answers a question it does not override as a page without that rule
// does: every channel may record, a channel's frame rates follow its
// resolution alone, no budget, nothing kept beyond the controls.
class CDevicePage : public CDialogEx {
 public:
  using CDialogEx::CDialogEx;

  // Why channel `channel` (1 for CH1) cannot record now, as a user is told
  // ("in 4ch RealTime Mode", "while channel 1 is at 1080p"); empty when
  // nothing on this page keeps it from recording.
  virtual std::string WhyChannelCannotRecord(int channel) const;

  // What, besides its resolution, decides the frame rates channel `channel`
  // is offered, as a user is told after "for 720p": "on channel 2",
  // "on channel 2 under PAL", "in 8ch Mode".
  virtual std::string FpsListCondition(int channel) const;

  // What the other channels' settings take from channel `channel`'s lists
  // now, each as a user is told after the channel's name: "goes up to 15 fps
  // at 1080p while channel 2 records", "is offered no 1080p while channel 3
  // records". None where the channel's lists follow its own settings alone.
  virtual std::vector<std::string> ListsCutByOtherChannels(int channel) const;

  // Whether the channels' frame rates come out of one budget, so that a rate
  // offered now may leave no room for the rate another channel is to get.
  virtual bool SharesFrameBudget() const;
  // Why the budget, with the other channels as they are now, has no room for
  // `rate` on channel `channel` ("the frame budget of 120 D1 frames per second
  // is exceeded (load 150)"); empty when the budget is not what keeps the rate
  // off the list: the page has none, or never offers that rate.
  virtual std::string FrameBudgetRefusal(int channel, std::uint32_t rate) const;

  // What the page keeps beyond its controls, in a form only the page reads.
  // Controls set back to an earlier state (brindle-calc --batch reuses one
  // window for many lines) take this state of the same moment with them.
  using HiddenState = std::vector<std::uint32_t>;
  virtual HiddenState SaveHiddenState() const;
  virtual void RestoreHiddenState(const HiddenState& state);
};
