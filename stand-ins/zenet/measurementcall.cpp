/*
 * Builds the XML-RPC request body for one measurement. EscapeXml walks the text one UTF-8
 * character at a time with DecodeUtf8 and checks each character with IsXmlCharacter. It refuses
 * the whole text on any bad byte or forbidden character, and escapes markup and white space.
 * StringParam wraps one escaped text in a param element, and MeasurementCall joins five of them
 * and the integer dose rate in a fixed order. Any refused text turns the whole request into
 * nullopt.
 */
#include "measurementcall.h"

#include <cstddef>

namespace zenet {

namespace {

// One character decoded from UTF-8; nullopt for bytes that are not UTF-8 (a cut or overlong
// sequence, an encoded surrogate, a value beyond U+10FFFF).
std::optional<char32_t> DecodeUtf8(const std::string &text, std::size_t &at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // at must be below text.size(); it moves past the character only on success, so a refused
    // character leaves it where it was.
    const unsigned char lead = byte(at);
    std::size_t length;
    char32_t value;
    char32_t smallest;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xe0) == 0xc0) {
        // Example: C3 A9 gives length 2 and value 0x03, then (0x03<<6)|0x29 = 0xE9, which is
        // U+00E9; the overlong C0 80 yields 0, below smallest 0x80, and is refused.
        length = 2, value = lead & 0x1f, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, value = lead & 0x0f, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut by the end of the text is refused; since at is below size, the subtraction
    // cannot wrap.
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (byte(at + i) & 0x3f);
    }
    if (value < smallest || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return std::nullopt;
    at += length;
    return value;
}

// The characters XML 1.0 can carry at all.
bool IsXmlCharacter(char32_t c) {
    // Surrogates never reach this test because DecodeUtf8 refuses them; what it drops are the
    // other C0 controls, U+FFFE and U+FFFF.
    return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
}

std::optional<std::string> StringParam(const std::string &text) {
    // A text EscapeXml refuses makes the whole parameter, and so the request, nullopt.
    const auto escaped = EscapeXml(text);
    if (!escaped)
        return std::nullopt;
    return "<param><value><string>" + *escaped + "</string></value></param>\n";
}

} // namespace

std::optional<std::string> EscapeXml(const std::string &text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const auto c = DecodeUtf8(text, at);
        if (!c || !IsXmlCharacter(*c))
            return std::nullopt;
        switch (*c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        // A reader turns a raw carriage return into a line feed; references keep the white space exact.
        case '\t':
            escaped += "&#9;";
            break;
        case '\n':
            escaped += "&#10;";
            break;
        case '\r':
            escaped += "&#13;";
            break;
        default:
            // Any other character is copied as its original UTF-8 bytes, from start up to the
            // advanced at; quotes stay raw, as the text is element content.
            escaped.append(text, start, at - start);
        }
    }
    return escaped;
}

std::optional<std::string> MeasurementCall(const Measurement &measurement) {
    // All five texts are escaped before the check, and a single refusal makes the whole request
    // nullopt.
    const auto device = StringParam(measurement.device);
    const auto password = StringParam(measurement.password);
    const auto latitude = StringParam(measurement.latitude);
    const auto longitude = StringParam(measurement.longitude);
    const auto extra = StringParam(measurement.extra);
    if (!device || !password || !latitude || !longitude || !extra)
        return std::nullopt;
    // The dose rate goes out as an XML-RPC int written by std::to_string, so a negative value
    // keeps its minus sign.
    return "<?xml version=\"1.0\"?>\n"
           "<methodCall><methodName>zenet.sendMeasurement</methodName><params>\n" +
           *device + *password + "<param><value><int>" + std::to_string(measurement.doseRate) +
           "</int></value></param>\n" + *latitude + *longitude + *extra + "</params></methodCall>\n";
}

} // namespace zenet
