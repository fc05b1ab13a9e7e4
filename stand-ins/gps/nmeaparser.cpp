/*
 * Checks an NMEA sentence's framing and checksum, splits the body at commas and reads a position
 * from RMC or GGA. ParseNmeaSentence runs VerifiedBody, then splitFields, then checks the
 * five-character address. It hands the fields to parseRmc or parseGga, and both of them go through
 * positionFrom and parseCoordinate. Every failure becomes a status, and a fix is returned only
 * when both coordinates pass.
 */
#include "nmeaparser.h"

#include <array>

namespace gps {

namespace {

constexpr std::size_t kMaxFields = 24;
constexpr std::size_t kAddressLength = 5; // talker (2) + sentence type (3)
constexpr std::size_t kMaxFractionDigits = 10;
constexpr double kMinutesPerDegree = 60.0;
constexpr int kLatitudeDegreeDigits = 2;
constexpr int kLongitudeDegreeDigits = 3;
constexpr double kMaxLatitude = 90.0;
constexpr double kMaxLongitude = 180.0;

// items are views into the caller's sentence, valid only while it lives; count says how many are
// used.
struct Fields {
    std::array<std::string_view, kMaxFields> items{};
    std::size_t count = 0;
};

// Splits at commas; nothing when there are more fields than any supported sentence has.
std::optional<Fields> splitFields(std::string_view body) {
    Fields fields;
    while (true) {
        // Checked before each field is taken: 24 fields pass, but a body with 24 commas has a 25th
        // field and is rejected.
        if (fields.count == kMaxFields)
            return std::nullopt;
        const std::size_t comma = body.find(',');
        // Without a comma, substr takes the rest, so the last field is stored before returning;
        // empty fields stay as empty views.
        fields.items[fields.count++] = body.substr(0, comma);
        if (comma == std::string_view::npos)
            return fields;
        body.remove_prefix(comma + 1);
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// "ddmm.mmmm" (latitude) or "dddmm.mmmm" (longitude) with hemisphere "N"/"S" or "E"/"W".
std::optional<double> parseCoordinate(std::string_view value, std::string_view hemisphere, int degreeDigits,
                                      double maxDegrees, char positive, char negative) {
    const std::size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
    // The whole part must be exactly the degree digits plus two minute digits, four for latitude
    // "4807.038", so a blank field or a dropped leading zero is refused.
    if (whole.size() != static_cast<std::size_t>(degreeDigits + 2) || fraction.size() > kMaxFractionDigits)
        return std::nullopt;
    double degrees = 0;
    double minutes = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (!isDigit(whole[i]))
            return std::nullopt;
        // The first degreeDigits digits build degrees and the last two build whole minutes: "4807"
        // gives 48 and 7.
        double &target = i < static_cast<std::size_t>(degreeDigits) ? degrees : minutes;
        target = target * 10 + (whole[i] - '0');
    }
    double scale = 0.1;
    for (const char c : fraction) {
        if (!isDigit(c))
            return std::nullopt;
        minutes += (c - '0') * scale;
        scale /= 10;
    }
    // "4807.038" gives 48 + 7.038 / 60 = 48.1173 degrees; minutes of 60 or more, or a result past
    // 90 or 180, are refused.
    const double result = degrees + minutes / kMinutesPerDegree;
    if (minutes >= kMinutesPerDegree || result > maxDegrees || hemisphere.size() != 1)
        return std::nullopt;
    if (hemisphere[0] == positive)
        return result;
    if (hemisphere[0] == negative)
        return -result;
    return std::nullopt;
}

NmeaResult positionFrom(std::string_view latitude, std::string_view northSouth, std::string_view longitude,
                        std::string_view eastWest) {
    const std::optional<double> lat =
        parseCoordinate(latitude, northSouth, kLatitudeDegreeDigits, kMaxLatitude, 'N', 'S');
    const std::optional<double> lon =
        parseCoordinate(longitude, eastWest, kLongitudeDegreeDigits, kMaxLongitude, 'E', 'W');
    if (!lat || !lon)
        return {NmeaStatus::Malformed, {}};
    return {NmeaStatus::Fix, {*lat, *lon}};
}

// $GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A
//        time   status lat    N/S lon      E/W ...
NmeaResult parseRmc(const Fields &f) {
    constexpr std::size_t kMinFields = 7;
    if (f.count < kMinFields)
        return {NmeaStatus::Malformed, {}};
    // A void status "V" is well formed but has no position, so it is NoFix even when the
    // coordinate fields are empty.
    if (f.items[2] == "V")
        return {NmeaStatus::NoFix, {}};
    if (f.items[2] != "A")
        return {NmeaStatus::Malformed, {}};
    return positionFrom(f.items[3], f.items[4], f.items[5], f.items[6]);
}

// $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
//        time   lat      N/S lon     E/W quality ...
NmeaResult parseGga(const Fields &f) {
    constexpr std::size_t kMinFields = 7;
    // Quality is field 6; with fewer than 7 fields it stays empty and the sentence is Malformed,
    // which also guards the reads of fields 2 to 5.
    const std::string_view quality = f.count >= kMinFields ? f.items[6] : std::string_view();
    if (quality.size() != 1 || !isDigit(quality[0]))
        return {NmeaStatus::Malformed, {}};
    if (quality[0] == '0')
        return {NmeaStatus::NoFix, {}};
    return positionFrom(f.items[2], f.items[3], f.items[4], f.items[5]);
}

} // namespace

uint8_t NmeaChecksum(std::string_view body) {
    uint8_t sum = 0;
    for (const char c : body)
        sum ^= static_cast<uint8_t>(c);
    return sum;
}

std::optional<std::string_view> VerifiedBody(std::string_view sentence) {
    while (!sentence.empty() && (sentence.back() == '\r' || sentence.back() == '\n'))
        sentence.remove_suffix(1);
    // The shortest accepted sentence is "$*HH", whose empty body checksums to zero.
    if (sentence.size() < 4 || sentence.front() != '$' || sentence[sentence.size() - 3] != '*')
        return std::nullopt;
    const std::string_view body = sentence.substr(1, sentence.size() - 4);
    for (const char c : body) {
        // Only printable ASCII passes; a byte above 0x7E fails one of the two tests whether char
        // is signed or not.
        if (c < ' ' || c > '~' || c == '$' || c == '*')
            return std::nullopt;
    }
    const int high = hexValue(sentence[sentence.size() - 2]);
    const int low = hexValue(sentence[sentence.size() - 1]);
    if (high < 0 || low < 0 || NmeaChecksum(body) != static_cast<uint8_t>(high * 16 + low))
        return std::nullopt;
    return body;
}

NmeaResult ParseNmeaSentence(std::string_view sentence) {
    const std::optional<std::string_view> body = VerifiedBody(sentence);
    if (!body) {
        // Anything of four or more characters that starts with '$' is reported as BadChecksum,
        // even when the body held a bad character or no '*'.
        const bool framed = sentence.size() >= 4 && sentence.front() == '$';
        return {framed ? NmeaStatus::BadChecksum : NmeaStatus::Malformed, {}};
    }
    const std::optional<Fields> fields = splitFields(*body);
    if (!fields)
        return {NmeaStatus::Malformed, {}};
    const std::string_view address = fields->items[0];
    // The first two letters name the talker, so "GNRMC" and "GPRMC" both reach parseRmc through
    // their last three letters.
    if (address.size() != kAddressLength || !isUpper(address[0]) || !isUpper(address[1]))
        return {NmeaStatus::Malformed, {}};
    const std::string_view type = address.substr(2);
    if (type == "RMC")
        return parseRmc(*fields);
    if (type == "GGA")
        return parseGga(*fields);
    return {NmeaStatus::Unsupported, {}};
}

} // namespace gps
