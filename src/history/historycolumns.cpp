/*
 * Describes the history table's columns: which appear with or without coordinates, their header
 * texts, their width shares and the caption above the table. The column lists and the width
 * fractions are chosen by the same flag, so for either value of the flag both vectors have the
 * same length and order.
 */
#include "history/historycolumns.h"

#include "app/stringtable.h"

#include <QDate>
#include <QLocale>

namespace kr3950 {

namespace {

constexpr int kTimeHeader = 103;
constexpr int kEventHeader = 104;
constexpr int kValueHeader = 105;
constexpr int kLongitudeHeader = 106;
constexpr int kLatitudeHeader = 107;
constexpr int kDateText = 164;

} // namespace

std::vector<HistoryColumn> HistoryColumns(bool withCoordinates) {
    if (withCoordinates)
        return {HistoryColumn::Time,      HistoryColumn::Event,    HistoryColumn::Value,
                HistoryColumn::Longitude, HistoryColumn::Latitude, HistoryColumn::Mark};
    return {HistoryColumn::Time, HistoryColumn::Event, HistoryColumn::Value, HistoryColumn::Mark};
}

QString HistoryColumnHeader(HistoryColumn column) {
    switch (column) {
    case HistoryColumn::Time:
        return Text(kTimeHeader);
    case HistoryColumn::Event:
        return Text(kEventHeader);
    case HistoryColumn::Value:
        return Text(kValueHeader);
    case HistoryColumn::Longitude:
        return Text(kLongitudeHeader);
    case HistoryColumn::Latitude:
        return Text(kLatitudeHeader);
    case HistoryColumn::Mark:
        break;
    }
    // The mark column, and any value outside the switch, gets an empty header.
    return {};
}

std::vector<double> HistoryColumnFractions(bool withCoordinates) {
    if (withCoordinates)
        return {0.15, 0.40, 0.16, 0.12, 0.12, 0.05};
    return {0.15, 0.55, 0.25, 0.05};
}

std::vector<int> HistoryColumnWidths(int clientWidth, bool withCoordinates) {
    std::vector<int> widths;
    for (double fraction : HistoryColumnFractions(withCoordinates))
        widths.push_back(static_cast<int>(fraction * (clientWidth - 1)));
    return widths;
}

QString HistoryCaptionText(const std::optional<QDate> &selectedDay, const QString &instrumentTitle) {
    // The date uses the system locale, not the interface language that names the tree's months.
    const QDate day = selectedDay.value_or(QDate::currentDate());
    return Text(kDateText) + QLatin1Char(' ') + QLocale::system().toString(day, QLocale::LongFormat) +
           QStringLiteral(" / ") + instrumentTitle + QStringLiteral(" /");
}

} // namespace kr3950
