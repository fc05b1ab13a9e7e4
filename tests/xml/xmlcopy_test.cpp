/*
 * Tests that copy an XML file node by node, leaving every byte unchanged except the stamp element,
 * which is rewritten with a fixed time. copyFile drives the copy: NextCopyStep classifies the
 * current node and gives its path key, then the node is written with CopyCurrentNode or, for the
 * stamp, WriteModifiedStamp. The end-of-file node is copied last and the writer is flushed. The
 * tests check output bytes, recorded text keys, malformed input and stamp formatting.
 */
#include "xml/xmlcopy.h"
#include "xml/xmlsearch.h"
#include "xmltestfile.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

using namespace kr3950;
using kr3950::test::XmlTestFolder;

namespace {

// Fixed stamp time, so the expected outputs can spell it as "05.03.2010 07:04:09".
const QDateTime kStampTime(QDate(2010, 3, 5), QTime(7, 4, 9));

struct CopyResult {
    bool finished = false;
    QStringList textKeys; // path key at every text node
};

// Copies `source` to `target` unchanged but for the stamp.
CopyResult copyFile(const QString &source, const QString &target) {
    CXmlFileReader reader(source);
    CXmlFileWriter writer(target);
    CopyResult result;
    QString key;
    // The loop ends only by returning: a Failed step or any failed write returns with finished
    // still false.
    for (;;) {
        switch (NextCopyStep(reader, key)) {
        case CopyStep::StampElement:
            if (!WriteModifiedStamp(reader, writer, kStampTime))
                return result;
            break;
        case CopyStep::Text:
            result.textKeys << key;
            // Text nodes are recorded and then copied like any other node.
            [[fallthrough]];
        case CopyStep::Other:
        case CopyStep::EndElement:
            if (!CopyCurrentNode(reader, writer))
                return result;
            break;
        case CopyStep::EndOfFile:
            // Flush is skipped if the last copy fails, and both must succeed for finished.
            result.finished = CopyCurrentNode(reader, writer) && writer.Flush();
            return result;
        case CopyStep::Failed:
            return result;
        }
    }
}

TEST(XmlCopyTest, CopyKeepsEveryByteButTheStamp) {
    // CR LF line ends, comments and blank lines outside the root, prefixes, both forms of an empty
    // element, escaped markup characters, a processing instruction.
    const QByteArray original = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<!-- settings \xC2\xB5Sv/h -->\r\n\r\n"
                                "<Parameters Modified=\"02.01.2010 08:12:02\">\r\n"
                                "  <ns:Info xmlns:ns=\"urn:x\" ns:Kind=\"a&amp;b\">\r\n"
                                "    <Owner>Test &amp; Co &lt;1&gt;</Owner>\r\n"
                                "    <Empty/><Pair></Pair>\r\n"
                                "    <?check this?>\r\n"
                                "  </ns:Info>\r\n"
                                "</Parameters>\r\n<!-- end -->\r\n";
    // Both stamp strings have the same length, so every other byte is expected at its original
    // offset.
    const QByteArray expected = QByteArray(original).replace("02.01.2010 08:12:02", "05.03.2010 07:04:09");
    XmlTestFolder folder;
    const CopyResult result = copyFile(folder.Write("in.xml", original), folder.path("out.xml"));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(folder.Read("out.xml"), expected);
    // Only Owner's text gives a key, so the whitespace between elements is not reported as Text.
    // Keys are upper-cased, hold each element's attributes, and have entities decoded (a&amp;b
    // becomes A&B).
    EXPECT_EQ(result.textKeys, QStringList{"\\PARAMETERS MODIFIED=\"02.01.2010 08:12:02\"\\NS:INFO "
                                           "XMLNS:NS=\"URN:X\" NS:KIND=\"A&B\"\\OWNER"});
}

TEST(XmlCopyTest, StampElementKeepsOnlyModified) {
    struct Case {
        const char *source;
        const char *expected;
    };
    // The first case shows the stamp element rewritten with canonical Parameters/Modified names in
    // both tags and other attributes such as Version dropped.
    const Case cases[] = {
        {"<parameters Version=\"2\" modified=\"x\"><A>1</A></parameters>",
         "<Parameters Modified=\"05.03.2010 07:04:09\"><A>1</A></Parameters>"},
        // Without the Modified attribute the element is not the stamp and is copied as it is.
        {"<Parameters Version=\"2\"><A>1</A></Parameters>",
         "<Parameters Version=\"2\"><A>1</A></Parameters>"},
    };
    XmlTestFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ASSERT_TRUE(copyFile(folder.Write("in.xml", c.source), folder.path("out.xml")).finished);
        EXPECT_EQ(folder.Read("out.xml"), QByteArray(c.expected));
    }
}

TEST(XmlCopyTest, MalformedInputFailsTheCopy) {
    XmlTestFolder folder;
    // One input has a mismatched end tag, the other never closes the root.
    EXPECT_FALSE(copyFile(folder.Write("in.xml", "<R><A>1</R>"), folder.path("out.xml")).finished);
    EXPECT_FALSE(copyFile(folder.Write("in.xml", "<R><A>1</A>"), folder.path("out.xml")).finished);
}

TEST(XmlCopyTest, StampTimeHasTwoDigitFields) {
    // Fields run day.month.year, and single-digit values are zero-padded.
    EXPECT_EQ(FormatModifiedStamp(QDateTime(QDate(2009, 1, 2), QTime(3, 4, 5))), "02.01.2009 03:04:05");
}

} // namespace
