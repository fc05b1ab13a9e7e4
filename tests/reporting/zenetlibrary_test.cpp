/*
 * Tests the ZENET reporting path, from the address parser and the XML-RPC request builder up to
 * the library entry points bound by ReportingLibraries. The parser and the builder are called
 * directly. The library tests use a fixture that binds without GPS before each test and unbinds
 * after it, and they aim the library at a LocalHttpServer to see what gets posted and how answers
 * and failures come back. Answers come back as C strings in a caller's buffer, and errors start
 * with "error: ". Time limits check that unreachable or silent servers never block a call for
 * long.
 */
#include "localhttpserver.h"
#include "measurementcall.h"
#include "zenetaddress.h"

#include "app/appconfig.h"
#include "reporting/reportinglibraries.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace kr3950;
using kr3950::test::LocalHttpServer;

namespace {

// The stand-in reporting library beside the test program, bound without a GPS receiver.
class ZenetLibraryTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(libraries.BindReportingLibraries(config)); }
    void TearDown() override { libraries.UnbindReportingLibraries(); }

    std::string send(int32_t dose, const char *latitude, const char *longitude) {
        // The buffer is zeroed, so the result is terminated even if the call writes nothing.
        std::array<char, kZENETAnswerCapacity> answer{};
        // The extra text is always "0/0" through this helper.
        libraries.SendZENETMeasurement(dose, latitude, longitude, "0/0", answer.data(), kZENETAnswerCapacity);
        return answer.data();
    }

    AppConfig config;
    ReportingLibraries libraries;
};

} // namespace

TEST(ZenetAddressTest, AcceptsHostPortPathOnly) {
    struct Case {
        const char *text;
        bool valid;
        const char *host;
        int port;
        const char *path;
    };
    // An address is valid only as host:port/path. The port must be 1 to 65535 with no sign. A
    // dotted IPv4 host needs four parts of at most 255. Host names may not start with a hyphen or
    // hold empty labels or blanks. The path may be empty but may not contain a blank, and a scheme
    // prefix is refused.
    const Case cases[] = {
        {"192.168.0.10:8080/rpcreceiver", true, "192.168.0.10", 8080, "rpcreceiver"},
        {"zenet.example.org:80/rpc/v2", true, "zenet.example.org", 80, "rpc/v2"},
        {"localhost:65535/", true, "localhost", 65535, ""},
        {"a-b.c1:1/x", true, "a-b.c1", 1, "x"},
        {"host:0/rpc", false, "", 0, ""},
        {"host:65536/rpc", false, "", 0, ""},
        {"host:99999999999999999999/rpc", false, "", 0, ""},
        {"host:+80/rpc", false, "", 0, ""},
        {"host:80", false, "", 0, ""},
        {"host/rpc", false, "", 0, ""},
        {":80/rpc", false, "", 0, ""},
        {"256.1.1.1:80/rpc", false, "", 0, ""},
        {"1.2.3:80/rpc", false, "", 0, ""},
        {"-host:80/rpc", false, "", 0, ""},
        {"ho st:80/rpc", false, "", 0, ""},
        {"host..org:80/rpc", false, "", 0, ""},
        {"host:80/with blank", false, "", 0, ""},
        {"http://host:80/rpc", false, "", 0, ""},
        {"", false, "", 0, ""},
    };
    for (const Case &c : cases) {
        const std::optional<zenet::ZenetAddress> address = zenet::ParseZenetAddress(c.text);
        ASSERT_EQ(address.has_value(), c.valid) << c.text;
        if (!c.valid)
            continue;
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->path, c.path);
    }
}

TEST(MeasurementCallTest, EscapesTextsAndCarriesTheDoseAsInteger) {
    // The fields in order are device, password, dose, latitude, longitude and extra text. The
    // optional is dereferenced because all these texts can be carried.
    const std::string body = *zenet::MeasurementCall({"KR_Pager#1<2>", "p&w", -200, "N/A", "N/A", "0/0"});
    EXPECT_NE(body.find("<methodName>zenet.sendMeasurement</methodName>"), std::string::npos);
    // & < > are escaped, and the dose of -200 goes out as a signed int, not as a string.
    EXPECT_NE(body.find("<string>KR_Pager#1&lt;2&gt;</string>"), std::string::npos);
    EXPECT_NE(body.find("<string>p&amp;w</string>"), std::string::npos);
    EXPECT_NE(body.find("<int>-200</int>"), std::string::npos);
}

namespace {

// The string texts of a request as an XML reader sees them; nullopt when it is not well-formed.
std::optional<std::vector<std::string>> ParsedStrings(const std::string &body) {
    QXmlStreamReader reader(QByteArray::fromStdString(body));
    std::vector<std::string> strings;
    while (!reader.atEnd()) {
        // Collects the text of each string element, with references resolved, in document order.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("string"))
            strings.push_back(reader.readElementText().toStdString());
    }
    // A reader error means the body is not well-formed XML, which a carried request must never be.
    if (reader.hasError())
        return std::nullopt;
    return strings;
}

} // namespace

// Every text of a request either reaches the service exactly as given or the request is refused:
// XML 1.0 has no way at all to carry most control characters, not even as references.
TEST(MeasurementCallTest, CarriesEveryTextExactlyOrRefusesTheRequest) {
    struct Case {
        const char *what;
        std::string text;
        bool carried;
    };
    // A carried CR must come back unchanged even though XML parsers turn a literal CR into LF. The
    // byte sequences are labelled by their case names.
    const Case cases[] = {
        {"markup characters", "a&b<c>d\"e'f", true},
        {"tab, line feed and carriage return", "a\tb\nc\r\nd\re", true},
        {"UTF-8 letters and the last character", "\xc3\xbc\xd0\xb4\xe2\x82\xac\xf4\x8f\xbf\xbf", true},
        {"DEL and C1 controls are XML characters", "\x7f\xc2\x85", true},
        {"start of heading", "p\x01w", false},
        {"NUL inside the text", std::string("p\0w", 3), false},
        {"escape", "\x1b[31m", false},
        {"unit separator", "a\x1f", false},
        {"byte that is not UTF-8", "p\xffw", false},
        {"cut UTF-8 sequence", "p\xc3", false},
        {"overlong slash", "\xc0\xaf", false},
        {"encoded surrogate", "\xed\xa0\x80", false},
        {"U+FFFE", "\xef\xbf\xbe", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // Each text is put into each of the five string fields in turn, so every field must be
        // validated and escaped the same way.
        for (int field = 0; field < 5; ++field) {
            zenet::Measurement measurement{"KR_Pager#1", "pw", 13, "N/A", "N/A", "0/0"};
            std::string *texts[] = {&measurement.device, &measurement.password, &measurement.latitude,
                                    &measurement.longitude, &measurement.extra};
            *texts[field] = test.text;
            const std::optional<std::string> body = zenet::MeasurementCall(measurement);
            ASSERT_EQ(body.has_value(), test.carried) << "field " << field;
            if (!body)
                continue;
            const auto strings = ParsedStrings(*body);
            ASSERT_TRUE(strings) << *body;
            // Five strings in field order, so the index field picks out the one that was replaced.
            ASSERT_EQ(strings->size(), 5u);
            EXPECT_EQ((*strings)[static_cast<std::size_t>(field)], test.text) << "field " << field;
        }
    }
}

TEST_F(ZenetLibraryTest, ARequestThatCannotCarryItsTextsIsNotSent) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, 200, "<methodResponse>ok</methodResponse>");
    ASSERT_TRUE(server.listening());
    // Init accepts the control character; the refusal happens only when sending.
    ASSERT_NE(libraries.InitZENETLibrary(server.address().toUtf8().constData(), "KR_Pager#1", "p\x01w", 60),
              0);

    const std::string answer = send(13, "N/A", "N/A");

    // A starts-with check: rfind from position 0 finds only a prefix.
    EXPECT_EQ(answer.rfind("error: ", 0), 0u) << answer;
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ZenetLibraryTest, VerifiesAddressesThroughTheBinding) {
    EXPECT_NE(libraries.VerifyZENETAddress("127.0.0.1:8080/rpcreceiver"), 0);
    EXPECT_EQ(libraries.VerifyZENETAddress("127.0.0.1:8080"), 0);
    // A null pointer also gives 0.
    EXPECT_EQ(libraries.VerifyZENETAddress(nullptr), 0);
}

TEST_F(ZenetLibraryTest, InitKeepsTheServiceOnlyForAValidAddress) {
    EXPECT_EQ(libraries.InitZENETLibrary("no address", "KR_Pager#1", "pw", 60), 0);
    EXPECT_EQ(libraries.IsZENETLibraryInit(), 0);
    // A send without a valid init returns an error text instead of posting.
    EXPECT_EQ(send(13, "N/A", "N/A").rfind("error:", 0), 0U) << "no send without init";

    EXPECT_NE(libraries.InitZENETLibrary("127.0.0.1:1/rpc", "KR_Pager#1", "pw", 60), 0);
    EXPECT_NE(libraries.IsZENETLibraryInit(), 0);
    // Close clears the init state again.
    libraries.CloseZENETLibrary();
    EXPECT_EQ(libraries.IsZENETLibraryInit(), 0);
}

TEST_F(ZenetLibraryTest, PostsOneXmlRpcCallAndReturnsTheAnswer) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, 200, "<methodResponse>ok</methodResponse>");
    ASSERT_TRUE(server.listening());
    ASSERT_NE(
        libraries.InitZENETLibrary(server.address().toUtf8().constData(), "KR_Pager#100234", "secret", 60),
        0);

    // A 200 answer comes back as its body, unchanged.
    EXPECT_EQ(send(13, "53.9000000", "7.5000000"), "<methodResponse>ok</methodResponse>");

    const std::vector<LocalHttpServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    // The path of the address is requested with a leading slash.
    EXPECT_EQ(requests[0].path, "/rpcreceiver");
    // The body must equal the builder's output byte for byte, built from the init values and the
    // send arguments.
    EXPECT_EQ(requests[0].body,
              *zenet::MeasurementCall({"KR_Pager#100234", "secret", 13, "53.9000000", "7.5000000", "0/0"}));
}

TEST_F(ZenetLibraryTest, ReportsHttpErrorsAndAGoneServerWithoutHanging) {
    LocalHttpServer failing(LocalHttpServer::Mode::Answer, 500, "broken");
    ASSERT_NE(libraries.InitZENETLibrary(failing.address().toUtf8().constData(), "d", "p", 60), 0);
    // Non-success answers come back as "error: HTTP <status> <body>".
    EXPECT_EQ(send(1, "N/A", "N/A"), "error: HTTP 500 broken");

    const QString gone = QStringLiteral("127.0.0.1:%1/rpc").arg(test::UnusedLocalPort());
    ASSERT_NE(libraries.InitZENETLibrary(gone.toUtf8().constData(), "d", "p", 60), 0);
    QElapsedTimer timer;
    timer.start();
    const std::string answer = send(1, "N/A", "N/A");
    EXPECT_EQ(answer.rfind("error: ", 0), 0U) << answer;
    // A refused connection must fail fast, well within five seconds.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(ZenetLibraryTest, AnAnswerLongerThanTheBufferIsCutAndTerminated) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, 200, std::string(1000, 'x'));
    ASSERT_NE(libraries.InitZENETLibrary(server.address().toUtf8().constData(), "d", "p", 60), 0);
    // One extra byte past the stated capacity holds a sentinel that must survive the call.
    std::array<char, kZENETAnswerCapacity + 1> answer{};
    answer.back() = '#';
    libraries.SendZENETMeasurement(1, "N/A", "N/A", "0/0", answer.data(), kZENETAnswerCapacity);
    // The 1000-byte answer is cut to capacity − 1 characters plus the terminating NUL.
    EXPECT_EQ(std::strlen(answer.data()), static_cast<std::size_t>(kZENETAnswerCapacity - 1));
    EXPECT_EQ(answer.back(), '#');
}

TEST_F(ZenetLibraryTest, ConnectionCheckNeedsAnHttpAnswer) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, 404, "not here");
    // Any HTTP status, 404 included, counts as a working connection.
    EXPECT_NE(libraries.CheckZENETConnection(server.address().toUtf8().constData()), 0) << "any HTTP answer";
    const QString gone = QStringLiteral("127.0.0.1:%1/rpc").arg(test::UnusedLocalPort());
    EXPECT_EQ(libraries.CheckZENETConnection(gone.toUtf8().constData()), 0);
    EXPECT_EQ(libraries.CheckZENETConnection("not an address"), 0);
}

TEST_F(ZenetLibraryTest, ConnectionCheckGivesUpOnASilentServer) {
    LocalHttpServer silent(LocalHttpServer::Mode::Silent);
    ASSERT_TRUE(silent.listening());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(libraries.CheckZENETConnection(silent.address().toUtf8().constData()), 0);
    // A connect can complete through the listen backlog, so the check must give up waiting for an
    // answer, within 4.5 s.
    EXPECT_LT(timer.elapsed(), 4500);
}
