#pragma once

#include "history/eventcatalogue.h"
#include "history/historyparser.h"
#include "history/historytablerows.h"
#include "online/onlinestate.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <vector>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// The history side of the program's document, free of windows: the day list and the records of
// the day shown, the filter, the connection flag, the status pane texts, GPS Info and Clear
// History. Views learn what changed through updateAllViews(hint).
class CHistoryDocument : public QObject, public CHistoryParser {
    Q_OBJECT
public:
    // Update hints to the views.
    enum UpdateHint {
        kHintEverything = 0, // start, Clear History: rescan the day files, rebuild all
        kHintFilter = 1,     // the filter changed: refill the rows
        kHintGpsInfo = 2,    // the coordinate columns were switched: rebuild columns and rows
        kHintRecords = 3,    // a day's records were loaded: refill the rows
    };

    CHistoryDocument(AppConfig &config, const KR3950Library &library, QObject *parent = nullptr);

    const std::vector<DayFileEntry> &dayList() const { return dayList_; }
    const HistoryDay &records() const { return records_; }
    int filter() const { return filter_; }
    const AppConfig &config() const { return config_; }
    const KR3950Library &library() const { return library_; }

    // Rebuilds the day list from HISTORY/ (the date tree does this on hint 0).
    void ScanDayFiles();
    // Replaces the records with those of the file (none when it is missing or unreadable) and sends
    // hint 3. Answers whether the file was read.
    bool LoadDayFile(const QString &path);
    // A day of the list chosen: loads its file when the index is in the list, the name is not blank
    // and the file exists; otherwise nothing changes. Answers whether a day was loaded.
    bool LoadDay(std::size_t dayIndex);
    // HISTORY/<name> on the instrument.
    QString DayFilePath(const QString &name) const;
    // The day file of that name in HISTORY/, matched in any letter case as the instrument's volume
    // does (the entry of exactly that name first, else the first in name order); DayFilePath(name)
    // when there is none.
    QString FindDayFilePath(const QString &name) const;
    // The instrument root is a folder that can be listed, and so is HISTORY/ when it is there.
    bool InstrumentReadable() const;

    // The filter dialog's OK: the new value, hint 1.
    void SetFilter(int filter);
    // GPS Info: switches the coordinate columns, writes the ini file at once and sends hint 2. The
    // switch holds even when the instrument refuses the write (answer false).
    bool ToggleGpsInfo();
    // Clear History after the user's questions: with `clearSpectra` the saved spectra first (when
    // that fails the history is left alone), then the history. On success the lists are emptied
    // and hint 0 goes out; on failure the lists stay and the answer is false.
    bool ClearHistory(bool clearSpectra);

    // The live readings and the connection flag that the reporting thread keeps (its last read of
    // the instrument), shared with the on-line windows.
    OnlineState onlineState;

    // The three status panes: connection, filter, network reporting.
    QString ConnectionStatusText() const;
    QString FilterStatusText() const;
    QString ZenetStatusText() const;

    // The table rows of the records under the filter and the unit and column settings.
    std::vector<HistoryTableRow> TableRows() const;

Q_SIGNALS:
    void updateAllViews(int hint);

private:
    bool ClearInstrumentFolder(const QString &relativeFolder, bool removeSubfolders) const;

    AppConfig &config_;
    const KR3950Library &library_;
    std::vector<DayFileEntry> dayList_;
    HistoryDay records_;
    int filter_ = kStartFilter;
};

} // namespace kr3950
