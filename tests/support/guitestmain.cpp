#include "app/poolthreads.h"

#include <gtest/gtest.h>

#include <QApplication>

// GUI tests run on Qt's offscreen platform (set by ctest) with one application object.
int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    kr3950::FinishPoolThreads();
    return result;
}
