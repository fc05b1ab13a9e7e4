#include "app/md5capi.h"

#include "support/languagescope.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using kr3950::Cmd5Capi;

// Digests as ini files of other installations carry them: the text in the interface language's
// code page, every byte of it.
TEST(Cmd5Capi, HashesTheTextInTheLanguagesCodePage) {
    struct Case {
        QString text;
        int language;
        const char *digest;
    };
    const Case cases[] = {
        {"", 0, "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", 0, "900150983cd24fb0d6963f7d28e17f72"},
        {"1", 4, "c4ca4238a0b923820dcc509a6f75849b"},
        {QString::fromUtf8("пароль"), 1, "749789e4982b0c563f6729aac100a614"}, // windows-1251
        {QString::fromUtf8("Größe"), 2, "e682e5d097523765cde5e59df6139363"},  // windows-1252
        {QString::fromUtf8("パス"), 4, "8d56090ffb99b5c939b35b9d7442bf24"},   // 4 bytes in windows-31j
        {QString::fromUtf8("中文"), 0, "a7bac2239fcdcb3a067903d8077c4a07"},   // not in 1252: UTF-8
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Cmd5Capi md5;
        EXPECT_EQ(md5.HashText(c.text, c.language), QLatin1String(c.digest));
        EXPECT_EQ(md5.digest, QLatin1String(c.digest));
        kr3950::test::LanguageScope scope(c.language);
        EXPECT_EQ(Cmd5Capi().HashText(c.text), QLatin1String(c.digest));
    }
    // Characters the code page lacks never collapse into one replacement character.
    EXPECT_NE(Cmd5Capi().HashText(QString::fromUtf8("中"), 0),
              Cmd5Capi().HashText(QString::fromUtf8("文"), 0));
}
