/*
 * Checks how ReportingLibraries loads the ZENET and GPS libraries from a folder and resolves their
 * entry points. Most tests build a temporary folder of symbolic links to libraries found beside
 * the test program, so that one library can be left out or swapped for the partialgps variant.
 * ZENET is required and GPS optional: binding fails only without ZENET, and then neither library
 * stays loaded. Unbinding closes an initialised ZENET service, clears the entry points and may be
 * repeated.
 */
#include "app/appconfig.h"
#include "app/programpath.h"
#include "reporting/reportinglibraries.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

QString besideTests(const QString &name) {
    // Looks in the folder of the running test program, where the linked libraries are expected.
    return QFileInfo(RunningProgramPath()).absolutePath() + QLatin1Char('/') + name;
}

// A library folder holding links to the given libraries under their program names.
class LibraryFolder {
public:
    void Link(const QString &target, const char *name) const {
        // An ASSERT in a void helper only returns from the helper; the test is still marked
        // failed.
        ASSERT_TRUE(QFile::link(target, folder_.path() + QLatin1Char('/') + QLatin1String(name)));
    }
    QString path() const { return folder_.path(); }

private:
    // The folder and its links are removed when the object is destroyed.
    QTemporaryDir folder_;
};

} // namespace

TEST(ReportingLibrariesTest, AMissingReportingLibraryFailsTheBinding) {
    LibraryFolder empty;
    // Only the GPS library is present, and an external GPS is wanted.
    empty.Link(besideTests(GPS_LIBRARY_NAME), GPS_LIBRARY_NAME);
    AppConfig config;
    config.gpsExternal = 1;
    ReportingLibraries libraries(empty.path());
    // The GPS library that did load must not stay loaded once the required ZENET library is
    // missing.
    EXPECT_FALSE(libraries.BindReportingLibraries(config));
    EXPECT_FALSE(libraries.zenetLoaded());
    EXPECT_FALSE(libraries.gpsLoaded());
    EXPECT_EQ(libraries.SendZENETMeasurement, nullptr);
}

TEST(ReportingLibrariesTest, WithoutExternalGpsTheGpsLibraryIsNeverLoaded) {
    AppConfig config;
    config.gpsExternal = 0;
    ReportingLibraries libraries;
    ASSERT_TRUE(libraries.BindReportingLibraries(config));
    EXPECT_TRUE(libraries.zenetLoaded());
    EXPECT_FALSE(libraries.gpsLoaded());
    // With gpsExternal 0, GetGPSLongLatt stays null whether or not a GPS library is available.
    EXPECT_EQ(libraries.GetGPSLongLatt, nullptr);
    // All six ZENET entry points must be resolved.
    for (const void *entry : {reinterpret_cast<const void *>(libraries.SendZENETMeasurement),
                              reinterpret_cast<const void *>(libraries.IsZENETLibraryInit),
                              reinterpret_cast<const void *>(libraries.CloseZENETLibrary),
                              reinterpret_cast<const void *>(libraries.InitZENETLibrary),
                              reinterpret_cast<const void *>(libraries.VerifyZENETAddress),
                              reinterpret_cast<const void *>(libraries.CheckZENETConnection)})
        EXPECT_NE(entry, nullptr);
}

TEST(ReportingLibrariesTest, AGpsLibraryWithoutInitStillGivesPositions) {
    LibraryFolder folder;
    folder.Link(besideTests(ZENET_LIBRARY_NAME), ZENET_LIBRARY_NAME);
    // The partialgps library exports GetGPSLongLatt and CloseGPSLibrary, but no InitGPSLibrary.
    folder.Link(besideTests(QStringLiteral("partialgps/") + GPS_LIBRARY_NAME), GPS_LIBRARY_NAME);
    AppConfig config;
    config.gpsExternal = 1;
    config.gpsPort = QStringLiteral("/dev/null");
    ReportingLibraries libraries(folder.path());
    ASSERT_TRUE(libraries.BindReportingLibraries(config));
    EXPECT_TRUE(libraries.gpsLoaded());
    // The missing init entry stays null instead of failing the binding.
    EXPECT_EQ(libraries.InitGPSLibrary, nullptr);
    ASSERT_NE(libraries.GetGPSLongLatt, nullptr);
    double longitude = 0;
    double latitude = 0;
    EXPECT_NE(libraries.GetGPSLongLatt(&longitude, &latitude), 0);
    // 53.9 is the fixed latitude that the partialgps library writes.
    EXPECT_EQ(latitude, 53.9);
}

TEST(ReportingLibrariesTest, AMissingGpsLibraryIsNoFailureAndUnbindingTwiceIsHarmless) {
    LibraryFolder folder;
    folder.Link(besideTests(ZENET_LIBRARY_NAME), ZENET_LIBRARY_NAME);
    AppConfig config;
    config.gpsExternal = 1;
    ReportingLibraries libraries(folder.path());
    ASSERT_TRUE(libraries.BindReportingLibraries(config));
    EXPECT_FALSE(libraries.gpsLoaded());
    // Init only needs a well-formed address; it gives the unbind an initialised service to close.
    ASSERT_NE(libraries.InitZENETLibrary("127.0.0.1:1/rpc", "d", "p", 60), 0);
    libraries.UnbindReportingLibraries();
    EXPECT_FALSE(libraries.zenetLoaded());
    EXPECT_EQ(libraries.IsZENETLibraryInit, nullptr);
    // A second unbind on an unbound object must change nothing.
    libraries.UnbindReportingLibraries();
    EXPECT_FALSE(libraries.zenetLoaded());
}

TEST(ReportingLibrariesTest, UnbindingClosesAnInitialisedService) {
    AppConfig config;
    ReportingLibraries libraries;
    ASSERT_TRUE(libraries.BindReportingLibraries(config));
    // A second binding holds the library loaded while the first is released.
    ReportingLibraries observer;
    ASSERT_TRUE(observer.BindReportingLibraries(config));
    ASSERT_NE(libraries.InitZENETLibrary("127.0.0.1:1/rpc", "d", "p", 60), 0);
    libraries.UnbindReportingLibraries();
    // The shared library state shows that the unbind closed the service, not just dropped its own
    // handle.
    EXPECT_EQ(observer.IsZENETLibraryInit(), 0);
}
