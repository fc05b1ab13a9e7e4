// Feeds arbitrary bytes through the day-log reader, as a corrupted or foreign HISTORY/*.LOG file
// on the instrument would, and checks what every accepted line gives.

#include "history/historyparser.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Attachment names are looked up under a root that does not exist, so each lookup is one failed
// stat and every name is cleared.
const QString kNoInstrument = QStringLiteral("/nonexistent-kr3950-instrument/");

bool shortTextIsTerminated(const kr3950::ShortText &text) {
    return text.chars[kr3950::ShortText::kMaxLength] == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<kr3950::HistoryRecord> records =
        kr3950::CHistoryParser::ParseDayLog(bytes, kNoInstrument);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const kr3950::HistoryRecord &record = records[i];
        if (i > 0 && records[i - 1].key() > record.key())
            __builtin_trap(); // the list must be ascending by time of day
        for (const kr3950::ShortText *text : {&record.infoText, &record.spectrumName1, &record.spectrumName2,
                                              &record.soundName, &record.imageName}) {
            if (!shortTextIsTerminated(*text))
                __builtin_trap();
        }
        if (record.hasAttachment() || !record.spectrumPath1.isEmpty())
            __builtin_trap(); // nothing exists under the missing root
    }
    // A single line too, so that a line without a line end reaches the parser on its own.
    (void)kr3950::CHistoryParser::ParseLine(bytes, kNoInstrument);
    return 0;
}
