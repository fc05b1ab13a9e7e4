/*
 * Tests FormatFileVersion, which puts a prefix before the four version numbers found after a
 * KR3950-FILE-VERSION: text in a program file. An empty path, a missing path or the running
 * program's path all yield the running program's own version. A file without a complete numeric
 * version yields an empty string. The running program's file is searched for its version marker.
 */
#include "maintenance/fileversion.h"

#include "app/programpath.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// The expected text for the running program, built from the same version macros as the marker the
// program carries.
const QString kOwnVersion = QStringLiteral("Software version: %1.%2.%3.%4")
                                .arg(KR3950_VERSION_MAJOR)
                                .arg(KR3950_VERSION_MINOR)
                                .arg(KR3950_VERSION_PATCH)
                                .arg(KR3950_VERSION_TWEAK);

TEST(FormatFileVersion, EmptyOrMissingPathStandsForTheRunningProgram) {
    for (const QString &path : {QString(), QStringLiteral("/no/such/program"), RunningProgramPath()})
        EXPECT_EQ(FormatFileVersion(path, "Software version:"), kOwnVersion) << path.toStdString();
}

TEST(FormatFileVersion, ReadsTheVersionEmbeddedInAnotherProgramFile) {
    QTemporaryDir folder;
    struct Case {
        QByteArray content;
        QString expected;
    };
    const Case cases[] = {
        {QByteArray("\x7f"
                    "ELF...\0KR3950-FILE-VERSION:2.10.0.7\0tail",
                    37),
         "v 2.10.0.7"},
        {"no version in here", ""},
        {"KR3950-FILE-VERSION:2.x", ""},
        // The bare marker (as the reading code holds it) before the real version.
        {QByteArray("KR3950-FILE-VERSION:\0code\0KR3950-FILE-VERSION:1.2.3.4", 54), "v 1.2.3.4"},
    };
    for (const Case &c : cases) {
        const QString path = folder.filePath("program");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        // The same file is reused for every case, and Truncate removes any bytes a longer earlier
        // case left behind.
        EXPECT_EQ(FormatFileVersion(path, "v"), c.expected);
    }
}

// The program's own file carries the text the updater reads.
TEST(FormatFileVersion, TheRunningProgramEmbedsItsVersion) {
    QFile self(RunningProgramPath());
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const QString marker = QStringLiteral("KR3950-FILE-VERSION:%1.%2.%3.%4")
                               .arg(KR3950_VERSION_MAJOR)
                               .arg(KR3950_VERSION_MINOR)
                               .arg(KR3950_VERSION_PATCH)
                               .arg(KR3950_VERSION_TWEAK);
    // The marker is searched for in the raw bytes of the executable as Latin-1 text.
    EXPECT_TRUE(self.readAll().contains(marker.toLatin1()));
}

} // namespace
