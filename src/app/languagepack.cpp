#include "app/languagepack.h"

#include "app/interfacelanguage.h"
#include "app/programdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <memory>

namespace kr3950 {

namespace {

// The pack installed on the application object; replaced by every LoadLanguagePack call.
std::unique_ptr<QTranslator> &InstalledPack() {
    static std::unique_ptr<QTranslator> pack;
    return pack;
}

void RemoveInstalledPack() {
    std::unique_ptr<QTranslator> &pack = InstalledPack();
    if (pack && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(pack.get());
    pack.reset();
}

// QTranslator::load falls back to shortened names ("res_de.qm" missing → "res.qm", "res"), which
// would put some other file in place of a missing pack; loading only a file known to exist under
// its exact name keeps the fallback from ever being reached.
std::unique_ptr<QTranslator> ReadPack(const QString &folder, const QString &packName) {
    const QString path = QDir(folder).filePath(packName);
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QFileInfo pack(packName);
    const QString suffix = QLatin1Char('.') + pack.suffix();
    if (!translator->load(pack.completeBaseName(), folder, QString(), suffix) || translator->isEmpty())
        return nullptr;
    return translator;
}

} // namespace

QString LanguagePackName(int language) {
    switch (InterfaceLanguage::Normalized(language)) {
    case InterfaceLanguage::Russian:
        return QStringLiteral("res_russ.qm");
    case InterfaceLanguage::German:
        return QStringLiteral("res_de.qm");
    case InterfaceLanguage::French:
        return QStringLiteral("res_fr.qm");
    case InterfaceLanguage::Japanese:
        return QStringLiteral("res_ja.qm");
    default:
        return {};
    }
}

bool LoadLanguagePack(int language, const QString &programFolder) {
    InterfaceLanguage::Select(language);
    RemoveInstalledPack();
    const QString packName = LanguagePackName(language);
    if (packName.isEmpty() || QCoreApplication::instance() == nullptr)
        return false;
    const QString packFolder = QFileInfo(ProgramDataFile(programFolder, packName)).absolutePath();
    std::unique_ptr<QTranslator> pack = ReadPack(packFolder, packName);
    if (!pack || !QCoreApplication::installTranslator(pack.get()))
        return false;
    InstalledPack() = std::move(pack);
    return true;
}

} // namespace kr3950
