#include "settings/settingsfilereaders.h"

#include "xml/xmlsearch.h"

namespace kr3950 {

bool ReadSettingsItem(CXmlFileReader &reader, InstrumentSettings &settings, int fileBit, QStringView path) {
    SettingsItem &item = settings.item(fileBit, path);
    item.pathKey.clear();
    const QStringList elements = path.toString().split(QLatin1Char('/'));
    if (elements.size() < 2)
        return false;
    const QString &top = elements.first();
    const QString filter =
        top == QLatin1String("DetectorParameters") ? DetectorTypeAttribute(fileBit) : QString();
    QString pathKey;
    if (!FindElement(reader, pathKey, top, filter, QString(), true))
        return false;
    // Intermediate elements are searched on through the rest of the file, not only inside their
    // parent: instruments write some groups after the end of the group that names them.
    for (qsizetype i = 1; i + 1 < elements.size(); ++i) {
        if (!FindElement(reader, pathKey, elements[i], QString(), QString(), false))
            return false;
    }
    QString value;
    if (!ReadChildText(reader, elements[elements.size() - 2], pathKey, elements.last(), value))
        return false;
    item.pathKey = pathKey;
    item.value = value;
    return true;
}

bool ReadSettingsItems(CXmlFileReader &reader, InstrumentSettings &settings, int fileBit,
                       const QStringList &paths) {
    for (const QString &path : paths) {
        if (!ReadSettingsItem(reader, settings, fileBit, path))
            return false;
    }
    return true;
}

} // namespace kr3950
