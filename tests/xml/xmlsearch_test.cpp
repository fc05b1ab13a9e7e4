/*
 * Tests the XML search helpers against a fixture file and against small texts written to a
 * temporary folder. Each test opens a CXmlFileReader, places it with FindElement or
 * FindElementByAttribute, then reads from that place with ReadChildText, ReadElementText,
 * ReadChildTextByName or ReadUnitsAttribute. A last argument of true restarts the search from the
 * beginning of the input, while false continues from where the previous call left the reader.
 * FindElement fills an upper-case, backslash-separated key of the element path, and ReadChildText
 * updates that key with the child's name.
 */
#include "xml/xmlsearch.h"
#include "xmltestfile.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace kr3950;
using kr3950::test::XmlTestFolder;

namespace {

// The fixture folder comes from a compile-time macro, so this path names a file in the source tree
// rather than one written by the test.
const QString kDetectorsFixture = QStringLiteral(KR3950_TEST_FIXTURES "/xml/detectors.xml");

TEST(FindElementTest, DetectorTypeFilterNeedsTheOnlyAttributeInAnyCase) {
    struct Case {
        const char *filter;
        bool found;
        const char *sigma;
    };
    // Each case holds an attribute filter, whether a match is expected, and the Sigma text
    // expected under the matched element; the lower-case filter checks that matching ignores case.
    const Case cases[] = {
        {"DetectorType=\"LiI\"", true, "4.0"}, // passes CsI and the LiI that has a second attribute
        {"detectortype=\"lii\"", true, "4.0"},
        {"DetectorType=\"CsI\"", true, "3.5"},
        {"DetectorType=\"GM\"", false, ""},
    };
    CXmlFileReader reader(kDetectorsFixture);
    ASSERT_TRUE(reader.ok());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        // The key starts with junk so the prefix check below shows that FindElement replaces the
        // key instead of appending to it.
        QString key = QStringLiteral("stale");
        ASSERT_EQ(FindElement(reader, key, "DetectorParameters", c.filter, {}, true), c.found);
        if (!c.found)
            continue;
        QString value;
        ASSERT_TRUE(ReadChildText(reader, "DetectorParameters", key, "Sigma", value));
        EXPECT_EQ(value, c.sigma);
        // After ReadChildText, the key holds the element segment with its attribute text, followed
        // by the child name.
        EXPECT_TRUE(key.startsWith("\\PARAMETERS\\DETECTORPARAMETERS DETECTORTYPE=")) << key.toStdString();
        EXPECT_TRUE(key.endsWith("\\SIGMA")) << key.toStdString();
    }
}

TEST(FindElementTest, EndOfCalibrationLeafRemovesOnlyItsOwnSegment) {
    XmlTestFolder folder;
    // The Calibration children are read in document order, so C is read before ENER1 on the same
    // forward pass.
    const QString path = folder.Write("c.xml", "<Parameters Modified=\"a\\b\"><Calibration><A>1</A><B>2</B>"
                                               "<C>3</C><ENER1>59.54</ENER1></Calibration></Parameters>");
    CXmlFileReader reader(path);
    QString key;
    ASSERT_TRUE(FindElement(reader, key, "Calibration", {}, {}, true));
    QString value;
    ASSERT_TRUE(ReadChildText(reader, "Calibration", key, "C", value));
    EXPECT_EQ(value, "3");
    // Reading ENER1 after C swaps the final segment, so the key ends in ENER1 rather than C
    // followed by ENER1.
    ASSERT_TRUE(ReadChildText(reader, "Calibration", key, "ENER1", value));
    EXPECT_EQ(value, "59.54");
    // The backslash inside the quoted root attribute is not a segment border.
    EXPECT_EQ(key, "\\PARAMETERS MODIFIED=\"A\\B\"\\CALIBRATION\\ENER1");
}

TEST(FindElementTest, EnclosingElementStopsTheSearchAndEndOfInputStaysUntilRewind) {
    XmlTestFolder folder;
    const QString path = folder.Write("e.xml", "<R><Outer><X>1</X></Outer><Y>2</Y></R>");
    CXmlFileReader reader(path);
    QString key;
    ASSERT_TRUE(FindElement(reader, key, "Outer", {}, {}, true));
    // With Outer as the enclosing element, the search stops at Outer's end tag, so Y, which comes
    // after it, is not found.
    EXPECT_FALSE(FindElement(reader, key, "Y", {}, "Outer", false));
    // Without an enclosing element the search would have found Y; from here it still does.
    EXPECT_TRUE(FindElement(reader, key, "Y", {}, {}, false));
    EXPECT_EQ(key, "\\R\\Y");

    // A failed search leaves the reader at the end of input, so X, which lies earlier, is only
    // found again after a restart.
    EXPECT_FALSE(FindElement(reader, key, "Missing", {}, {}, false));
    EXPECT_FALSE(FindElement(reader, key, "X", {}, {}, false)); // still at the end
    EXPECT_TRUE(FindElement(reader, key, "X", {}, {}, true));
    EXPECT_EQ(key, "\\R\\OUTER\\X");
}

TEST(FindElementTest, MalformedOrMissingFileAnswersFalse) {
    XmlTestFolder folder;
    // The file opens, so ok() holds, but the mismatched end tag makes the search fail before Z
    // could be reached.
    CXmlFileReader broken(folder.Write("b.xml", "<R><A>1</B></R>"));
    ASSERT_TRUE(broken.ok());
    QString key;
    EXPECT_FALSE(FindElement(broken, key, "Z", {}, {}, true));
    CXmlFileReader missing(folder.path("none.xml"));
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(FindElement(missing, key, "R", {}, {}, true));
    EXPECT_FALSE(FindElementByAttribute(missing, "R", {}, {}, {}, true));
    // A device or a folder is no file to read: it would never end or has no content.
    for (const char *notAFile : {"/dev/zero", "/tmp"})
        EXPECT_FALSE(CXmlFileReader(notAFile).ok()) << notAFile;
}

TEST(ReadElementTextTest, ValuesOfEmptyBlankAndEscapedElements) {
    struct Case {
        const char *element;
        const char *value;
    };
    // An empty tag gives the empty value, not the text of the next element (the reader reports the
    // end of an empty tag).
    const Case cases[] = {
        {"Empty", ""},        {"EmptyTag", ""}, {"Blank", ""}, {"Padded", "  7 "},
        {"Amp", "Test & Co"}, {"Cdata", "x"}, // the CDATA node is passed over, the following text taken
    };
    XmlTestFolder folder;
    CXmlFileReader reader(folder.Write("t.xml",
                                       "<R><Empty></Empty><EmptyTag/><Next>n</Next><Blank>  \n </Blank>"
                                       "<Padded>  7 </Padded><Amp>Test &amp; Co</Amp>"
                                       "<Cdata><![CDATA[c]]>x</Cdata></R>"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        QString key;
        // The value starts non-empty, so the empty cases prove that ReadElementText writes an
        // empty result.
        QString value = QStringLiteral("old");
        ASSERT_TRUE(FindElement(reader, key, c.element, {}, {}, true));
        ASSERT_TRUE(ReadElementText(reader, c.element, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(FindElementByAttributeTest, AttributeFilterIsContainmentInAnyCase) {
    XmlTestFolder folder;
    CXmlFileReader reader(
        folder.Write("n.xml", "<ns:N42 xmlns:ns=\"x\"><ns:Calibration Type=\"FWHM\"><V>1</V>"
                              "</ns:Calibration><ns:Calibration CalibrationType=\"EnergyPolynomial\">"
                              "<V>2</V></ns:Calibration><Other><V>3</V></Other></ns:N42>"));
    QString value;
    // The element name matches despite differing case, including the prefix. The attribute filter
    // matches CalibrationType="EnergyPolynomial" by containment and skips Type="FWHM".
    ASSERT_TRUE(FindElementByAttribute(reader, "NS:calibration", {}, "type", "energy", true));
    EXPECT_TRUE(AttributeMatches(reader, "Type", "Energy"));
    EXPECT_FALSE(AttributeMatches(reader, "Type", "FWHM"));
    ASSERT_TRUE(ReadChildTextByName(reader, "ns:Calibration", "V", value));
    EXPECT_EQ(value, "2");

    // With no filters, the restarted search takes the first ns:Calibration, whose V is 1.
    ASSERT_TRUE(FindElementByAttribute(reader, "ns:Calibration", {}, {}, {}, true));
    EXPECT_TRUE(ReadChildTextByName(reader, "ns:Calibration", "V", value));
    EXPECT_EQ(value, "1");
    EXPECT_FALSE(ReadChildTextByName(reader, "ns:Calibration", "Missing", value));
}

TEST(ReadUnitsAttributeTest, UnitsAttributeInUpperCaseOrEmpty) {
    struct Case {
        const char *element;
        const char *units;
    };
    // CountUnits yields CPS, while the lower-case units attribute on Lower yields nothing, like
    // Plain, which has no attribute.
    const Case cases[] = {{"Dose", "USV/H"}, {"Rate", "CPS"}, {"Plain", ""}, {"Lower", ""}};
    XmlTestFolder folder;
    CXmlFileReader reader(folder.Write("u.xml",
                                       "<R><Dose Kind=\"a\" Units=\"uSv/h\"/><Rate CountUnits=\"cps\"/>"
                                       "<Plain/><Lower units=\"kev\"/></R>"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        ASSERT_TRUE(FindElementByAttribute(reader, c.element, {}, {}, {}, true));
        // Elements without a usable units attribute still return true and overwrite this value
        // with an empty string.
        QString units = QStringLiteral("old");
        EXPECT_TRUE(ReadUnitsAttribute(reader, units));
        EXPECT_EQ(units, c.units);
    }
}

} // namespace
