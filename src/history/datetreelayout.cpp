/*
 * Builds the date tree's nodes and their texts from an ascending day list. BuildDateTreeLayout
 * walks the list once and opens a new year or month node whenever the date differs from the last
 * valid entry, so a list out of date order gives repeated year or month nodes.
 */
#include "history/datetreelayout.h"

#include "app/interfacelanguage.h"
#include "app/stringtable.h"

namespace kr3950 {

namespace {
constexpr int kRootText = 111;
constexpr int kYearText = 112;
} // namespace

QString YearNodeText(int year) {
    return Text(kYearText) + QLatin1Char(' ') + QString::number(year);
}

QString MonthNodeText(int month) {
    return InterfaceLanguage::Locale().standaloneMonthName(month, QLocale::LongFormat);
}

QString DayNodeText(const QDate &date) {
    // The day is zero-padded to two digits, so the 2nd gives "02".
    return QStringLiteral("%1, %2")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(InterfaceLanguage::Locale().dayName(date.dayOfWeek(), QLocale::LongFormat));
}

DateTreeLayout BuildDateTreeLayout(const std::vector<DayFileEntry> &dayList) {
    DateTreeLayout layout;
    int lastYear = -1;
    int lastMonth = -1;
    for (std::size_t index = 0; index < dayList.size(); ++index) {
        const DayFileEntry &entry = dayList[index];
        if (!entry.hasValidDate())
            continue;
        const QDate date(entry.date.year, entry.date.month, entry.date.day);
        if (date.year() != lastYear) {
            layout.years.push_back({YearNodeText(date.year()), {}});
            lastYear = date.year();
            // Resetting the month makes December 2010 followed by December 2011 open a new month
            // node under 2011.
            lastMonth = -1;
        }
        DateTreeYear &year = layout.years.back();
        if (date.month() != lastMonth) {
            year.months.push_back({MonthNodeText(date.month()), {}});
            lastMonth = date.month();
        }
        // dayIndex counts the skipped entries too, so it always points into the full list: entries
        // 0 (no valid date) and 1 give a single day node with dayIndex 1.
        year.months.back().days.push_back({index, date, DayNodeText(date)});
    }
    if (!layout.years.empty())
        layout.rootText = Text(kRootText);
    return layout;
}

} // namespace kr3950
