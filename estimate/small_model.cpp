#include "estimate/small_model.h"

#include "ui/pages/dlg_lq2.h"
#include "ui/pages/dlg_mq2.h"
#include "ui/pages/dlg_mq4.h"

std::optional<std::uint32_t> EstimateMQ4(const CDlgMQ4&) { return std::nullopt; }

std::optional<std::uint32_t> EstimateMQ2(const CDlgMQ2&) { return std::nullopt; }

std::optional<std::uint32_t> EstimateLQ2(const CDlgLQ2&) { return std::nullopt; }
