/*
 * Exports a day's located records as a map track. TrackPointsOfDay builds the day's table rows
 * without coordinate texts, keeps one point per record whose latitude and longitude are usable,
 * and folds the record's later rows into that point's description. gpxOf or geoJsonOf then
 * serialise the points, and WriteTrack hands the bytes to WriteFileAtomically. The second
 * WriteTrack writes only when a TargetWriteAccess for the path is granted, and that access object
 * lives until the write has returned.
 */
#include "history/historytrackexport.h"

#include "app/atomicfile.h"
#include "app/decimalformat.h"
#include "history/historytablerows.h"
#include "instrument/targetwriteaccess.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace kr3950 {

namespace {

// A value counts only if it is not the kNoCoordinate marker, not NaN or infinite, and within
// ±limit; latitude 91.0 or longitude -180.5 drops the record.
bool isCoordinate(double value, double limit) {
    return value != kNoCoordinate && std::isfinite(value) && std::fabs(value) <= limit;
}

QString utcText(const QDateTime &time) {
    // The Z is a literal in the format and nothing is converted here, so callers pass times
    // already in UTC, as TrackPointsOfDay does.
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString degrees(double value) {
    // Fixed notation with seven decimals, so 51.5 is written as 51.5000000.
    return QString::number(value, 'f', 7);
}

// A further row's value for the description: "; " and the value, after the row's event text when
// that differs from the point's name ("0.12 µSv/h; 51 cps; Neutron background 0.31 cps").
QString moreValue(const QString &name, const HistoryTableRow &row) {
    const QString value = row.valueText.trimmed();
    // A row whose value is empty after trimming adds nothing, not even the separator.
    if (value.isEmpty())
        return {};
    const QString event = row.eventText.trimmed();
    return QStringLiteral("; ") + (event == name ? value : event + QLatin1Char(' ') + value);
}

// The route of the day: the points with a time, in time order (the table's order among equal times).
std::vector<const TrackPoint *> routeOf(const std::vector<TrackPoint> &points) {
    std::vector<const TrackPoint *> route;
    for (const TrackPoint &point : points) {
        // Points without a valid time stay out of the route but still get their own wpt in gpxOf.
        if (point.time.isValid())
            route.push_back(&point);
    }
    // The stable sort keeps equal times in input order; the pointers point into `points`, which
    // must outlive the route and not be resized meanwhile.
    std::stable_sort(route.begin(), route.end(),
                     [](const TrackPoint *a, const TrackPoint *b) { return a->time < b->time; });
    return route;
}

void writePosition(QXmlStreamWriter &xml, const TrackPoint &point) {
    xml.writeAttribute(QStringLiteral("lat"), degrees(point.latitude));
    xml.writeAttribute(QStringLiteral("lon"), degrees(point.longitude));
    // GPX 1.1 orders the children of a point: time before name and desc.
    if (point.time.isValid())
        xml.writeTextElement(QStringLiteral("time"), utcText(point.time));
}

// GPX 1.1: one wpt per point with its event and values, then the route as one trk of one trkseg
// (GPX puts the tracks after the waypoints). A day without a timed point has no trk.
QByteArray gpxOf(const std::vector<TrackPoint> &points) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("gpx"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/1"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // The creator text is the literal joined at compile time with the KR3950_VERSION macro, which
    // therefore has to be a string literal.
    xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("kr3950 " KR3950_VERSION));
    for (const TrackPoint &point : points) {
        xml.writeStartElement(QStringLiteral("wpt"));
        writePosition(xml, point);
        xml.writeTextElement(QStringLiteral("name"), point.name);
        xml.writeTextElement(QStringLiteral("desc"), point.description);
        xml.writeEndElement();
    }
    // The route is built only after every wpt has been written, which keeps the trk after the
    // waypoints.
    const std::vector<const TrackPoint *> route = routeOf(points);
    if (!route.empty()) {
        xml.writeStartElement(QStringLiteral("trk"));
        xml.writeStartElement(QStringLiteral("trkseg"));
        for (const TrackPoint *point : route) {
            xml.writeStartElement(QStringLiteral("trkpt"));
            writePosition(xml, *point);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        // Closes trkseg, then trk, matching the two start elements above.
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray geoJsonOf(const std::vector<TrackPoint> &points) {
    QJsonArray features;
    for (const TrackPoint &point : points) {
        // A null code becomes a null QString instead of a one-character string.
        QJsonObject properties{
            {QStringLiteral("name"), point.name},
            {QStringLiteral("desc"), point.description},
            {QStringLiteral("code"), point.code.isNull() ? QString() : QString(point.code)}};
        // The time key is added only for a valid time, so untimed points carry no time property at
        // all.
        if (point.time.isValid())
            properties.insert(QStringLiteral("time"), utcText(point.time));
        // GeoJSON orders a position as longitude, then latitude, the reverse of the lat and lon
        // attributes GPX gets.
        features.append(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("Feature")},
            {QStringLiteral("geometry"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                         {QStringLiteral("coordinates"), QJsonArray{point.longitude, point.latitude}}}},
            {QStringLiteral("properties"), properties}});
    }
    const QJsonObject collection{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                                 {QStringLiteral("features"), features}};
    return QJsonDocument(collection).toJson(QJsonDocument::Indented);
}

} // namespace

std::optional<TrackFormat> TrackFormatForPath(const QString &path) {
    // suffix() takes the text after the last dot: "day.track.GPX" gives gpx, and "day.geojson.bak"
    // gives bak and so nullopt.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gpx"))
        return TrackFormat::Gpx;
    if (suffix == QLatin1String("geojson"))
        return TrackFormat::GeoJson;
    return std::nullopt;
}

std::vector<TrackPoint> TrackPointsOfDay(const HistoryDay &day, const KR3950DateTime &date, int filter,
                                         bool sievertUnits) {
    // An impossible date leaves calendarDay invalid, and then no point of the day gets a time.
    const QDate calendarDay(date.year, date.month, date.day);
    std::vector<TrackPoint> points;
    // Coordinate texts are not built here: each point reads the raw values from the day's entry.
    const std::vector<HistoryTableRow> rows = BuildHistoryTableRows(day, filter, sievertUnits, false);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The rows of one record are adjacent, so comparing with the previous row's recordIndex
        // finds the further rows of a record.
        const HistoryTableRow &row = rows[index];
        // One point per record: named by its first row. A record's further rows (the count rate,
        // the neutron background) add their values to the description.
        if (index > 0 && rows[index - 1].recordIndex == row.recordIndex) {
            // When a record's first row was skipped for lacking coordinates, points.back() belongs
            // to another record; this check keeps the further rows' values off that point.
            if (!points.empty() && points.back().recordIndex == row.recordIndex)
                points.back().description += moreValue(points.back().name, row);
            continue;
        }
        const HistoryEntry &entry = day.entry(row.recordIndex);
        // Records without usable coordinates are left out of both formats entirely.
        if (!isCoordinate(entry.latitude, 90.0) || !isCoordinate(entry.longitude, 180.0))
            continue;
        TrackPoint point;
        point.latitude = entry.latitude;
        point.longitude = entry.longitude;
        const QTime timeOfDay(entry.hour, entry.minute, entry.second);
        // Example: hour 25 makes timeOfDay invalid, so the point has no time, stays out of the GPX
        // trk and has no time property in GeoJSON.
        if (calendarDay.isValid() && timeOfDay.isValid())
            point.time = QDateTime(calendarDay, timeOfDay, Qt::LocalTime).toUTC();
        point.name = row.eventText.trimmed();
        point.description = row.valueText.trimmed();
        point.code = QChar(entry.code);
        point.recordIndex = row.recordIndex;
        points.push_back(point);
    }
    return points;
}

bool WriteTrack(const std::vector<TrackPoint> &points, TrackFormat format, const QString &path) {
    // Any format other than Gpx is written as GeoJSON.
    return WriteFileAtomically(path, format == TrackFormat::Gpx ? gpxOf(points) : geoJsonOf(points));
}

bool WriteTrack(const std::vector<TrackPoint> &points, TrackFormat format, const QString &path,
                const KR3950Library &library, const QString &instrumentRoot) {
    const TargetWriteAccess access(library, instrumentRoot, path);
    // The && stops early: a refused access writes nothing and returns false.
    return access.granted() && WriteTrack(points, format, path);
}

} // namespace kr3950
