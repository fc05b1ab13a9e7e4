#pragma once

#include "settings/instrumentsettings.h"
#include "xml/xmlfilereader.h"

#include <QStringList>
#include <QStringView>

namespace kr3950 {

class AppConfig;

// Reads one item by its own chain of searches, starting from the top of the file so that it does
// not depend on where the previous item left the reader: the top element (with the file's
// DetectorType filter for DetectorParameters), each intermediate element from there on (an
// instrument may write a group after the end of its parent), then
// the leaf's text inside its parent. The item's path key is emptied first and, on success, set
// together with the value.
bool ReadSettingsItem(CXmlFileReader &reader, InstrumentSettings &settings, int fileBit, QStringView path);
// Reads the items in the given order; stops at the first failure.
bool ReadSettingsItems(CXmlFileReader &reader, InstrumentSettings &settings, int fileBit,
                       const QStringList &paths);

// The four file readers. Each opens its file (a file that does not open fails, also when nothing
// would be read from it), reads its items in the instrument's order and fails at the first item
// that cannot be read; items read before the failure keep their new values.
bool ReadSettingsXml(InstrumentSettings &settings, AppConfig &config);
bool ReadGammaXml(InstrumentSettings &settings, const AppConfig &config);
bool ReadNeutronXml(InstrumentSettings &settings, const AppConfig &config);
bool ReadGmXml(InstrumentSettings &settings, const AppConfig &config);

} // namespace kr3950
