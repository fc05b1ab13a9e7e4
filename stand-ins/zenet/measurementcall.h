#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zenet {

struct Measurement {
    std::string device;
    std::string password;
    int32_t doseRate = 0; // hundredths of a µSv/h
    std::string latitude;
    std::string longitude;
    std::string extra;
};

// The XML-RPC request the service receives for one measurement:
//   <?xml version="1.0"?>
//   <methodCall><methodName>zenet.sendMeasurement</methodName><params>
//   <param><value><string>KR_Pager#100234</string></value></param>   device
//   <param><value><string>secret</string></value></param>            password
//   <param><value><int>13</int></value></param>                      dose rate
//   <param><value><string>53.9000000</string></value></param>        latitude
//   <param><value><string>7.5000000</string></value></param>         longitude
//   <param><value><string>0/0</string></value></param>               extra
//   </params></methodCall>
// nullopt when a text cannot be carried (see EscapeXml): the request would not be well-formed.
std::optional<std::string> MeasurementCall(const Measurement &measurement);

// UTF-8 text as XML character data: &, < and > escaped, tab, line feed and carriage return as
// character references so that they arrive unchanged. nullopt for text that is not UTF-8 or holds a
// character XML 1.0 cannot carry in any form (the other control characters, U+FFFE, U+FFFF).
std::optional<std::string> EscapeXml(const std::string &text);

} // namespace zenet
