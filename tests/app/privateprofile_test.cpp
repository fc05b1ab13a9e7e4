/*
 * Tests PrivateProfile, an ini reader and writer. Load parses a file into memory; ReadInt and
 * ReadString look up a section and key regardless of case, with a default for anything absent;
 * WriteString changes or adds entries; ToText and Save turn it back into text. The tests pin the
 * lookup rules: first matching section and key, a split at the first '=', trimmed keys and values,
 * and a 259-character cap. They also cover integer parsing with clamping, rewriting that keeps
 * unrelated lines, and a failed Save that leaves the earlier file untouched.
 */
#include "app/privateprofile.h"

#include "support/filesizelimit.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using kr3950::PrivateProfile;

namespace {

// Every call writes the same test.ini, replacing the previous case's file. The QFile closes when
// it leaves scope, before the caller loads the path.
QString writeFile(const QTemporaryDir &dir, const QByteArray &text) {
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// A file that cannot be opened reads as an empty array.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PrivateProfile, LooksUpLikeTheProfileFunctions) {
    QTemporaryDir dir;
    // The file uses CRLF line ends, and its keys and values carry surrounding spaces, to show both
    // are stripped on lookup.
    const QString path = writeFile(dir, "; comment\r\n"
                                        "[General]\r\n"
                                        "  Show GPS Info =  1  \r\n"
                                        "language=2\r\n"
                                        "language=3\r\n"
                                        "[zenet]\r\n"
                                        "ZENET Address=host:80/path=x\r\n"
                                        "[general]\r\n"
                                        "pwd=second-section\r\n");
    const PrivateProfile profile = PrivateProfile::Load(path);

    EXPECT_EQ(profile.ReadInt("general", "show gps info", 0), 1);
    EXPECT_EQ(profile.ReadInt("GENERAL", "language", 0), 2) << "the first key wins";
    EXPECT_EQ(profile.ReadString("ZENET", "ZENET Address", {}), "host:80/path=x")
        << "only the first '=' splits";
    EXPECT_EQ(profile.ReadString("general", "pwd", "default"), "default") << "only the first section counts";
    EXPECT_EQ(profile.ReadString("GPS", "Port", "none"), "none");
}

TEST(PrivateProfile, ReadsIntegersLikeTheProfileReader) {
    struct Case {
        const char *value;
        int expected;
    };
    // Leading spaces and a sign are accepted, and digits are read until the first non-digit, so
    // "0x10" stops at the x and gives 0. Values beyond int clamp to INT_MAX or INT_MIN.
    const Case cases[] = {
        {"42", 42},
        {"  7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-5", -5},
        {"+9", 9},
        {"0x10", 0},
        {"3.9", 3},
        {"99999999999999999999", 2147483647},
        {"-99999999999999999999", -2147483647 - 1},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = writeFile(dir, QByteArray("[s]\nk=") + c.value + "\n");
        EXPECT_EQ(PrivateProfile::Load(path).ReadInt("s", "k", 77), c.expected)
            << "value '" << c.value << "'";
    }
    // A missing file gives the caller's default, just as a missing key does.
    EXPECT_EQ(PrivateProfile::Load(dir.filePath("missing.ini")).ReadInt("s", "k", 77), 77);
}

TEST(PrivateProfile, CutsTextsTo259Characters) {
    QTemporaryDir dir;
    const QByteArray longValue(300, 'x');
    const QString path = writeFile(dir, "[s]\nk=" + longValue + "\n");
    // 300 characters are stored, but 259 come back.
    EXPECT_EQ(PrivateProfile::Load(path).ReadString("s", "k", {}).size(), 259);
}

TEST(PrivateProfile, RewritingKeepsEveryOtherLine) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "; kept comment\n"
                                        "[general]\n"
                                        "language=1\n"
                                        "custom=keep me\n"
                                        "\n"
                                        "[other]\n"
                                        "x=y\n");
    PrivateProfile profile = PrivateProfile::Load(path);
    // "language" is replaced in place under the new spelling "Language". A new key in an existing
    // section goes after that section's last entry and before its blank line. A new section is
    // appended at the end of the file.
    profile.WriteString("GENERAL", "Language", "3");
    profile.WriteString("general", "Show GPS Info", "1");
    profile.WriteString("GPS", "Port", "/dev/ttyUSB0");
    ASSERT_TRUE(profile.Save(path));

    EXPECT_EQ(readFile(path), "; kept comment\n"
                              "[general]\n"
                              "Language=3\n"
                              "custom=keep me\n"
                              "Show GPS Info=1\n"
                              "\n"
                              "[other]\n"
                              "x=y\n"
                              "[GPS]\n"
                              "Port=/dev/ttyUSB0\n");
}

// On a full disk (a write past the file size limit fails) Save reports the failure and the ini file
// keeps its password digest and settings byte for byte, with its owner-only mode; no temporary file
// stays beside it. A small file fails at its only write, a large one midway.
TEST(PrivateProfile, AFailedSaveKeepsTheEarlierFile) {
    // The earlier file holds a password digest, so a lost or partial write would show as a changed
    // byte.
    const QByteArray earlier = "[general]\npwd=c4ca4238a0b923820dcc509a6f75849b\nlanguage=1\n";
    struct Case {
        const char *name;
        int keys;
        long long limit;
    };
    // The small case is about 150 bytes against a 16-byte limit. The large one adds 2000 lines of
    // about 107 bytes each (roughly 214 KB) against a 64 KiB limit.
    const Case cases[] = {{"small", 1, 16}, {"large", 2000, 64 * 1024}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = writeFile(dir, earlier);
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        PrivateProfile profile = PrivateProfile::Load(path);
        profile.WriteString("general", "pwd", "0123456789abcdef0123456789abcdef");
        for (int key = 0; key < c.keys; ++key)
            profile.WriteString("ZENET", QString("key%1").arg(key), QString(100, 'v'));
        // With the text at least twice the limit, the write cannot fit before the limit stops it.
        ASSERT_GT(profile.ToText().size(), 2 * c.limit);

        // Success maps to 1 and failure to 0, so an exit code of 0 means Save returned false.
        const int exitCode =
            kr3950::test::ExitCodeUnderFileSizeLimit(c.limit, [&] { return profile.Save(path) ? 1 : 0; });
        EXPECT_EQ(exitCode, 0) << "the failure is reported";
        EXPECT_EQ(readFile(path), earlier);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600U);
        // Only the ini file is left, so no temporary file from the failed save remains.
        EXPECT_EQ(kr3950::test::FolderEntries(dir.path()), QStringList{"test.ini"});
    }
}
