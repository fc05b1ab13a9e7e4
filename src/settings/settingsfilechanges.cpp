/*
 * Tells which settings files changed since the last read by hashing each file now with SHA-256 and
 * comparing the result with the digest the settings record kept from that read. SettingsFilePath
 * picks each file's path from the config, and any bit other than the three detector files maps to
 * settingsXmlPath.
 */
#include "settings/settingsfilechanges.h"

#include "settings/instrumentsettings.h"
#include "settings/settingsitemtable.h"

#include "app/appconfig.h"
#include "xml/xmlfilereader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kr3950 {

QByteArray SettingsFileDigest(const QString &path) {
    // The same files the XML reader takes: a device or a pipe would never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxXmlFileSize)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error yields an empty digest, which never equals a stored non-empty one, so the file
    // counts as changed.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return {};
    return hash.result();
}

QString SettingsFilePath(const AppConfig &config, int fileBit) {
    switch (fileBit) {
    case kGammaXmlBit:
        return config.gammaXmlPath;
    case kNeutronXmlBit:
        return config.neutronXmlPath;
    case kGmXmlBit:
        return config.gmXmlPath;
    default:
        return config.settingsXmlPath;
    }
}

int SettingsFilesChangedSinceRead(const InstrumentSettings &settings, const AppConfig &config, int files) {
    int changed = 0;
    for (int fileBit : kSettingsFileBitsInOrder) {
        if ((files & fileBit) == 0)
            continue;
        const QByteArray &read = settings.readDigest(fileBit);
        if (read.isEmpty() || SettingsFileDigest(SettingsFilePath(config, fileBit)) != read)
            changed |= fileBit;
    }
    return changed;
}

} // namespace kr3950
