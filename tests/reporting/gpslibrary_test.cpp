/*
 * Tests the GPS library bound through ReportingLibraries against a pseudo-terminal that plays the
 * receiver. Each test binds the library to the terminal's slave path, sometimes calls
 * InitGPSLibrary, writes NMEA sentences into the master side and polls GetGPSLongLatt until the
 * expected position arrives. GetGPSLongLatt returns non-zero when it has a position. TearDown
 * unbinds after every test, and the tests time UnbindReportingLibraries to show closing does not
 * hang on a missing or vanished port.
 */
#include "app/appconfig.h"
#include "reporting/reportinglibraries.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace kr3950;

namespace {

using namespace std::chrono_literals;

// A pseudo-terminal standing in for the receiver's serial port: the test writes NMEA text into the
// master side, the library reads the slave side by its path.
class FakeReceiver {
public:
    // openpty fills in both descriptors and the slave's path. On failure master_ stays -1, so
    // ready() reports it.
    FakeReceiver() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0)
            path_ = name;
    }
    ~FakeReceiver() { Unplug(); }

    bool ready() const { return master_ >= 0; }
    const std::string &path() const { return path_; }

    // The ASSERT ends only Send on a short write, but it still marks the test as failed.
    void Send(const std::string &text) const {
        const ssize_t written = write(master_, text.data(), text.size());
        ASSERT_EQ(written, static_cast<ssize_t>(text.size()));
    }

    // Resetting the descriptors to -1 lets the destructor call Unplug again after a test already
    // has, without closing anything twice.
    void Unplug() {
        if (slave_ >= 0)
            close(slave_);
        if (master_ >= 0)
            close(master_);
        slave_ = master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

class GpsLibraryTest : public testing::Test {
protected:
    void TearDown() override { libraries.UnbindReportingLibraries(); }

    // Binding counts as done only if both entry points the tests call were resolved.
    bool Bind(const std::string &port, int baud = 9600) {
        return libraries.BindGpsLibrary(QString::fromStdString(port), baud) &&
               libraries.InitGPSLibrary != nullptr && libraries.GetGPSLongLatt != nullptr;
    }

    // Waits up to two seconds for the library's answer to become `expected`.
    bool WaitForFix(bool expected) {
        // Polls every 10 ms; a non-zero return counts as having a position.
        QElapsedTimer timer;
        timer.start();
        do {
            if ((libraries.GetGPSLongLatt(&longitude, &latitude) != 0) == expected)
                return true;
            std::this_thread::sleep_for(10ms);
        } while (timer.elapsed() < 2000);
        return false;
    }

    ReportingLibraries libraries;
    double longitude = 0;
    double latitude = 0;
};

} // namespace

TEST_F(GpsLibraryTest, TakesTheLastValidFixAndIgnoresBadChecksumsAndVoidFixes) {
    FakeReceiver receiver;
    ASSERT_TRUE(receiver.ready());
    ASSERT_TRUE(Bind(receiver.path()));
    EXPECT_NE(libraries.InitGPSLibrary(receiver.path().c_str(), 9600), 0) << "the port opens";

    // A void RMC, an RMC with a wrong checksum, and noise before a GSV sentence: none of them may
    // yield a position.
    receiver.Send("$GNRMC,120002,V,,,,,,,010120,,,N*4E\r\n");
    receiver.Send("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n");
    receiver.Send(std::string("\0\xff noise ", 9) + "$GPGSV,3,1,11*00\r\n");
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(libraries.GetGPSLongLatt(&longitude, &latitude), 0)
        << "void fix and wrong checksum give nothing";

    // NMEA gives degrees and minutes: 5354.0000 is 53° 54′ = 53.9, and 00730.0000 is 7° 30′ = 7.5.
    receiver.Send("$GNRMC,120000,A,5354.0000,N,00730.0000,E,0,0,010120,,,A*6C\r\n");
    ASSERT_TRUE(WaitForFix(true));
    EXPECT_NEAR(latitude, 53.9, 1e-9);
    EXPECT_NEAR(longitude, 7.5, 1e-9);

    // A GGA position of 55° and 10°, followed by a void RMC and a bad-checksum RMC that must not
    // replace it.
    receiver.Send("$GNGGA,120001,5500.0000,N,01000.0000,E,1,08,0.9,10,M,0,M,,*5F\r\n");
    receiver.Send("$GNRMC,120002,V,,,,,,,010120,,,N*4E\r\n");
    receiver.Send("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n");
    QElapsedTimer timer;
    timer.start();
    while (latitude != 55.0 && timer.elapsed() < 2000) {
        libraries.GetGPSLongLatt(&longitude, &latitude);
        std::this_thread::sleep_for(10ms);
    }
    // Gives the library time to read the two later sentences before the check that they changed
    // nothing.
    std::this_thread::sleep_for(100ms);
    ASSERT_NE(libraries.GetGPSLongLatt(&longitude, &latitude), 0);
    EXPECT_EQ(latitude, 55.0) << "the GGA fix stays; the void RMC and the bad checksum change nothing";
    EXPECT_EQ(longitude, 10.0);
}

TEST_F(GpsLibraryTest, SurvivesNoiseOverlongLinesAndAVanishedDevice) {
    FakeReceiver receiver;
    ASSERT_TRUE(receiver.ready());
    ASSERT_TRUE(Bind(receiver.path()));
    // 4096 bytes of (i × 37) & 0xff, then a 3000-character line: the valid sentence after them
    // must still be read.
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 37) & 0xff);
    receiver.Send(noise);
    receiver.Send("$" + std::string(3000, '7') + "\r\n");
    receiver.Send("$GNRMC,120000,A,5354.0000,N,00730.0000,E,0,0,010120,,,A*6C\r\n");
    ASSERT_TRUE(WaitForFix(true));

    // Closes both ends while the library holds the slave open, as when the device is pulled out.
    receiver.Unplug();
    std::this_thread::sleep_for(200ms);
    QElapsedTimer timer;
    timer.start();
    libraries.GetGPSLongLatt(&longitude, &latitude);
    libraries.UnbindReportingLibraries();
    EXPECT_LT(timer.elapsed(), 1000) << "closing does not wait on the vanished device";
}

TEST_F(GpsLibraryTest, APortThatCannotBeOpenedGivesNoFixAndClosesPromptly) {
    struct Case {
        std::string port;
        int baud;
    };
    FakeReceiver receiver;
    const Case cases[] = {
        {"/nonexistent/ttyUSB9", 9600}, {"", 9600}, {receiver.path(), 12345}, {"/dev/null", 9600}};
    for (const Case &c : cases) {
        ASSERT_TRUE(Bind(c.port, c.baud));
        EXPECT_EQ(libraries.InitGPSLibrary(c.port.c_str(), c.baud), 0) << c.port;
        EXPECT_EQ(libraries.GetGPSLongLatt(&longitude, &latitude), 0) << c.port;
        QElapsedTimer timer;
        timer.start();
        // Unbinding inside the loop lets the next case bind again, and TearDown unbinds once more
        // at the end.
        libraries.UnbindReportingLibraries();
        EXPECT_LT(timer.elapsed(), 1000) << c.port;
    }
}
