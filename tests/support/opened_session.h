#pragma once

// The session a site configuration opens, for tests that expect it to open.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "site/configuration.h"
#include "site/refusal_note.h"

// The session, or none after failing the test with the site's note on why
// the configuration does not open.
inline std::unique_ptr<Session> OpenedSession(
    const std::string& configuration, Session::Recording recording = Session::Recording::None) {
  OpenedConfiguration opened = OpenConfiguration(configuration, recording);
  if (opened.refusal) ADD_FAILURE() << RefusalNote(configuration, *opened.refusal);
  return std::move(opened.session);
}
