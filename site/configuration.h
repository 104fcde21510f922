#pragma once

// A recorder's settings in the short form a site keeps in the web face's
// address, small enough that a site of sixteen eight-channel recorders still
// fits in a QR code: "TRV8010.512GB.8ch.720p,10,H.1080p,15,Sa.-.D1,6,N ..."
// (the address's format: README, "The address").
//
// It holds settings, not the actions that reached them: read back, they are
// applied as brindle-calc applies its options, the model's choices first,
// then the channels, and reach the same settings and the same result.

#include <memory>
#include <optional>
#include <string>

#include "session/session.h"

// The settings of the recorder the window shows; empty when it shows none.
std::string ConfigurationOf(const CBrindleDlg& dlg);

// A session of the configuration's model with its settings reached, or,
// without one, the refusal of the part that cannot be read or that the
// recorder's rules refuse, as facts the site words in the page's labels
// (RefusalNote, site/refusal_note.h). It throws nothing: the web face's build cannot
// catch exceptions.
struct OpenedConfiguration {
  std::unique_ptr<Session> session;
  std::optional<SettingRefusal> refusal;  // when there is no session
};
OpenedConfiguration OpenConfiguration(const std::string& configuration,
                                      Session::Recording recording = Session::Recording::None);
