/*
 * Scans bytes one at a time and keeps a partial line across Feed calls, so a sentence split
 * between two reads still arrives whole.
 */
#include "nmealinereader.h"

namespace gps {

namespace {

// NMEA 0183 allows 82 characters; some receivers go a little past that.
constexpr std::size_t kMaxLineLength = 120;

} // namespace

void NmeaLineReader::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        if (c == '$') {
            line_.assign(1, c);
            inLine_ = true;
        } else if (c == '\r' || c == '\n') {
            if (inLine_)
                handler_(line_);
            inLine_ = false;
            line_.clear();
        } else if (inLine_) {
            // The limit counts the leading '$': the 121st character drops the line, and the bytes
            // after it are ignored until the next '$'.
            if (line_.size() < kMaxLineLength) {
                line_.push_back(c);
            } else {
                inLine_ = false;
                line_.clear();
            }
        }
    }
}

} // namespace gps
