#pragma once

#include "history/historyrecord.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kr3950 {

// The nodes of the date tree for a day list: the root "History Date", one node per year ("Year
// 2010"), under it one per month (the month's full name), under that one per day file ("02,
// Saturday"), month and weekday names in the interface language. Entries of the list without a real
// calendar date cannot be named and are left out.
struct DateTreeDay {
    std::size_t dayIndex = 0; // index in the day list
    QDate date;
    QString text;
};
struct DateTreeMonth {
    QString text;
    std::vector<DateTreeDay> days;
};
struct DateTreeYear {
    QString text;
    std::vector<DateTreeMonth> months;
};
struct DateTreeLayout {
    QString rootText;
    std::vector<DateTreeYear> years; // empty: the tree stays empty, without a root
};

// The day list must be ascending by date (as ScanDayFiles gives it).
DateTreeLayout BuildDateTreeLayout(const std::vector<DayFileEntry> &dayList);

QString YearNodeText(int year);
QString MonthNodeText(int month);
QString DayNodeText(const QDate &date);

} // namespace kr3950
