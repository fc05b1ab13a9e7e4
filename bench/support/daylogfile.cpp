/*
 * Builds a synthetic day log in memory. Each line's time comes from its index spread evenly over
 * 86,400 seconds, and its body is one of six fixed bodies taken in rotation. The line is closed
 * with '*' and two hex digits from CHistoryParser::LineChecksum. Late lines reuse the time of the
 * line kLateDistance before them.
 */
#include "daylogfile.h"

#include "history/historyparser.h"

#include <QString>

#include <iterator>

namespace kr3950::bench {

namespace {

// How far back a late line's time lies, in lines.
constexpr int kLateDistance = 50;

} // namespace

std::string GenerateDayLog(int lines, int lateEvery) {
    static const char *const kBodies[] = {
        ",B,0.12,51,0.31,,59.880620,30.208540,,,,",
        ",G,2.47,1104,,,59.883720,30.205940,,,,",
        ",B,0.10,44,0.22,,,,,,,",
        ",N,0.14,58,12.40,,59.885920,30.204540,,,,",
        ",T,,,,,,,,,,",
        ",E,,,,01 04,59.888120,30.203140,,,,",
    };
    std::string content;
    content.reserve(static_cast<std::size_t>(lines) * 56);
    for (int i = 0; i < lines; ++i) {
        const bool late = lateEvery > 0 && i % lateEvery == lateEvery - 1 && i >= kLateDistance;
        const int second = static_cast<int>((late ? i - kLateDistance : i) * 86400LL / lines);
        std::string line =
            QString::asprintf("%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60).toStdString();
        line += kBodies[i % std::size(kBodies)];
        line += '*';
        // The checksum covers the time, the body and the '*', and is computed before its own
        // digits are appended.
        line += QString::asprintf("%02X", CHistoryParser::LineChecksum(line)).toStdString();
        content += line;
        content += "\r\n";
    }
    return content;
}

} // namespace kr3950::bench
