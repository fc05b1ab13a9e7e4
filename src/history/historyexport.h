#pragma once

#include "history/historyday.h"
#include "history/historyrowwriter.h"
#include "history/historytablerows.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace kr3950 {

class KR3950Library;

// The default file name of a day's export: the instrument title, "_" and the date as
// "dd_mm_yyyy", with "/" and control characters of the title replaced by "_". Empty for a date
// that is no calendar date.
QString DefaultHistoryExportName(const QString &instrumentTitle, const KR3950DateTime &date);

// The folder the attachments of an export go to: the text file's folder, its name without the last
// extension and a trailing "/".
QString HistoryAttachmentsFolder(const QString &textPath);

// One attachment copy tried: the file on the instrument and where its copy goes.
struct HistoryAttachmentCopy {
    QString source;
    QString target;
    bool copied = false;
};

enum class HistoryExportStatus {
    Saved,             // text file and every attachment written
    SavedWithFailures, // text file written; some attachments (or their folder) could not be
    NotSaved,          // the text file could not be written (an existing one is kept)
    Cancelled,         // stopped by the caller (an existing file is kept; copies made stay)
};

struct HistoryExportResult {
    HistoryExportStatus status = HistoryExportStatus::NotSaved;
    QString textPath;
    QString attachmentsFolder;
    std::vector<HistoryAttachmentCopy> copies; // in the order they were tried

    int failedCopies() const;
    // The closing message: 159 after Saved, the warning after SavedWithFailures, 160 after
    // NotSaved; empty after Cancelled.
    QString message() const;
};

struct HistoryExportRequest {
    QString targetPath;      // the text file
    QString instrumentTitle; // line 1
    int language = 0;        // the interface language whose code page the file is written in
    bool withCoordinates = false;
    HistoryTimeStyle time = HistoryTimeStyle::Clock;
    // A target inside the instrument is written in a write period of the library.
    QString instrumentRoot;
    const KR3950Library *library = nullptr;
};

// Called now and then with the rows written and the row count; answering false cancels.
using HistoryExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Writes the export text file of the table rows (records of `day`) and copies their attachments.
//   line 1: the instrument title
//   per row: the trimmed cells time, event, value (with coordinates also longitude, latitude),
//            separated by TAB, then TAB + the full path of each attachment copy of the row, also
//            of a copy that failed (none when the attachments folder cannot be made)
// Lines end in CR LF; the text is in the language's code page (see EncodeInCodePageOrQuestionMark).
// The file is written beside the target and renamed over it when complete.
HistoryExportResult ExportHistoryText(const std::vector<HistoryTableRow> &rows, const HistoryDay &day,
                                      const HistoryExportRequest &request,
                                      const HistoryExportProgress &progress = {});

// The row's cells as the table shows them: time, event, value, with coordinates longitude and
// latitude, and the attachment mark.
QStringList HistoryRowCells(const HistoryTableRow &row, bool withCoordinates, HistoryTimeStyle time);

// The row's text line without the attachment references and line end.
QString HistoryExportLine(const HistoryTableRow &row, bool withCoordinates, HistoryTimeStyle time);

// The text in the code page of `language`. The micro sign of the units, where the code page lacks
// it, is written as the Greek small mu (else "u"); any other character the code page lacks as "?".
QByteArray EncodeInCodePageOrQuestionMark(const QString &text, int language);

} // namespace kr3950
