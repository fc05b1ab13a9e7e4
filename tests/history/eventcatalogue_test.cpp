/*
 * Checks the rows the event catalogue makes from one history record under a filter, and the colour
 * given to each event code. recordOf builds a record from a code, the dose, count and neutron
 * rates, and the info text. rowTexts joins each row's event text and value text with a bar, so a
 * whole result compares as one string list. As the cases show, -1 is an absent value and -2 an
 * overload.
 */
#include "history/eventcatalogue.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace kr3950;

namespace {

HistoryRecord recordOf(char16_t code, double dose, int count, double neutron, const char *info = "") {
    HistoryRecord record;
    record.code = code;
    record.doseRate = dose;
    record.countRate = count;
    record.neutronRate = neutron;
    // The info text is taken as Latin-1, so only plain ASCII codes such as "01 04" are meant here.
    record.infoText.assign(QString::fromLatin1(info));
    return record;
}

QStringList rowTexts(const std::vector<EventRow> &rows) {
    QStringList texts;
    for (const EventRow &row : rows)
        texts << row.eventText + "|" + row.valueText;
    return texts;
}

} // namespace

TEST(EventCatalogue, RowsFollowTheCodeTheFilterAndAbsentValues) {
    // kFilterMask holds every filter bit. kStartFilter, as the cases show, leaves the count-rate
    // rows out while still showing alarms, background and system events.
    const int all = kFilterMask;
    struct Case {
        const char *what;
        HistoryRecord record;
        int filter;
        QStringList rows;
    };
    // Rules the cases pin down: A and a need a dose, and N needs a neutron rate, or no row
    // appears. G adds its count row only when count values are allowed. B gives a gamma row for
    // each value present plus a neutron row. For E, the same row results whatever order the codes
    // are written in, and an unlisted code gives empty text. An unknown, empty or lower-case code
    // shows the placeholder row whatever the filter.
    const Case cases[] = {
        {"second threshold",
         recordOf(u'A', 1.86, 820, -1),
         kStartFilter,
         {"Second Threshold DER|1.86 µSv/h"}},
        {"first threshold", recordOf(u'a', 0.34, 152, -1), kStartFilter, {"First Threshold DER|0.34 µSv/h"}},
        {"absent dose leaves A out", recordOf(u'A', -1, 820, -1), all, {}},
        {"overload shows OL", recordOf(u'A', -2, -2, -1), kStartFilter, {"Second Threshold DER|OL"}},
        {"gamma alarm, CPS hidden", recordOf(u'G', 2.47, 1104, -1), kStartFilter, {"Gamma alarm|2.47 µSv/h"}},
        {"gamma alarm, CPS shown",
         recordOf(u'G', 2.47, 1104, -1),
         all,
         {"Gamma alarm|2.47 µSv/h", "Gamma alarm|1104 cps"}},
        {"gamma alarm overloads", recordOf(u'G', -2, -2, -1), all, {"Gamma alarm|OL", "Gamma alarm|OL"}},
        {"gamma alarm without dose", recordOf(u'G', -1, 50, -1), all, {"Gamma alarm|50 cps"}},
        {"neutron alarm", recordOf(u'N', 0.14, 58, 12.4), kStartFilter, {"Neutron alarm|12.40 cps"}},
        {"neutron alarm without rate", recordOf(u'N', 0.14, 58, -1), all, {}},
        {"background, CPS hidden",
         recordOf(u'B', 0.12, 51, 0.31),
         kStartFilter,
         {"Gamma background|0.12 µSv/h", "Neutron background|0.31 cps"}},
        {"background, CPS shown",
         recordOf(u'B', 0.12, 51, 0.31),
         all,
         {"Gamma background|0.12 µSv/h", "Gamma background|51 cps", "Neutron background|0.31 cps"}},
        {"background with neutrons only", recordOf(u'B', -1, -1, 0.19), all, {"Neutron background|0.19 cps"}},
        {"background hidden",
         recordOf(u'B', 0.12, 51, 0.31),
         kFilterAlarm | kFilterSystem | kFilterCpsValues,
         {}},
        {"alarm hidden", recordOf(u'G', 2.47, 1104, -1), kFilterBackground | kFilterCpsValues, {}},
        {"error 02", recordOf(u'E', -1, -1, -1, "02"), kStartFilter, {"Error|CsI detector error"}},
        {"error 01 and 04: the last wins",
         recordOf(u'E', -1, -1, -1, "01 04"),
         kStartFilter,
         {"Error|Neutron detector error"}},
        {"error 04 and 01: table order wins",
         recordOf(u'E', -1, -1, -1, "04,01"),
         kStartFilter,
         {"Error|Neutron detector error"}},
        {"error without code", recordOf(u'E', -1, -1, -1, "99"), kStartFilter, {"Error|"}},
        {"unknown code always shown",
         recordOf(u'Z', 1, 1, 1),
         kFilterAlarm,
         {"!!!!!No Code Processing!!!!!|!!!!!"}},
        {"empty code always shown",
         recordOf(u'\0', -1, -1, -1),
         kFilterSystem,
         {"!!!!!No Code Processing!!!!!|!!!!!"}},
        {"lower-case system code is unknown",
         recordOf(u'c', -1, -1, -1),
         kFilterAlarm,
         {"!!!!!No Code Processing!!!!!|!!!!!"}},
        {"system hidden", recordOf(u'C', -1, -1, -1), kFilterAlarm, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowTexts(CEventCatalogue::RowsOfRecord(c.record, c.filter, true)), c.rows) << c.what;
    // The last argument false selects roentgen units, so 0.123 µSv/h becomes 12 µR/h.
    EXPECT_EQ(rowTexts(CEventCatalogue::RowsOfRecord(recordOf(u'A', 0.123, 1, -1), kStartFilter, false)),
              QStringList{"Second Threshold DER|12 µR/h"});
}

TEST(EventCatalogue, SystemCodesTextsAndColours) {
    struct Case {
        char16_t code;
        const char *text;
        TextColour colour;
    };
    // Under the system filter, each system code gives a row with text and an empty value. Among
    // these codes only U is coloured green.
    const Case cases[] = {
        {u'C', "Calibration", TextColour::Default},
        {u'D', "Disconnect from PC", TextColour::Default},
        {u'O', "Instrument is on", TextColour::Default},
        {u'Q', "Expansion module was connected", TextColour::Default},
        {u'S', "Instrument settings were changed", TextColour::Default},
        {u'T', "Connect to PC", TextColour::Default},
        {u'U', "Spectrum was saved", TextColour::Green},
        {u'V', "Battery is low", TextColour::Default},
        {u'X', "Instrument is off", TextColour::Default},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rowTexts(CEventCatalogue::RowsOfRecord(recordOf(c.code, 1, 1, 1), kFilterSystem, true)),
                  QStringList{QString(c.text) + "|"});
        EXPECT_EQ(CEventCatalogue::TextColourOfCode(c.code), c.colour) << c.text;
    }
    // Alarm and error codes are red, background is navy, and an unknown code has the default
    // colour.
    for (char16_t code : {u'A', u'a', u'E', u'G', u'N'})
        EXPECT_EQ(CEventCatalogue::TextColourOfCode(code), TextColour::Red);
    EXPECT_EQ(CEventCatalogue::TextColourOfCode(u'B'), TextColour::Navy);
    EXPECT_EQ(CEventCatalogue::TextColourOfCode(u'Z'), TextColour::Default);
    // RgbOfColour gives 0x000080 for navy and no value at all for the default colour.
    EXPECT_EQ(CEventCatalogue::RgbOfColour(TextColour::Navy), 0x000080U);
    EXPECT_EQ(CEventCatalogue::RgbOfColour(TextColour::Default), std::nullopt);
}
