#pragma once

// Reading back a PDF a test wrote, with poppler's pdfinfo and pdftotext.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kr3950::test {

// Standard output of a tool that ended well within half a minute; empty text otherwise.
inline QString RunTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages, -1 when pdfinfo cannot read the file.
inline int PdfPageCount(const QString &pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption)
            .match(RunTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Text in compatibility form: the PDF's text comes with the font's ligatures ("ﬀ").
inline QString PdfComparable(const QString &text) {
    return text.normalized(QString::NormalizationForm_KC);
}

// The text of one page (from 1), laid out as on the paper, in compatibility form.
inline QString PdfPageText(const QString &pdf, int page) {
    return PdfComparable(RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
}

} // namespace kr3950::test
