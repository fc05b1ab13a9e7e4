#include "app/md5capi.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

using kr3950::Cmd5Capi;

TEST(Cmd5Capi, HashesEveryByteOfTheText) {
    struct Case {
        QString text;
        const char *digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"1", "c4ca4238a0b923820dcc509a6f75849b"},
        // Six Cyrillic letters are twelve UTF-8 bytes; all of them count.
        {QString::fromUtf8("пароль"), "e242f36f4f95f12966da8fa2efd59992"},
    };
    for (const Case &c : cases) {
        Cmd5Capi md5;
        EXPECT_EQ(md5.HashText(c.text), QLatin1String(c.digest)) << c.text.toStdString();
        EXPECT_EQ(md5.digest, QLatin1String(c.digest));
    }
    EXPECT_NE(Cmd5Capi().HashText(QString::fromUtf8("пароль")),
              Cmd5Capi().HashText(QString::fromUtf8("парольX")));
}
