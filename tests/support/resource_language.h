#pragma once

// The language of Brindle's resources for as long as this object lives, chosen
// as brindle chooses it at start-up. Declare it before the dialogs it is for:
// a dialog takes its resources when it is constructed.

#include "res/resources.h"

class ScopedResourceLanguage {
 public:
  explicit ScopedResourceLanguage(Language language) : m_previous(ResourceLanguage()) {
    SetResourceLanguage(language);
  }
  ~ScopedResourceLanguage() { SetResourceLanguage(m_previous); }
  ScopedResourceLanguage(const ScopedResourceLanguage&) = delete;
  ScopedResourceLanguage& operator=(const ScopedResourceLanguage&) = delete;

 private:
  Language m_previous;
};
