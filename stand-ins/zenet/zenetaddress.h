#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenet {

// A service address "host:port/path", e.g. "192.168.0.10:8080/rpcreceiver" or
// "zenet.example.org:80/rpc". The host is a host name or a dotted IPv4 address, the port 1-65535;
// the path may be empty but the slash is required.
struct ZenetAddress {
    std::string host;
    int port = 0;
    std::string path; // without the leading slash
};

std::optional<ZenetAddress> ParseZenetAddress(std::string_view text);

// "http://host:port/path".
std::string ZenetUrl(const ZenetAddress &address);

} // namespace zenet
