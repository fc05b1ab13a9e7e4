/*
 * Copies a firmware file onto the instrument, then asks the instrument to update the part its name
 * stands for. InstallFirmwareFile returns with ok false, its target already filled in, when there
 * is no instrument root, no file name or no firmware folder, or when the source cannot be read
 * completely. The write happens inside a write period that ends before the update is requested.
 */
#include "maintenance/firmwareupdate.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kr3950 {

namespace {

struct PartPrefix {
    const char *prefix;
    int code;
};

// Checked in this order: "FW..." is firmware, not a gamma part.
constexpr PartPrefix kPartPrefixes[] = {{"FW", 1}, {"G", 2}, {"N", 4}};

} // namespace

std::optional<int> FirmwarePartCode(const QString &fileName) {
    for (const PartPrefix &part : kPartPrefixes) {
        if (fileName.startsWith(QLatin1String(part.prefix), Qt::CaseInsensitive))
            return part.code;
    }
    return std::nullopt;
}

FirmwareInstallResult InstallFirmwareFile(const QString &source, const AppConfig &config,
                                          const KR3950Library &library, const FileReplaceTiming &timing) {
    FirmwareInstallResult result;
    const QString fileName = QFileInfo(source).fileName();
    const QString folder = config.instrumentRoot + config.firmwareFolder;
    result.target = QDir(folder).filePath(fileName);
    if (config.instrumentRoot.isEmpty() || fileName.isEmpty() || !QFileInfo(folder).isDir())
        return result;
    QFile file(source);
    if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return result;
    {
        // The enclosing braces end the period before StartFirmwareUpdate, so the update is
        // requested with write access already closed.
        const WriteAccessPeriod period(library, config.instrumentRoot);
        if (!period.granted())
            return result;
        result.ok = WriteInstrumentFileContent(result.target, content, timing);
    }
    if (!result.ok)
        return result;
    result.partCode = FirmwarePartCode(fileName);
    // For example, fw2.bin gives 1 because the match ignores case; a name matching no prefix still
    // counts as ok, with no update requested.
    if (result.partCode)
        library.StartFirmwareUpdate(config.instrumentRoot, *result.partCode);
    return result;
}

} // namespace kr3950
