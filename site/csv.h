#pragma once

// The figures of recorders as CSV (RFC 4180: records end in "\r\n", fields
// are quoted only when they must be): the one writer of brindle-calc's --csv
// and of the web face's site. Each function returns its records as text and
// knows nothing of brindle-calc's options or streams.
//
// Every figure is the one the result label, the days line and the breakdown
// show, written as they write it: the hours as the label shows them, days
// with one decimal, Mbit/s (10^6 bits) with two, GiB (2^30 bytes, the
// recorders' GB) a day with one. On an eight-channel recorder the NTSC
// figures come first and the PAL ones follow in the pal_ columns, which stay
// empty on the small recorders.

#include <string>
#include <vector>

#include "session/session.h"

struct Written;

// A site's recorders, one row each:
// name,model,disk,result,hours,pal_hours,hours_per_day,days,pal_days,mbps,
// pal_mbps,video_gib,gib_per_day,pal_gib_per_day,error; error is empty on a
// recorder that has its figures. video_gib, the GiB of the disk that hold
// video, stands beside the GiB a day, so that a spreadsheet's video_gib /
// gib_per_day gives the days; the columns before it are where they were.
//
// With `measured`, the header has these columns before error, for what the
// recorders really wrote (--wrote): wrote_gib,wrote_days,measured_mbps,
// measured_gib_per_day,ratio,pal_ratio,measured_days; a row without a
// measure leaves them empty.
// `more` are the heads of columns the site adds after the figures, before
// error: what the Plan checks and what its report says of the site
// (plan/retention.h, plan/report.h); none by default.
std::string SiteCsvHeader(bool measured = false, const std::vector<std::string>& more = {});

// A recorder of the site as `session` holds it, after `calculation`: its
// name, the model and Disk Size as brindle-calc's JSON names them, the result
// label with its lines joined by " / ", the hours, the days at `hoursPerDay`
// hours a day, and the whole recorder's data rate in Mbit/s and GiB a day
// beside the disk's GiB of video.
// A result the window could not estimate (an empty label) leaves every
// figure but hours_per_day empty.
// With `measured`, the row has the measured columns, filled from `written`
// where it is given.
std::string SiteCsvRow(const std::string& name, const Session& session,
                       const Calculation& calculation, int hoursPerDay, bool measured = false,
                       const Written* written = nullptr);
// The same row's fields up to the error, for a row that adds more columns
// (SiteCsvRecord).
std::vector<std::string> SiteCsvFields(const std::string& name, const Session& session,
                                       const Calculation& calculation, int hoursPerDay,
                                       bool measured = false, const Written* written = nullptr);
// A row of those fields, then `more`, as many as the header's, then the
// error, empty on a recorder that has its figures.
std::string SiteCsvRecord(std::vector<std::string> fields, const std::vector<std::string>& more,
                          const std::string& error = "");

// A recorder whose settings were refused: its name and why, every figure
// empty, so that the rows stay in the site's order; `more` as in
// SiteCsvRecord.
std::string SiteCsvErrorRow(const std::string& name, const std::string& error,
                            bool measured = false, const std::vector<std::string>& more = {});

// One Disk Size of a recorder a row: disk,result,hours,pal_hours,days,pal_days
// (days at `hoursPerDay` hours a day).
// With `measured`, a last column measured_days: the days the disk keeps at
// the rate `written` measures.
std::string DisksCsvHeader(bool measured = false);
std::string DisksCsvRow(const std::string& disk, const Calculation& calculation, int hoursPerDay,
                        bool measured = false, const Written* written = nullptr);

// The data rate's breakdown: a row for each recording channel (CH1 first, as
// brindle-calc --breakdown lists them), then overhead and total, whose
// resolution, fps, quality and audio are empty:
// channel,resolution,fps,quality,audio,mbps,pal_mbps,gib_per_day,
// pal_gib_per_day,share,pal_share; a share is a fraction of the total with
// four decimals ("0.5419"). The rows are channels, not the disk, so the
// disk's video is in the site's row, not here.
std::string BreakdownCsvHeader();
std::string BreakdownCsvRows(const Session& session, const Calculation& calculation,
                             int hoursPerDay);
