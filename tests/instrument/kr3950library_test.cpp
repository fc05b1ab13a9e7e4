/*
 * Checks how KR3950Library binds to a shared library and forwards the instrument operations. When
 * the file is missing, or the library lacks the exported names, each call answers an empty string
 * or zero, and the instrument log stays empty. Bind() without a path finds the library beside the
 * program. WriteAccessPeriod asks for write access when it is built and, when it is destroyed,
 * logs a close only if that request was granted.
 */
#include "instrument/kr3950library.h"

#include "support/tempinstrument.h"

#include <gtest/gtest.h>

using namespace kr3950;
using kr3950::test::EmulatorLibraryPath;
using kr3950::test::TempInstrument;

TEST(KR3950Library, MissingLibraryAnswersZeroEverywhere) {
    TempInstrument instrument;
    KR3950Library library;
    // BindFile fails on a missing file and leaves the object unbound, so each call below must fall
    // back to its empty answer instead of reaching a library.
    EXPECT_FALSE(library.BindFile(instrument.path("no-such-library.so")));
    EXPECT_FALSE(library.IsLoaded());

    KR3950OnlineRecord record{};
    const KR3950DateTime now{2026, 12, 6, 12, 10, 0, 0, 0};
    EXPECT_EQ(library.GetInstrumentRoot(), "");
    EXPECT_EQ(library.GetFirmwareVersion(instrument.root()), "");
    EXPECT_EQ(library.ReadOnlineData(instrument.root(), record), 0);
    EXPECT_EQ(library.OpenWriteAccess(instrument.root()), 0);
    EXPECT_EQ(library.CloseWriteAccess(instrument.root()), 0);
    EXPECT_EQ(library.ApplySettingsFile(instrument.root(), 1), 0);
    EXPECT_EQ(library.SetInstrumentClock(instrument.root(), now), 0);
    EXPECT_EQ(library.RestoreInitialSettings(instrument.root()), 0);
    EXPECT_EQ(library.StartFirmwareUpdate(instrument.root(), 1), 0);
    // An empty log shows that none of the calls reached the emulator's instrument.
    EXPECT_TRUE(instrument.LogLines().isEmpty());
}

TEST(KR3950Library, LibraryWithoutTheOperationsAnswersZero) {
    // A shared library that exists but exports none of the nine names.
    KR3950Library library;
    EXPECT_FALSE(library.BindFile("libc.so.6"));
    EXPECT_EQ(library.GetInstrumentRoot(), "");
    EXPECT_EQ(library.OpenWriteAccess("/tmp/"), 0);
}

TEST(KR3950Library, FindsTheLibraryBesideTheProgram) {
    TempInstrument instrument;
    KR3950Library library;
    ASSERT_TRUE(library.Bind());
    // Bind() takes no path, yet it finds the emulator, which answers with the root of this
    // TempInstrument.
    EXPECT_EQ(library.GetInstrumentRoot(), instrument.root());
}

TEST(KR3950Library, WriteAccessPeriodClosesOnlyWhatItOpened) {
    TempInstrument instrument;
    KR3950Library library;
    ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
    {
        const WriteAccessPeriod period(library, instrument.root());
        EXPECT_TRUE(period.granted());
    }
    // The control text makes the emulator refuse the next OpenWriteAccess, so the second period is
    // not granted and its end must not log a CloseWriteAccess.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    {
        const WriteAccessPeriod period(library, instrument.root());
        EXPECT_FALSE(period.granted());
    }
    const QStringList expected = {"OpenWriteAccess 1", "CloseWriteAccess", "OpenWriteAccess 0"};
    EXPECT_EQ(instrument.LogLines(), expected);
}
