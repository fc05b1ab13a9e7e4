#include "measurementcall.h"

namespace zenet {

namespace {

std::string stringParam(const std::string &text) {
    return "<param><value><string>" + EscapeXml(text) + "</string></value></param>\n";
}

} // namespace

std::string EscapeXml(const std::string &text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string MeasurementCall(const Measurement &measurement) {
    return "<?xml version=\"1.0\"?>\n"
           "<methodCall><methodName>zenet.sendMeasurement</methodName><params>\n" +
           stringParam(measurement.device) + stringParam(measurement.password) + "<param><value><int>" +
           std::to_string(measurement.doseRate) + "</int></value></param>\n" +
           stringParam(measurement.latitude) + stringParam(measurement.longitude) +
           stringParam(measurement.extra) + "</params></methodCall>\n";
}

} // namespace zenet
