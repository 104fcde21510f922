#pragma once

// What "Calculation" reads off a device page: the page's controls turned into
// the estimate's plain input.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "estimate/eight_channel.h"
#include "estimate/small_model.h"
#include "ui/pages/channel_rows.h"

// The rows by position: the estimate takes Resolution and Quality positions
// as its rate table's row and column.
EightChannelInput ReadEightChannelRows(const std::array<AudioChannelRow, kEightChannelCount>& rows);

// The rate-table row of a Resolution entry, by its item data; empty for a
// resolution that no small recorder has.
std::optional<std::uint32_t> SmallModelTableRow(std::uint32_t resolutionCode);

// The recorder's Audio box and channel rows. Empty when a list that the
// estimate reads has no selection or holds a resolution outside the rate table.
std::optional<SmallModelInput> ReadSmallModelPage(std::span<const ChannelRow> rows,
                                                  const CButton& audio);
