#include "history/historyexport.h"

#include "app/atomicfile.h"
#include "app/codepage.h"
#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "app/stringtable.h"
#include "instrument/targetwriteaccess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace kr3950 {

namespace {

constexpr int kSavedText = 159;
constexpr int kNotSavedText = 160;
constexpr int kSavedWithFailuresText = 158;

// Rows written between two progress calls.
constexpr std::size_t kProgressStep = 256;

constexpr std::array<AttachmentSlot, 3> kSlots = {AttachmentSlot::Spectrum, AttachmentSlot::Sound,
                                                  AttachmentSlot::Image};

QString timeCell(const KR3950DateTime &time, HistoryTimeStyle style) {
    if (style == HistoryTimeStyle::UserFormat)
        return CDecimalFormat::FormatTimeOfDay(time);
    if (time.hour >= 24 || time.minute >= 60 || time.second >= 60)
        return {};
    return QString::asprintf("%02u:%02u:%02u", unsigned{time.hour}, unsigned{time.minute},
                             unsigned{time.second});
}

// The attachment copies of one export: each source copied once, each target name taken once.
class AttachmentCopier {
public:
    AttachmentCopier(QString folder, std::vector<HistoryAttachmentCopy> &copies)
        : folder_(std::move(folder)), copies_(copies) {}

    // The copy of `source`, tried on first use (`copied` tells whether it was made). The reference
    // holds until the next call.
    const HistoryAttachmentCopy &copyOf(const QString &source) {
        const auto known = indexBySource_.constFind(source);
        if (known != indexBySource_.cend())
            return copies_[*known];
        HistoryAttachmentCopy copy;
        copy.source = source;
        copy.target = folder_ + freeName(QFileInfo(source).fileName());
        copy.copied = makeFolder() && copyFile(copy.source, copy.target);
        indexBySource_.insert(source, copies_.size());
        copies_.push_back(copy);
        return copies_.back();
    }

    // Whether the attachments folder is there (known once a copy was tried).
    bool hasFolder() const { return folderMade_; }

private:
    bool makeFolder() {
        if (!folderTried_) {
            folderTried_ = true;
            folderMade_ = QDir().mkpath(folder_) && QFileInfo(folder_).isDir();
        }
        return folderMade_;
    }

    // A copy of an earlier export is replaced only by a complete new copy, so a failed copy keeps
    // the earlier one.
    static bool copyFile(const QString &source, const QString &target) {
        return CopyFileAtomically(source, target);
    }

    // `name`, or with "_2", "_3" … before its extension when another source has it already.
    QString freeName(const QString &name) {
        QString candidate = name;
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString base = dot > 0 ? name.left(dot) : name;
        const QString extension = dot > 0 ? name.mid(dot) : QString();
        for (int number = 2; takenNames_.contains(candidate.toCaseFolded()); ++number)
            candidate = base + QLatin1Char('_') + QString::number(number) + extension;
        takenNames_.insert(candidate.toCaseFolded());
        return candidate;
    }

    QString folder_;
    std::vector<HistoryAttachmentCopy> &copies_;
    QHash<QString, std::size_t> indexBySource_;
    QSet<QString> takenNames_; // case-folded: the copies may land on a case-blind file system
    bool folderTried_ = false;
    bool folderMade_ = false;
};

// The unit prefix of µSv/h and µR/h is the micro sign, which windows-31j lacks; there it is written
// as the Greek small mu the code page has and that looks the same, in a code page with neither as "u".
// Found once per language: the export asks for every line.
constexpr QChar kMicroSign(0x00B5);
constexpr QChar kGreekMu(0x03BC);

QChar microSignIn(int language) {
    static const std::array<QChar, InterfaceLanguage::Japanese + 1> signs = [] {
        std::array<QChar, InterfaceLanguage::Japanese + 1> found{};
        for (int each = 0; each < int(found.size()); ++each) {
            found[std::size_t(each)] = EncodeInCodePage(QString(kMicroSign), each) ? kMicroSign
                                       : EncodeInCodePage(QString(kGreekMu), each) ? kGreekMu
                                                                                   : QLatin1Char('u');
        }
        return found;
    }();
    return signs[std::size_t(InterfaceLanguage::Normalized(language))];
}

QString withMicroSignStandIn(const QString &text, int language) {
    if (!text.contains(kMicroSign))
        return text;
    const QChar sign = microSignIn(language);
    return sign == kMicroSign ? text : QString(text).replace(kMicroSign, sign);
}

} // namespace

QString DefaultHistoryExportName(const QString &instrumentTitle, const KR3950DateTime &date) {
    if (!QDate::isValid(date.year, date.month, date.day))
        return {};
    QString title = instrumentTitle;
    for (QChar &c : title) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return title + QString::asprintf("_%02u_%02u_%04u", unsigned{date.day}, unsigned{date.month},
                                     unsigned{date.year});
}

QString HistoryAttachmentsFolder(const QString &textPath) {
    const QFileInfo info(textPath);
    QString folder = info.path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + QLatin1Char('/');
}

int HistoryExportResult::failedCopies() const {
    int failed = 0;
    for (const HistoryAttachmentCopy &copy : copies)
        failed += copy.copied ? 0 : 1;
    return failed;
}

QString HistoryExportResult::message() const {
    switch (status) {
    case HistoryExportStatus::Saved:
        return Text(kSavedText).arg(textPath, attachmentsFolder);
    case HistoryExportStatus::SavedWithFailures:
        return Text(kSavedWithFailuresText).arg(textPath, attachmentsFolder, QString::number(failedCopies()));
    case HistoryExportStatus::NotSaved:
        return Text(kNotSavedText);
    case HistoryExportStatus::Cancelled:
        break;
    }
    return {};
}

QStringList HistoryRowCells(const HistoryTableRow &row, bool withCoordinates, HistoryTimeStyle time) {
    QStringList cells = {timeCell(row.time, time), row.eventText, row.valueText};
    if (withCoordinates)
        cells << row.longitudeText << row.latitudeText;
    cells << row.markText;
    return cells;
}

QString HistoryExportLine(const HistoryTableRow &row, bool withCoordinates, HistoryTimeStyle time) {
    QString line = timeCell(row.time, time).trimmed();
    // A tab between every two cells, so an empty cell keeps the others in their columns.
    line += QLatin1Char('\t') + row.eventText.trimmed();
    line += QLatin1Char('\t') + row.valueText.trimmed();
    if (withCoordinates) {
        line += QLatin1Char('\t') + row.longitudeText.trimmed();
        line += QLatin1Char('\t') + row.latitudeText.trimmed();
    }
    return line;
}

QByteArray EncodeInCodePageOrQuestionMark(const QString &text, int language) {
    const QString written = withMicroSignStandIn(text, language);
    if (std::optional<QByteArray> whole = EncodeInCodePage(written, language))
        return *whole;
    // Character by character (surrogate pairs together) only when something is missing.
    QByteArray bytes;
    for (qsizetype i = 0; i < written.size();) {
        const qsizetype length = written.at(i).isHighSurrogate() && i + 1 < written.size() ? 2 : 1;
        const std::optional<QByteArray> part = EncodeInCodePage(written.mid(i, length), language);
        bytes += part ? *part : QByteArray("?");
        i += length;
    }
    return bytes;
}

HistoryExportResult ExportHistoryText(const std::vector<HistoryTableRow> &rows, const HistoryDay &day,
                                      const HistoryExportRequest &request,
                                      const HistoryExportProgress &progress) {
    HistoryExportResult result;
    result.textPath = request.targetPath;
    result.attachmentsFolder = HistoryAttachmentsFolder(request.targetPath);

    std::optional<TargetWriteAccess> access;
    if (request.library != nullptr) {
        access.emplace(*request.library, request.instrumentRoot, request.targetPath);
        if (!access->granted())
            return result;
    }

    AtomicFile file(request.targetPath);
    if (!file.open())
        return result;
    const QByteArray lineEnd("\r\n");
    const auto writeLine = [&](const QString &text) {
        return file.write(EncodeInCodePageOrQuestionMark(text, request.language) + lineEnd);
    };
    if (!writeLine(request.instrumentTitle))
        return result;

    AttachmentCopier copier(result.attachmentsFolder, result.copies);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (progress && index % kProgressStep == 0 && !progress(index, rows.size())) {
            file.cancel();
            result.status = HistoryExportStatus::Cancelled;
            return result;
        }
        const HistoryTableRow &row = rows[index];
        QString line = HistoryExportLine(row, request.withCoordinates, request.time);
        if (!row.markText.trimmed().isEmpty() && row.recordIndex < day.size()) {
            const HistoryRecord record = day.record(row.recordIndex);
            for (const AttachmentSlot slot : kSlots) {
                const QString source = record.attachmentPath(slot);
                if (source.isEmpty())
                    continue;
                const HistoryAttachmentCopy &copy = copier.copyOf(source);
                // The reference stands also for a copy that failed, so the text shows what belongs
                // to the row; only without the attachments folder has the row none.
                if (copier.hasFolder())
                    line += QLatin1Char('\t') + copy.target;
            }
        }
        if (!writeLine(line))
            return result;
    }
    if (progress && !progress(rows.size(), rows.size())) {
        file.cancel();
        result.status = HistoryExportStatus::Cancelled;
        return result;
    }
    if (!file.commit())
        return result;
    result.status =
        result.failedCopies() == 0 ? HistoryExportStatus::Saved : HistoryExportStatus::SavedWithFailures;
    return result;
}

} // namespace kr3950
