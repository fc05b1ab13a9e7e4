#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kr3950 {

struct SpectrumRecord;

// Largest spectrum the reader accepts; a file claiming more channels is refused rather than
// allowed to take memory without bound.
inline constexpr std::size_t kMaxSpectrumChannels = 1048576;
// Largest N42.42 file the reader opens (the whole file is held in memory while it is read).
inline constexpr qint64 kMaxN42FileSize = 64 * 1024 * 1024;

// Reads the handful of elements of an ANSI N42.42 file that make a SpectrumRecord. Each group is
// found by a search from the start of the file, so groups may stand in any order; the children of
// one Nuclide or one Point2D are read by name in any order. Answers false when the file cannot be
// read as XML, lacks a required element or value, holds an impossible start time or more than
// kMaxSpectrumChannels channels; the record is then reset and may be partly filled.
bool ReadN42Spectrum(const QString &path, SpectrumRecord &record);

// Saving in N42.42 copies the file the record was read from, replacing an existing target.
bool SaveN42Copy(const SpectrumRecord &record, const QString &targetPath);

// "2012-05-03T10:20:30.5+02:00" -> 2012, 5, 3, 10, 20, 30. Parts are taken the way a tokenizer
// does (leading delimiters skipped, a part may end at the end of the text); nullopt when fewer than
// six parts are found.
std::optional<std::array<int, 6>> ParseIsoStartTime(const QString &text);

// "PT300.52S" and "300.52" both give 300.52; a comma works as the decimal separator too.
double ParseDuration(const QString &text);

} // namespace kr3950
