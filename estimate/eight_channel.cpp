#include "estimate/eight_channel.h"

#include "ui/pages/dlg_trv8010.h"
#include "ui/pages/dlg_trv8110.h"

std::optional<EightChannelTotals> EstimateTRV8010(const CDlgTRV8010&) { return std::nullopt; }

std::optional<EightChannelTotals> EstimateTRV8110(const CDlgTRV8110&) { return std::nullopt; }
