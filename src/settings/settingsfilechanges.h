#pragma once

#include <QByteArray>
#include <QString>

namespace kr3950 {

class AppConfig;
class InstrumentSettings;

// A digest of a settings file's content as it is now; empty when the file is missing, is not a
// regular file or cannot be read.
QByteArray SettingsFileDigest(const QString &path);

// The files among `files` (bits, for the model of `config`) whose content differs from what the
// last read of `settings` found: another writer changed them, with or without a new stamp, or
// they are gone. A file without a digest of its read counts as changed, because nothing says
// what the values were taken from.
int SettingsFilesChangedSinceRead(const InstrumentSettings &settings, const AppConfig &config, int files);

// The path of a settings file by its bit.
QString SettingsFilePath(const AppConfig &config, int fileBit);

} // namespace kr3950
