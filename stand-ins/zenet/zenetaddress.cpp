/*
 * Checks "host:port/path" service addresses and turns them into URLs. ParseZenetAddress splits the
 * text at the first colon and at the first slash after it, then checks each piece. The port goes
 * through parseNumber, the host must be a dotted IPv4 address or a host name, and the path must be
 * visible ASCII. ZenetUrl rebuilds an http URL from the parts. The IPv4 test runs first, and
 * isHostName refuses all-numeric names, so a malformed address such as "1.2.3" cannot pass as a
 * name.
 */
#include "zenetaddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zenet {

namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;
constexpr int kMaxPort = 65535;
constexpr int kIpv4Parts = 4;
constexpr int kMaxIpv4Part = 255;

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Whole text as a decimal number in [low, high]; no sign, no blanks, at most five digits.
std::optional<int> parseNumber(std::string_view text, int low, int high) {
    // Five digits keep from_chars inside int; leading zeros pass, so "08080" is 8080, while
    // "65536" lies beyond a port's range.
    if (!isDigits(text) || text.size() > 5)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

bool isIpv4(std::string_view host) {
    int parts = 0;
    while (true) {
        const std::size_t dot = host.find('.');
        if (!parseNumber(host.substr(0, dot), 0, kMaxIpv4Part))
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            return parts == kIpv4Parts;
        host.remove_prefix(dot + 1);
    }
}

// Letters, digits and inner hyphens, 1-63 characters.
bool isHostLabel(std::string_view label) {
    if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-')
        return false;
    // Underscores and any other characters are refused.
    return std::all_of(label.begin(), label.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

bool isHostName(std::string_view host) {
    // A trailing dot leaves an empty last label, which isHostLabel refuses.
    if (host.empty() || host.size() > kMaxHostLength)
        return false;
    bool allNumeric = true;
    while (true) {
        const std::size_t dot = host.find('.');
        const std::string_view label = host.substr(0, dot);
        if (!isHostLabel(label))
            return false;
        allNumeric = allNumeric && isDigits(label);
        if (dot == std::string_view::npos)
            break;
        host.remove_prefix(dot + 1);
    }
    // Digits and dots only is meant as an IPv4 address, and that one was not valid.
    return !allNumeric;
}

// Visible ASCII without blanks, as an URL path may hold them unescaped.
bool isPath(std::string_view path) {
    return std::all_of(path.begin(), path.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

std::optional<ZenetAddress> ParseZenetAddress(std::string_view text) {
    // The first colon ends the host, so a host cannot hold a colon; "host:80" with no slash is
    // refused.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::size_t slash = text.find('/', colon);
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = text.substr(0, colon);
    const std::optional<int> port = parseNumber(text.substr(colon + 1, slash - colon - 1), 1, kMaxPort);
    const std::string_view path = text.substr(slash + 1);
    // The port, host and path must all pass; a path such as "a/b?x=1" is accepted, and so is an
    // empty one.
    if (!port || !(isIpv4(host) || isHostName(host)) || !isPath(path))
        return std::nullopt;
    return ZenetAddress{std::string(host), *port, std::string(path)};
}

std::string ZenetUrl(const ZenetAddress &address) {
    // The path is used as validated, without escaping, and the slash dropped at parsing is put
    // back.
    return "http://" + address.host + ":" + std::to_string(address.port) + "/" + address.path;
}

} // namespace zenet
