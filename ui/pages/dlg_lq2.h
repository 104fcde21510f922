#pragma once

#include "res/resource.h"
#include "ui/pages/small_model_page.h"

// The LQ2 device page: two 720p/1080p channels with fixed frame-rate lists.
class CDlgLQ2 : public CSmallModelPage<IDC_LQ2_ROWS.size()> {
 public:
  CDlgLQ2();
  ~CDlgLQ2() override;

 protected:
  BOOL OnInitDialog() override;

  void RefreshFpsLists() override;

  DECLARE_MESSAGE_MAP()
};
