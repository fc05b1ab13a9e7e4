#pragma once

#include "history/historyday.h"
#include "instrument/kr3950library.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace kr3950 {

enum class TrackFormat { Gpx, GeoJson };

// The format named by the file's extension (".gpx", ".geojson", any letter case); nullopt for
// another one.
std::optional<TrackFormat> TrackFormatForPath(const QString &path);

// One located record of a day.
struct TrackPoint {
    double latitude = 0.0;
    double longitude = 0.0;
    QDateTime time;      // in UTC; invalid when the day or the time of the record is no real date or time
    QString name;        // the event text of the record's first table row
    QString description; // its value text, then those of the record's further rows
    QChar code;
    std::size_t recordIndex = 0; // the record's index in the day
};

// The records of the day that have both coordinates (within ±90° and ±180°) and a row under the
// filter, in table order. The record's time of day is local time on `date`.
std::vector<TrackPoint> TrackPointsOfDay(const HistoryDay &day, const KR3950DateTime &date, int filter,
                                         bool sievertUnits);

// Writes the points as a GPX 1.1 file (one wpt each, and the points with a time in time order as
// the day's trk of one trkseg) or a GeoJSON FeatureCollection of Point features, through a file
// beside the target renamed over it when complete. False when the file cannot be written (an
// existing one is kept).
bool WriteTrack(const std::vector<TrackPoint> &points, TrackFormat format, const QString &path);
// As above for a file the user chose: one inside the instrument's folder is written during a write
// period of the instrument, and a refused period is a failed write.
bool WriteTrack(const std::vector<TrackPoint> &points, TrackFormat format, const QString &path,
                const KR3950Library &library, const QString &instrumentRoot);

} // namespace kr3950
