// Writes a generated day log for the side-by-side timing of bench/history/vs_awk.sh:
//   daylog_generate LINES LATE_EVERY FILE
// The lines are in time order except that every LATE_EVERY-th line carries an earlier time, as
// instruments write a day whose clock was set back (0: none late).

#include "daylogfile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: daylog_generate LINES LATE_EVERY FILE\n");
        return 2;
    }
    const int lines = std::atoi(argv[1]);
    const int lateEvery = std::atoi(argv[2]);
    if (lines <= 0 || lateEvery < 0) {
        std::fprintf(stderr, "daylog_generate: LINES must be positive and LATE_EVERY not negative\n");
        return 2;
    }
    std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
    const std::string content = kr3950::bench::GenerateDayLog(lines, lateEvery);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "daylog_generate: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
