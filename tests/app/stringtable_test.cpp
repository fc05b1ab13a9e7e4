/*
 * Checks the numbered-text lookup: known ids give their exact text, including non-ASCII units and
 * a seven-line template, and ids outside the table give an empty string.
 */
#include "app/stringtable.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using kr3950::Text;

TEST(StringTable, AnswersTheNumberedTextsAsWritten) {
    EXPECT_EQ(Text(57344), "KR3950 Built-In Software");
    EXPECT_EQ(Text(100),
              "OLE initialization failed.  Make sure that the OLE libraries are the correct version.");
    EXPECT_EQ(Text(119), QString::fromUtf8("µSv/h"));
    // The document template text is seven fields separated by line breaks.
    EXPECT_EQ(Text(128).split('\n').size(), 7);
    EXPECT_TRUE(Text(148).contains("%1"));
}

// Ids that fall between known ids, negative ids and very large ids all end the same way, with
// empty text.
TEST(StringTable, UnknownNumberGivesEmptyText) {
    EXPECT_EQ(Text(101), "");
    EXPECT_EQ(Text(-1), "");
    EXPECT_EQ(Text(999999), "");
}
