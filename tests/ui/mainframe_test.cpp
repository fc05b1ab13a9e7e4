#include "history/kr2840mainframe.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QApplication>

TEST(MainFrame, OpensWithTheApplicationTitle) {
    kr3950::CKR2840MainFrame frame;
    frame.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), "KR3950 Built-In Software");
}
