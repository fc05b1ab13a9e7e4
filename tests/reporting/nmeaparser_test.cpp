/*
 * Checks the GPS input chain piece by piece: the NMEA checksum, the sentence parser that turns
 * position sentences into signed degrees, the line reader that cuts a byte stream into sentences,
 * and the store that keeps the last fix for a limited time. Each parser case pairs a sentence with
 * the status it must yield and, for a fix, the expected coordinates to within 1e-9 degrees. The
 * line reader is fed in pieces that split sentences, so it must carry a partial line across Feed
 * calls.
 */
#include "fixstore.h"
#include "nmealinereader.h"
#include "nmeaparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gps;

TEST(NmeaChecksumTest, XorsTheBodyAndVerifiesTheTwoHexDigits) {
    // An empty body XORs to 0, which is why "$*00" below counts as valid.
    EXPECT_EQ(NmeaChecksum(""), 0);
    EXPECT_EQ(NmeaChecksum("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00"), 0x74);

    struct Case {
        const char *sentence;
        bool valid;
    };
    // Valid needs a leading $, a '*' and exactly two hex digits equal to the XOR of the body; a
    // trailing CR LF and lowercase hex are accepted. A body holding the control byte 0x01 is
    // refused even though its checksum of 01 matches.
    const Case cases[] = {
        {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74", true},
        {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74\r\n", true},
        {"$GPRMC,225446,V,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E*7f", true},
        {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*75", false},
        {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00", false},
        {"$GPGSV,3,1,11*7", false},
        {"$GPGSV,3,1,11*G4", false},
        {"GPGSV,3,1,11*74", false},
        {"$*00", true},
        {"$\x01*01", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VerifiedBody(c.sentence).has_value(), c.valid) << c.sentence;
}

TEST(NmeaParserTest, ReadsPositionsOfAnyTalkerAndRejectsWhatItCannotTrust) {
    struct Case {
        const char *sentence;
        NmeaStatus status;
        double latitude;
        double longitude;
    };
    // NMEA gives latitude as ddmm.mmm and longitude as dddmm.mmm: 4807.038 is 48 + 7.038/60 =
    // 48.1173, and 01131.000 is 11 + 31/60 ≈ 11.5167. S and W make the value negative. GP, GN and
    // GL talkers all parse. RMC status V and GGA quality 0 give NoFix. Malformed covers 91 or 181
    // degrees, 60 minutes, an unknown hemisphere, a three-digit latitude, non-digits, an empty
    // quality field, too few fields and a lowercase talker.
    const Case cases[] = {
        {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", NmeaStatus::Fix, 48.1173,
         11.516666666666667},
        {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", NmeaStatus::Fix, 48.1173,
         11.516666666666667},
        {"$GNRMC,083559.00,A,5354.00000,N,00730.00000,E,0.004,77.52,091202,,,A*4A", NmeaStatus::Fix, 53.9,
         7.5},
        {"$GLGGA,092750.000,3351.1280,S,15112.5580,W,2,8,1.03,61.7,M,55.2,M,,*7C", NmeaStatus::Fix,
         -(33 + 51.128 / 60), -(151 + 12.558 / 60)},
        {"$GPRMC,225446,V,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E*7F", NmeaStatus::NoFix, 0, 0},
        {"$GPGGA,002153.000,,,,,0,00,,,M,,M,,*7D", NmeaStatus::NoFix, 0, 0},
        {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74", NmeaStatus::Unsupported, 0,
         0},
        {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B", NmeaStatus::BadChecksum, 0,
         0},
        {"$GPRMC,123519,A,9100.000,N,01131.000,E,022.4,084.4,230394,003.1,W*62", NmeaStatus::Malformed, 0, 0},
        {"$GPRMC,123519,A,4860.000,N,01131.000,E,022.4,084.4,230394,003.1,W*60", NmeaStatus::Malformed, 0, 0},
        {"$GPRMC,123519,A,4807.038,N,18100.000,E,022.4,084.4,230394,003.1,W*60", NmeaStatus::Malformed, 0, 0},
        {"$GPRMC,123519,A,4807.038,X,01131.000,E,022.4,084.4,230394,003.1,W*7C", NmeaStatus::Malformed, 0, 0},
        {"$GPRMC,123519,A,807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*5E", NmeaStatus::Malformed, 0, 0},
        {"$GPRMC,123519,A,48a7.038,N,01131.000,E*6F", NmeaStatus::Malformed, 0, 0},
        {"$GPGGA,123519,4807.038,N,01131.000,E,,08*46", NmeaStatus::Malformed, 0, 0},
        {"$GPRMC,123519*6A", NmeaStatus::Malformed, 0, 0},
        {"$gpRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", NmeaStatus::Malformed, 0, 0},
        {"$,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,*00", NmeaStatus::Malformed, 0, 0},
        {"garbage", NmeaStatus::Malformed, 0, 0},
    };
    for (const Case &c : cases) {
        const NmeaResult result = ParseNmeaSentence(c.sentence);
        EXPECT_EQ(result.status, c.status) << c.sentence;
        // Coordinates are compared only for a Fix; other results may carry anything there.
        if (c.status != NmeaStatus::Fix)
            continue;
        EXPECT_NEAR(result.fix.latitude, c.latitude, 1e-9) << c.sentence;
        EXPECT_NEAR(result.fix.longitude, c.longitude, 1e-9) << c.sentence;
    }
}

TEST(NmeaLineReaderTest, CutsLinesResynchronisesAndDropsOverlongLines) {
    std::vector<std::string> lines;
    // The callback gets each complete line without its line ending.
    NmeaLineReader reader([&](std::string_view line) { lines.emplace_back(line); });
    // Bytes before the first $ are skipped, and "$GPA" is held until the next Feed completes it.
    reader.Feed("noise\x01\xff$GPA");
    // A $ inside an unfinished line restarts it, so "$GPBB" is lost; the empty line yields
    // nothing.
    reader.Feed("AA*00\r\n$GPBB$GPCC*11\n\n");
    // The 501-byte line is dropped whole, and a bare CR is enough to end "$GPDD*22".
    reader.Feed("$" + std::string(500, 'X') + "\r\n$GPDD*22\r");
    const std::vector<std::string> expected = {"$GPAAA*00", "$GPCC*11", "$GPDD*22"};
    EXPECT_EQ(lines, expected);
}

TEST(FixStoreTest, AFixIsCurrentForFiveSeconds) {
    FixStore store;
    // A default time point is the clock's epoch; only differences from it matter.
    const FixStore::Clock::time_point start{};
    EXPECT_FALSE(store.Latest(start).has_value());
    store.Update({53.9, 7.5}, start);
    // The window is inclusive: a fix exactly 5 s old still counts, one 5001 ms old does not.
    EXPECT_TRUE(store.Latest(start + std::chrono::seconds(5)).has_value());
    EXPECT_FALSE(store.Latest(start + std::chrono::milliseconds(5001)).has_value());
    // Clear forgets the fix at once, whatever its age.
    store.Clear();
    EXPECT_FALSE(store.Latest(start).has_value());
}
