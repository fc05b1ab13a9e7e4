// A million-line day through kr3950ctl history show: every output byte stays what the program
// printed before its day logs were kept in compact records. The day mixes what the instrument
// writes (late lines, equal times, impossible times, odd number texts, overloads, attachments,
// unknown codes, broken lines); the output is compared by its SHA-256, the instrument's folder
// written as "<root>/".

#include "history/historyparser.h"
#include "support/ctlrunner.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <string>

namespace {

using kr3950::CHistoryParser;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

constexpr int kLines = 1000000;
constexpr int kLateEvery = 97;    // as instruments write a day whose clock was set back
constexpr int kLateDistance = 50; // lines
constexpr int kImpossibleEvery = 9973;

// Fields 2 to 12 of a line (code, dose, count, neutron, info, latitude, longitude, spectrum,
// spectrum, sound, image), one set per line in turn.
const char *const kBodies[] = {
    "B,0.12,51,0.31,,59.880620,30.208540,,,,",
    "G,2.47,1104,,,59.883720,30.205940,SP1,,SN1,IM1",
    "B,0.10,44,0.22,,,,,,,",
    "N,0.14,58,12.40,,59.885920,30.204540,,,,",
    "T,,,,,,,,,,",
    "E,,,,01 04,59.888120,30.203140,,,,",
    "A,OL,ol,,,0,5,-0.0000001,,SP2,,",
    "a,99999.999,0x10,--5,02,59,5,30,5,,,,",
    "B,100000,2147483648,1e400,,1e3,-1e3,,,,IM1",
    "G,2.5e8,-2,OL,,,,NOPE,,,",
    "U,0.5,7,,,,,SPEC9,,SN9,IM9",
    "Z,1,1,1,,,,,,,",
    ",,,,,,,,,,",
    "B, 7.5 ,12abc, 0x1A ,xx,,,,,,",
    "G,-0.5,0,inf,03,,,,,,",
    "B,9.995,1,0.005,,59.999999949,179.99999995,,,,",
    "E,,,,04 01 02,,,,,,",
    "Q,,,,,,,,,,",
};

std::string timeOfLine(int line) {
    if (line % kImpossibleEvery == kImpossibleEvery - 1)
        return "25:" + std::to_string(line % 60) + ":00";
    const bool late = line % kLateEvery == kLateEvery - 1 && line >= kLateDistance;
    const long long second = (late ? line - kLateDistance : line) * 86400LL / kLines;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", second / 3600, second / 60 % 60, second % 60);
    return text;
}

QByteArray generatedDay() {
    std::string content;
    content.reserve(static_cast<std::size_t>(kLines) * 64);
    for (int line = 0; line < kLines; ++line) {
        std::string text = timeOfLine(line) + ',' + kBodies[line % std::size(kBodies)] + '*';
        char checksum[8];
        std::snprintf(checksum, sizeof checksum, "%02X", CHistoryParser::LineChecksum(text));
        // Every 1000th line has a wrong checksum, every 1001st misses its fields: both are skipped.
        if (line % 1000 == 999)
            text += "0G";
        else if (line % 1001 == 1000)
            text = "12:00:00,B,0.1*";
        else
            text += checksum;
        content += text;
        content += line % 2 == 0 ? "\r\n" : "\n";
    }
    return QByteArray::fromStdString(content);
}

// SHA-256 of the output of history show with the arguments, the root written as "<root>/".
QByteArray showDigest(const CtlRunner &ctl, const TempInstrument &instrument, const QStringList &arguments) {
    QProcess process;
    process.setStandardOutputFile(instrument.path("show.out"));
    process.start(ctl.program(),
                  QStringList{"--root", instrument.root(), "history", "show", "02JAN10.LOG"} + arguments);
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return "failed";
    QFile output(instrument.path("show.out"));
    if (!output.open(QIODevice::ReadOnly))
        return "unreadable";
    const QByteArray text = output.readAll().replace(instrument.root().toUtf8(), "<root>/");
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

} // namespace

TEST(HistoryShowLargeDay, MillionLineDayPrintsTheSameBytesAsBefore) {
    CtlRunner ctl{KR3950CTL_PATH};
    ASSERT_TRUE(ctl.ready());
    TempInstrument instrument;
    instrument.WriteFile("HISTORY/02JAN10.LOG", generatedDay());
    for (const char *name : {"HISTORY/EVENTS/SP1.xml", "HISTORY/EVENTS/SN1.wav", "HISTORY/EVENTS/IM1",
                             "SPECTRUM/SPEC9.xml", "SPECTRUM/SPEC9/SN9.wav", "SPECTRUM/SPEC9/IM9.bmp"})
        instrument.WriteFile(name, "x");

    struct Case {
        const char *what;
        QStringList arguments;
        const char *digest;
    };
    const Case cases[] = {
        {"every column, every class, sievert",
         {"--filter", "15", "--gps", "--colour", "--attachments", "--units", "sv"},
         "90cd4c0e0047c50aa7e26251fa5dd5faacb565dfd8c0f4ef4ac8319032bc05aa"},
        {"start filter, roentgen, German",
         {"--units", "r", "--language", "2"},
         "44102ffb9d33d74633728ee5c33873a10d6f5babebfecce1f9173dcd3e65048d"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(showDigest(ctl, instrument, c.arguments).toStdString(), c.digest);
    }
}
