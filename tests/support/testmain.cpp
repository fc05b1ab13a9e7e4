#include <gtest/gtest.h>

#include <QCoreApplication>

// A core application object for the tests that need one (translations, standard paths); created
// only when no GUI test brought its own.
int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
