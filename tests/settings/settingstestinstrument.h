#pragma once

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kr3950::test {

// A temporary instrument holding the demo instrument's four settings files, the emulator bound
// to it, a configuration record for it, and a private temporary folder (TMPDIR) so that a test
// can see every temporary file the code leaves behind.
class SettingsTest : public testing::Test {
public:
    using Edit = std::function<void(QByteArray &)>;

    SettingsTest() : previousTmp_(qgetenv("TMPDIR")) {}

    // Puts the demo files back and builds a new configuration record; tests with a table of cases
    // call it again for every case.
    void SetUp() override {
        qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
        ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
        for (const char *name : {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"})
            instrument.WriteFile(name, DemoFile(name));
        config = std::make_unique<AppConfig>(program.programPath(), library);
        instrument.ClearLog();
    }
    void TearDown() override { qputenv("TMPDIR", previousTmp_); }

    static QByteArray DemoFile(const QString &name) {
        QFile file(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Rewrites one settings file of the instrument.
    void EditFile(const QString &name, const Edit &edit) const {
        QByteArray content = instrument.ReadFile(name);
        edit(content);
        instrument.WriteFile(name, content);
    }
    void RemoveFile(const QString &name) const { QFile::remove(instrument.path(name)); }
    // Names of the files left in the private temporary folder.
    QStringList TempFiles() const { return QDir(tempFolder.path()).entryList(QDir::Files | QDir::Hidden); }
    // Files in the instrument's root besides the ones the test put there.
    QStringList RootFiles() const { return QDir(instrument.root()).entryList(QDir::Files | QDir::Hidden); }

    TempInstrument instrument;
    TempProgramFolder program;
    QTemporaryDir tempFolder;
    KR3950Library library;
    std::unique_ptr<AppConfig> config;

private:
    QByteArray previousTmp_;
};

} // namespace kr3950::test
