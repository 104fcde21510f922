#pragma once

// The small recorders (MQ4/MQ4X, MQ2, LQ2): one total byte rate.

#include <cstdint>
#include <optional>

class CDlgMQ4;
class CDlgMQ2;
class CDlgLQ2;

// Empty while the page cannot be estimated yet.
std::optional<std::uint32_t> EstimateMQ4(const CDlgMQ4& page);
std::optional<std::uint32_t> EstimateMQ2(const CDlgMQ2& page);
std::optional<std::uint32_t> EstimateLQ2(const CDlgLQ2& page);
