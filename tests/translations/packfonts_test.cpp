// Every translated text can be drawn: laid out in the application font, with the fallback fonts
// fontconfig offers, no character is left without a glyph (glyph index 0, the empty box).

#include "packsource.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>

namespace kr3950::test {
namespace {

// How many glyphs of `text`, laid out in the application font, are the missing glyph (index 0).
int MissingGlyphCount(const QString &text) {
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}

// The characters of `text` the application font and its fallbacks have no glyph for; line breaks
// and tabs are layout, not glyphs.
QString MissingGlyphs(const QString &text) {
    QString drawn = text;
    for (QChar &c : drawn) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    if (MissingGlyphCount(drawn) == 0)
        return {};
    QString missing;
    for (const QChar c : drawn) {
        if (MissingGlyphCount(QString(c)) > 0)
            missing += c;
    }
    return missing.isEmpty() ? QStringLiteral("(in context)") : missing;
}

TEST(PackFonts, EveryTranslationHasAGlyphForEachCharacter) {
    for (const char *pack : {"res_ja.ts", "res_russ.ts", "res_de.ts", "res_fr.ts"}) {
        const std::vector<PackMessage> messages = ReadPackSource(QLatin1String(pack));
        ASSERT_FALSE(messages.empty()) << pack;
        for (const PackMessage &message : messages) {
            for (const QString &translation : message.translations) {
                const QString missing = MissingGlyphs(translation);
                EXPECT_TRUE(missing.isEmpty())
                    << pack << " " << message.context.toStdString() << " " << message.comment.toStdString()
                    << ": no glyph for \"" << missing.toStdString() << "\" in " << translation.toStdString();
            }
        }
    }
}

// The check finds a missing glyph: a character no font has (a private-use code point).
TEST(PackFonts, ACharacterWithoutAnyFontIsFound) {
    EXPECT_EQ(MissingGlyphs(QString::fromUtf8("日本語 \xEE\x80\x80")).toStdString(), "\xEE\x80\x80");
}

} // namespace
} // namespace kr3950::test
