#include "app/privateprofile.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using kr3950::PrivateProfile;

namespace {

QString writeFile(const QTemporaryDir &dir, const QByteArray &text) {
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PrivateProfile, LooksUpLikeTheProfileFunctions) {
    QTemporaryDir dir;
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
    EXPECT_EQ(PrivateProfile::Load(dir.filePath("missing.ini")).ReadInt("s", "k", 77), 77);
}

TEST(PrivateProfile, CutsTextsTo259Characters) {
    QTemporaryDir dir;
    const QByteArray longValue(300, 'x');
    const QString path = writeFile(dir, "[s]\nk=" + longValue + "\n");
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
