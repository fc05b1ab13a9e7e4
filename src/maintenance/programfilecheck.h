#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace kr3950 {

// Why a file is not taken as a new program file.
enum class ProgramFileVerdict { Accepted, Missing, TooLarge, NoMarker };

// Largest file taken as a program file, in bytes (the full 64-bit length counts).
inline constexpr qint64 kMaxProgramFileSize = 32000000;

// The software-update marker: four registry-style identifiers in braces, separated by single
// blanks, and a terminating zero byte, 156 bytes. Every build of the GUI program holds it; this
// function builds it at run time, so that a program that only checks files (kr3950ctl, the tests)
// does not carry it and is therefore never taken for the GUI program.
QByteArray SoftwareUpdateMarker();

// True when the marker occurs in the bytes at any position where it fits completely, the last
// one included. Linear in the length (two-way search).
bool ContainsSoftwareUpdateMarker(const char *data, std::size_t size);

// The program file check: the file must exist, open, be at most kMaxProgramFileSize bytes long,
// be read whole and hold the marker. A read error counts as Missing.
ProgramFileVerdict CheckProgramFile(const QString &path);

} // namespace kr3950
