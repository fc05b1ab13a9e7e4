/*
 * Checks IsCompletePdfFile against a small hand-built PDF and damaged copies of it. Each case is
 * written to its own file in a temporary folder and the verdict is compared with the expected one.
 * The whole file and an ending with a cross-reference stream count as complete. Cut, holed or
 * headerless files, a bad or absent startxref offset, and a path that does not exist do not.
 */
#include "app/completepdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using kr3950::IsCompletePdfFile;

namespace {

// A small PDF as Qt writes one: objects, the cross-reference table at byte 55, the trailer.
const QByteArray kBody = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
const QByteArray kTable = "xref\n0 2\n0000000000 65535 f \n0000000015 00000 n \n";
const QByteArray kTrailer = "trailer\n<< /Size 2 /Root 1 0 R >>\n";

// The startxref offset is computed from kBody's size rather than written out, because kTable
// follows kBody directly and so begins exactly there.
QByteArray classicPdf() {
    return kBody + kTable + kTrailer + "startxref\n" + QByteArray::number(kBody.size()) + "\n%%EOF\n";
}

} // namespace

TEST(CompletePdf, OnlyAWholeFileWithItsCrossReferenceWhereTheTrailerSaysCounts) {
    const QByteArray whole = classicPdf();
    // A cross-reference stream, as other writers end a file: "startxref" points at an object.
    const QByteArray streamed = kBody + "2 0 obj\n<< /Type /XRef >>\nstream\nendstream\nendobj\nstartxref\n" +
                                QByteArray::number(kBody.size()) + "\n%%EOF";
    QByteArray holed = whole;
    // Removing 16 bytes from byte 20 cuts into the catalog object and shifts everything after it
    // 16 bytes earlier, while the startxref number keeps its old value, so it no longer lands on
    // "xref".
    holed.remove(20, 16); // a block lost in the middle, the tail written after it
    struct Case {
        const char *name;
        QByteArray bytes;
        bool complete;
    };
    // "cut in the table" keeps the body and only the first 10 bytes of kTable, so "startxref" and
    // "%%EOF" are both gone.
    const Case cases[] = {
        {"whole", whole, true},
        {"cross-reference stream, no line end", streamed, true},
        {"cut before the end", whole.left(whole.size() - 3), false},
        {"cut in the table", whole.left(kBody.size() + 10), false},
        {"empty", QByteArray(), false},
        {"a block lost", holed, false},
        {"no PDF header", QByteArray("%XYZ") + whole.mid(4), false},
        {"offset past the end", kBody + kTable + kTrailer + "startxref\n99999\n%%EOF\n", false},
        {"offset no number", kBody + kTable + kTrailer + "startxref\nx55\n%%EOF\n", false},
        {"no startxref", kBody + kTable + kTrailer + "%%EOF\n", false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case &c : cases) {
        const QString path = folder.path() + "/" + c.name + ".pdf";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(IsCompletePdfFile(path), c.complete) << c.name;
    }
    // A path with no file behind it gives false rather than an error.
    EXPECT_FALSE(IsCompletePdfFile(folder.path() + "/missing.pdf"));
}
