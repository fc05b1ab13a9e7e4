#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gps {

// Cuts a byte stream from the receiver into sentence lines. A line starts at '$' and ends at CR or
// LF; a '$' inside a line starts a new one (the receiver restarted mid-sentence), and a line longer
// than any sentence is dropped up to its end, so noise can never grow the buffer.
class NmeaLineReader {
public:
    using LineHandler = std::function<void(std::string_view line)>;

    explicit NmeaLineReader(LineHandler handler) : handler_(std::move(handler)) {}

    void Feed(std::string_view bytes);

private:
    LineHandler handler_;
    std::string line_;
    bool inLine_ = false;
};

} // namespace gps
