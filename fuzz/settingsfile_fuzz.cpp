// Feeds arbitrary bytes to the settings readers as one of the instrument's four settings files,
// then writes the items read back into that file. A write-back that reports success must leave a
// well-formed file; one that fails must leave the instrument's file exactly as it was.
//
// The first byte chooses the file (SETTINGS.XML, GAMMA.XML, NEUTRON.XML, GM.XML); the rest is its
// content. The instrument is the emulator on a folder in /dev/shm (or the temporary folder).

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "settings/instrumentsettings.h"
#include "settings/settingsfilereaders.h"
#include "settings/writeinstrumentsettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace kr3950;

struct Instrument {
    QTemporaryDir root{QFileInfo::exists(QStringLiteral("/dev/shm"))
                           ? QStringLiteral("/dev/shm/kr3950-fuzz-XXXXXX")
                           : QDir::tempPath() + "/kr3950-fuzz-XXXXXX"};
    QTemporaryDir program;
    KR3950Library library;
    AppConfig config;
};

Instrument *instrument = nullptr;

bool wellFormed(const QByteArray &content) {
    QXmlStreamReader reader(content);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool readFile(int fileBit, InstrumentSettings &settings, AppConfig &config) {
    switch (fileBit) {
    case AppConfig::SettingsXmlBit:
        return ReadSettingsXml(settings, config);
    case AppConfig::GammaXmlBit:
        return ReadGammaXml(settings, config);
    case AppConfig::NeutronXmlBit:
        return ReadNeutronXml(settings, config);
    default:
        return ReadGmXml(settings, config);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    instrument = new Instrument;
    std::atexit([] { delete instrument; }); // the temporary folders go with it
    qputenv("KR3950_ROOT", QFile::encodeName(instrument->root.path() + "/"));
    if (!instrument->library.BindFile(QStringLiteral(KR3950_EMULATOR_PATH)))
        std::abort();
    instrument->config.Construct(instrument->program.path() + "/kr3950", instrument->library);
    instrument->config.technologicalMode = 1; // every item of every file is read and written
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    AppConfig &config = instrument->config;
    const int fileBit = 1 << (data[0] % 4);
    const QString path = fileBit == AppConfig::SettingsXmlBit  ? config.settingsXmlPath
                         : fileBit == AppConfig::GammaXmlBit   ? config.gammaXmlPath
                         : fileBit == AppConfig::NeutronXmlBit ? config.neutronXmlPath
                                                               : config.gmXmlPath;
    const QByteArray content(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            std::abort();
    }
    InstrumentSettings settings;
    if (!readFile(fileBit, settings, config))
        return 0;
    BuildWriteMaps(settings, true);
    FileReplaceTiming timing;
    timing.copyAttempts = 1;
    timing.copyRetryWait = std::chrono::milliseconds(0);
    timing.settleWait = std::chrono::milliseconds(0);
    const bool written =
        WriteSettingsFile(path, settings.writeMap(fileBit), config, instrument->library, timing);
    QFile result(path);
    if (!result.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray after = result.readAll();
    if (written ? !wellFormed(after) : after != content)
        std::abort();
    // The emulator logs every call; keep its log from growing over a long run.
    QFile::remove(instrument->root.path() + "/.emulator.log");
    return 0;
}
