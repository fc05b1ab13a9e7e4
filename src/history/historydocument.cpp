/*
 * Holds the history state that views read and signals what changed through updateAllViews. The day
 * list comes from scanning the instrument's history folder, and a day's records replace the
 * previous ones on load. Filter, GPS and clear operations each change state and then emit the hint
 * that tells views how much to rebuild.
 */
#include "history/historydocument.h"

#include "app/appconfig.h"
#include "app/programsettings.h"
#include "app/stringtable.h"
#include "history/clearfolder.h"
#include "instrument/kr3950library.h"

#include <QDir>
#include <QFileInfo>

namespace kr3950 {

namespace {

constexpr int kConnectedText = 136;
constexpr int kFilteredText = 137;
constexpr int kDisconnectedText = 139;
constexpr int kZenetText = 200;
constexpr int kOnText = 201;
constexpr int kOffText = 202;

constexpr int kEventClassBits = kFilterAlarm | kFilterBackground | kFilterSystem;

} // namespace

CHistoryDocument::CHistoryDocument(AppConfig &config, const KR3950Library &library, QObject *parent)
    : QObject(parent), config_(config), library_(library) {}

void CHistoryDocument::ScanDayFiles() {
    dayList_ = CHistoryParser::ScanDayFiles(config_.instrumentRoot + config_.historyFolder);
}

bool CHistoryDocument::LoadDayFile(const QString &path) {
    std::optional<HistoryDay> loaded = CHistoryParser::ReadDayFile(path, config_.instrumentRoot);
    // A failed read still replaces the records with an empty day and emits the hint, so views
    // never keep showing the previous day.
    records_ = loaded ? std::move(*loaded) : HistoryDay();
    Q_EMIT updateAllViews(kHintRecords);
    return loaded.has_value();
}

bool CHistoryDocument::LoadDay(std::size_t dayIndex) {
    if (dayIndex >= dayList_.size())
        return false;
    // Names are trimmed, so a name of only spaces counts as blank.
    const QString name = dayList_[dayIndex].name.text().trimmed();
    if (name.isEmpty())
        return false;
    const QString path = DayFilePath(name);
    if (!QFileInfo(path).isFile())
        return false;
    return LoadDayFile(path);
}

QString CHistoryDocument::DayFilePath(const QString &name) const {
    return config_.instrumentRoot + config_.historyFolder + name;
}

QString CHistoryDocument::FindDayFilePath(const QString &name) const {
    const QString exact = DayFilePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList names = QDir(config_.instrumentRoot + config_.historyFolder)
                                  .entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &entry : names) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return DayFilePath(entry);
    }
    return exact;
}

bool CHistoryDocument::InstrumentReadable() const {
    const auto listable = [](const QString &path) {
        const QFileInfo info(path);
        // A folder also needs the execute permission for its entries to be reached.
        return info.isDir() && info.isReadable() && info.isExecutable();
    };
    if (config_.instrumentRoot.isEmpty() || !listable(config_.instrumentRoot))
        return false;
    const QString history = config_.instrumentRoot + config_.historyFolder;
    // A missing history folder still counts as readable; only one that exists but cannot be listed
    // fails.
    return !QFileInfo::exists(history) || listable(history);
}

void CHistoryDocument::SetFilter(int filter) {
    filter_ = filter;
    Q_EMIT updateAllViews(kHintFilter);
}

bool CHistoryDocument::ToggleGpsInfo() {
    config_.showGpsInfo = config_.showGpsInfo != 0 ? 0 : 1;
    const bool written = WriteProgramSettings(config_, library_);
    // The hint goes out even when the write fails, since the setting in memory has already
    // changed.
    Q_EMIT updateAllViews(kHintGpsInfo);
    return written;
}

bool CHistoryDocument::ClearInstrumentFolder(const QString &relativeFolder, bool removeSubfolders) const {
    const WriteAccessPeriod period(library_, config_.instrumentRoot);
    // The folder is cleared only when period reports granted; period lives until the function
    // returns.
    return period.granted() && ClearFolder(config_.instrumentRoot + relativeFolder, removeSubfolders);
}

bool CHistoryDocument::ClearHistory(bool clearSpectra) {
    if (clearSpectra && !ClearInstrumentFolder(config_.spectrumFolder, true))
        return false;
    // HISTORY/EVENTS/ is emptied but stays.
    if (!ClearInstrumentFolder(config_.historyFolder, false))
        return false;
    // The lists are emptied only after both folders were cleared.
    dayList_.clear();
    records_.clear();
    Q_EMIT updateAllViews(kHintEverything);
    return true;
}

QString CHistoryDocument::ConnectionStatusText() const {
    return Text(onlineState.connected.load() ? kConnectedText : kDisconnectedText);
}

QString CHistoryDocument::FilterStatusText() const {
    // The CPS bit plays no part: the pane stays empty whenever all three event-class bits are set.
    return (filter_ & kEventClassBits) == kEventClassBits ? QString() : Text(kFilteredText);
}

QString CHistoryDocument::ZenetStatusText() const {
    // Reporting counts as on only when it is enabled and at least one of the alarm or timer
    // triggers is set.
    const bool on = config_.useZenet == 1 && (config_.zenetSendOnAlarm == 1 || config_.zenetSendOnTimer == 1);
    return Text(kZenetText) + QStringLiteral(": ") + Text(on ? kOnText : kOffText);
}

std::vector<HistoryTableRow> CHistoryDocument::TableRows() const {
    return BuildHistoryTableRows(records_, filter_, config_.sievertUnits, config_.showGpsInfo == 1);
}

} // namespace kr3950
