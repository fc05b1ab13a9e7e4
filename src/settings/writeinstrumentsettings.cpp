#include "settings/writeinstrumentsettings.h"

#include "settings/readinstrumentsettings.h"
#include "settings/settingsfilechanges.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"

#include <QDateTime>

namespace kr3950 {

namespace {

constexpr int kDaysInWeek = 7;

KR3950DateTime localTimeRecord(const QDateTime &now) {
    KR3950DateTime record{};
    const QDate date = now.date();
    const QTime time = now.time();
    record.year = uint16_t(date.year());
    record.month = uint16_t(date.month());
    record.dayOfWeek = uint16_t(date.dayOfWeek() % kDaysInWeek); // 0 = Sunday
    record.day = uint16_t(date.day());
    record.hour = uint16_t(time.hour());
    record.minute = uint16_t(time.minute());
    record.second = uint16_t(time.second());
    record.milliseconds = uint16_t(time.msec());
    return record;
}

// The instrument takes the files into use in the order 1, 2, 4, 8 and stops at its first refusal,
// which does not change the write's result.
void applyWrittenFiles(int writtenFiles, const AppConfig &config, const KR3950Library &library) {
    for (int fileBit : kSettingsFileBitsInOrder) {
        if ((writtenFiles & fileBit) != 0 && library.ApplySettingsFile(config.instrumentRoot, fileBit) == 0)
            break;
    }
}

} // namespace

int SettingsFilesToWrite(int changedFiles, int detectorFlags) {
    return changedFiles & (kSettingsXmlBit | (detectorFlags & kAllSettingsFileBits));
}

SettingsWriteResult WriteInstrumentSettings(const InstrumentSettings &settings, int changedFiles,
                                            AppConfig &config, const KR3950Library &library,
                                            const FileReplaceTiming &timing) {
    SettingsWriteResult result;
    result.filesToWrite = SettingsFilesToWrite(changedFiles, config.detectorFlags);
    if (config.syncInstrumentClock &&
        library.SetInstrumentClock(config.instrumentRoot, localTimeRecord(QDateTime::currentDateTime())) == 0)
        return result;
    bool complete = true;
    for (int fileBit : kSettingsFileBitsInOrder) {
        if ((result.filesToWrite & fileBit) == 0)
            continue;
        if (!WriteSettingsFile(SettingsFilePath(config, fileBit), settings.writeMap(fileBit), config, library,
                               timing)) {
            complete = false;
            break;
        }
        result.writtenFiles |= fileBit;
    }
    // A file that was written is taken into use even when a later one failed: the instrument
    // would otherwise hold a new file it never reads.
    applyWrittenFiles(result.writtenFiles, config, library);
    if (!complete)
        return result;
    config.searchModeEnabled = SearchModeEnabled(settings);
    result.ok = true;
    return result;
}

} // namespace kr3950
