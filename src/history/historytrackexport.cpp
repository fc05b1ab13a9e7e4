#include "history/historytrackexport.h"

#include "app/decimalformat.h"
#include "history/historytablerows.h"
#include "instrument/targetwriteaccess.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTime>
#include <QXmlStreamWriter>

#include <cmath>

namespace kr3950 {

namespace {

bool isCoordinate(double value, double limit) {
    return value != kNoCoordinate && std::isfinite(value) && std::fabs(value) <= limit;
}

QString utcText(const QDateTime &time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString degrees(double value) {
    return QString::number(value, 'f', 7);
}

QByteArray gpxOf(const std::vector<TrackPoint> &points) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("gpx"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/1"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("kr3950ctl"));
    for (const TrackPoint &point : points) {
        xml.writeStartElement(QStringLiteral("wpt"));
        xml.writeAttribute(QStringLiteral("lat"), degrees(point.latitude));
        xml.writeAttribute(QStringLiteral("lon"), degrees(point.longitude));
        // GPX 1.1 orders the children: time before name and desc.
        if (point.time.isValid())
            xml.writeTextElement(QStringLiteral("time"), utcText(point.time));
        xml.writeTextElement(QStringLiteral("name"), point.name);
        xml.writeTextElement(QStringLiteral("desc"), point.description);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray geoJsonOf(const std::vector<TrackPoint> &points) {
    QJsonArray features;
    for (const TrackPoint &point : points) {
        QJsonObject properties{
            {QStringLiteral("name"), point.name},
            {QStringLiteral("desc"), point.description},
            {QStringLiteral("code"), point.code.isNull() ? QString() : QString(point.code)}};
        if (point.time.isValid())
            properties.insert(QStringLiteral("time"), utcText(point.time));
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
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gpx"))
        return TrackFormat::Gpx;
    if (suffix == QLatin1String("geojson"))
        return TrackFormat::GeoJson;
    return std::nullopt;
}

std::vector<TrackPoint> TrackPointsOfDay(const HistoryDay &day, const KR3950DateTime &date, int filter,
                                         bool sievertUnits) {
    const QDate calendarDay(date.year, date.month, date.day);
    std::vector<TrackPoint> points;
    const std::vector<HistoryTableRow> rows = BuildHistoryTableRows(day, filter, sievertUnits, false);
    bool first = true;
    std::size_t previous = 0;
    for (const HistoryTableRow &row : rows) {
        // One point per record: its first row.
        if (!first && row.recordIndex == previous)
            continue;
        first = false;
        previous = row.recordIndex;
        const HistoryEntry &entry = day.entry(row.recordIndex);
        if (!isCoordinate(entry.latitude, 90.0) || !isCoordinate(entry.longitude, 180.0))
            continue;
        TrackPoint point;
        point.latitude = entry.latitude;
        point.longitude = entry.longitude;
        const QTime timeOfDay(entry.hour, entry.minute, entry.second);
        if (calendarDay.isValid() && timeOfDay.isValid())
            point.time = QDateTime(calendarDay, timeOfDay, Qt::LocalTime).toUTC();
        point.name = row.eventText.trimmed();
        point.description = row.valueText.trimmed();
        point.code = QChar(entry.code);
        points.push_back(point);
    }
    return points;
}

bool WriteTrack(const std::vector<TrackPoint> &points, TrackFormat format, const QString &path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = format == TrackFormat::Gpx ? gpxOf(points) : geoJsonOf(points);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool WriteTrack(const std::vector<TrackPoint> &points, TrackFormat format, const QString &path,
                const KR3950Library &library, const QString &instrumentRoot) {
    const TargetWriteAccess access(library, instrumentRoot, path);
    return access.granted() && WriteTrack(points, format, path);
}

} // namespace kr3950
