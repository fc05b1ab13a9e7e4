#include "app/languagepack.h"

#include "app/interfacelanguage.h"
#include "app/programdata.h"
#include "app/stringtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace kr3950 {

namespace {

// The translators installed on the application object, the program's pack and Qt's own texts;
// replaced by every LoadLanguagePack call.
struct InstalledPacks {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

InstalledPacks &installedPacks() {
    static InstalledPacks packs;
    return packs;
}

void removeInstalledPack(std::unique_ptr<QTranslator> &pack) {
    if (pack && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(pack.get());
    pack.reset();
}

// Qt asks the translators installed last first; the program's pack goes in after Qt's, so that
// a text of the program's own never takes Qt's wording.
bool install(std::unique_ptr<QTranslator> pack, std::unique_ptr<QTranslator> &slot) {
    if (!pack || !QCoreApplication::installTranslator(pack.get()))
        return false;
    slot = std::move(pack);
    return true;
}

// QTranslator::load falls back to shortened names ("res_de.qm" missing → "res.qm", "res"), which
// would put some other file in place of a missing pack; loading only a file known to exist under
// its exact name keeps the fallback from ever being reached.
std::unique_ptr<QTranslator> readPack(const QString &folder, const QString &packName) {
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

// The program's pack and Qt's translations of each interface language but English.
struct PackNames {
    const char *program;
    const char *qt;
};

std::optional<PackNames> packNamesOf(int language) {
    switch (InterfaceLanguage::Normalized(language)) {
    case InterfaceLanguage::Russian:
        return PackNames{"res_russ.qm", "qtbase_ru.qm"};
    case InterfaceLanguage::German:
        return PackNames{"res_de.qm", "qtbase_de.qm"};
    case InterfaceLanguage::French:
        return PackNames{"res_fr.qm", "qtbase_fr.qm"};
    case InterfaceLanguage::Japanese:
        return PackNames{"res_ja.qm", "qtbase_ja.qm"};
    default:
        return std::nullopt;
    }
}

bool installPacks(int language, const QString &programFolder, const QString &qtTranslationsFolder) {
    InstalledPacks &installed = installedPacks();
    removeInstalledPack(installed.program);
    removeInstalledPack(installed.qt);
    const std::optional<PackNames> names = packNamesOf(language);
    if (!names || QCoreApplication::instance() == nullptr)
        return false;
    const QString packName = QString::fromLatin1(names->program);
    const QString packFolder = QFileInfo(ProgramDataFile(programFolder, packName)).absolutePath();
    std::unique_ptr<QTranslator> pack = readPack(packFolder, packName);
    if (!pack)
        return false;
    // Without the program's pack the whole window stays English, Qt's buttons included.
    install(readPack(qtTranslationsFolder, QString::fromLatin1(names->qt)), installed.qt);
    return install(std::move(pack), installed.program);
}

} // namespace

QString LanguagePackName(int language) {
    const std::optional<PackNames> names = packNamesOf(language);
    return names ? QString::fromLatin1(names->program) : QString();
}

QString QtTranslationsName(int language) {
    const std::optional<PackNames> names = packNamesOf(language);
    return names ? QString::fromLatin1(names->qt) : QString();
}

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LoadLanguagePack(int language, const QString &programFolder, const QString &qtTranslationsFolder) {
    InterfaceLanguage::Select(language);
    const bool packInUse = installPacks(language, programFolder, qtTranslationsFolder);
    RefreshTextCache();
    return packInUse;
}

} // namespace kr3950
