// libzenetdll.so: the network reporting library. A measurement is posted as one XML-RPC call to
// http://host:port/path of the configured address; the service's answer, or the reason the post
// failed, goes back in the caller's buffer.

#include "measurementcall.h"
#include "reporting/reportingabi.h"
#include "zenetaddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

// C linkage and default visibility keep the exported names unmangled and visible to the program
// that loads the library.
#define ZENET_EXPORT extern "C" __attribute__((visibility("default")))

using namespace zenet;

namespace {

constexpr long kConnectionCheckSeconds = 3;
constexpr long kSendTimeoutSeconds = 5;
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
// Any status from 300 up fails a send; redirects are not followed, so a 3xx answer counts as an
// error too.
constexpr long kFirstHttpError = 300;

// Set whole by InitZENETLibrary and reset by CloseZENETLibrary; readers copy it under stateMutex,
// so a send uses one consistent configuration.
struct ServiceState {
    bool initialised = false;
    ZenetAddress address;
    std::string device;
    std::string password;
    int32_t interval = 0;
};

// Guards only service; network requests run outside the lock.
std::mutex stateMutex;
ServiceState service;
// curl_global_init runs once per process, on the first request.
std::once_flag curlInitialised;

// answered can be true while error is set, e.g. a transfer that failed after the status line
// arrived.
struct HttpAnswer {
    bool answered = false; // an HTTP status line came back
    long status = 0;
    std::string body;
    std::string error;
};

std::size_t collectBody(char *data, std::size_t size, std::size_t count, void *target) {
    auto *body = static_cast<std::string *>(target);
    // Returning the full byte count keeps curl going while only bytes up to the cap are kept: with
    // 65000 bytes held and a 1000-byte chunk, 536 are appended, and later chunks add none.
    const std::size_t bytes = size * count;
    body->append(data, std::min(bytes, kMaxAnswerBytes - std::min(kMaxAnswerBytes, body->size())));
    return bytes;
}

// One request to the URL: a GET, or a POST of `body` when given. Never waits longer than the
// timeout; a proxy is never used for the local machine.
HttpAnswer httpRequest(const std::string &url, const std::string *body, long timeoutSeconds) {
    std::call_once(curlInitialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpAnswer answer;
    CURL *curl = curl_easy_init();
    if (curl == nullptr) {
        answer.error = "cannot create an HTTP request";
        return answer;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: text/xml");
    // An empty Expect header stops libcurl from sending "Expect: 100-continue" and waiting on it
    // before the body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only plain http is allowed as protocol.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
    // No signals are used, so libcurl's timeouts work in threaded callers.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Connection and whole transfer share the timeout, so a request ends after at most
    // timeoutSeconds.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    // Headers go only with a POST, and the list is freed after the request either way; the body
    // string must outlive curl_easy_perform, as curl reads it in place.
    if (body != nullptr) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    const CURLcode result = curl_easy_perform(curl);
    // The status stays 0 when no response came, which is what answered tests.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.answered = answer.status > 0;
    if (result != CURLE_OK)
        answer.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

// Copies as much of the text as fits, NUL-terminated, never cutting a UTF-8 character in two.
void copyAnswer(const std::string &text, char *buffer, int32_t capacity) {
    if (buffer == nullptr || capacity <= 0)
        return;
    // capacity - 1 leaves room for the NUL.
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    if (length < text.size()) {
        // When the text is cut, the cut moves back over continuation bytes: capacity 4 and "ab€"
        // (E2 82 AC) give length 3 at 0x82, then 2, so only "ab" is copied.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

std::string textOrEmpty(const char *text) {
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

ZENET_EXPORT uint8_t VerifyZENETAddress(const char *address) {
    // Parses only, with no network access.
    return address != nullptr && ParseZenetAddress(address) ? 1 : 0;
}

ZENET_EXPORT uint8_t CheckZENETConnection(const char *address) {
    if (address == nullptr)
        return 0;
    const std::optional<ZenetAddress> parsed = ParseZenetAddress(address);
    if (!parsed)
        return 0;
    // Any HTTP answer, even 404 or 500, counts as reachable; only a failed connection or no status
    // gives 0.
    return httpRequest(ZenetUrl(*parsed), nullptr, kConnectionCheckSeconds).answered ? 1 : 0;
}

ZENET_EXPORT uint8_t InitZENETLibrary(const char *address, const char *deviceName, const char *password,
                                      int32_t intervalSeconds) {
    // Parsing happens before the lock is taken.
    const std::optional<ZenetAddress> parsed = address != nullptr ? ParseZenetAddress(address) : std::nullopt;
    const std::lock_guard lock(stateMutex);
    // The old state is cleared first, so a bad address leaves the library uninitialised instead of
    // on its earlier address; null names and passwords become empty strings.
    service = ServiceState{};
    if (!parsed)
        return 0;
    service = ServiceState{true, *parsed, textOrEmpty(deviceName), textOrEmpty(password), intervalSeconds};
    return 1;
}

ZENET_EXPORT uint8_t IsZENETLibraryInit(void) {
    const std::lock_guard lock(stateMutex);
    return service.initialised ? 1 : 0;
}

ZENET_EXPORT void CloseZENETLibrary(void) {
    const std::lock_guard lock(stateMutex);
    service = ServiceState{};
}

ZENET_EXPORT uint8_t SendZENETMeasurement(int32_t doseRateHundredths, const char *latitude,
                                          const char *longitude, const char *extra, char *answer,
                                          int32_t answerCapacity) {
    // The state is copied under the lock and used without it, so an Init or Close meanwhile
    // affects only later sends.
    ServiceState current;
    {
        const std::lock_guard lock(stateMutex);
        current = service;
    }
    if (!current.initialised) {
        copyAnswer("error: the library is not initialised", answer, answerCapacity);
        return 0;
    }
    const std::optional<std::string> body =
        MeasurementCall({current.device, current.password, doseRateHundredths, textOrEmpty(latitude),
                         textOrEmpty(longitude), textOrEmpty(extra)});
    // Refused text means no request is made at all.
    if (!body) {
        copyAnswer("error: a text of the measurement cannot be sent (a control character or no UTF-8)",
                   answer, answerCapacity);
        return 0;
    }
    const HttpAnswer reply = httpRequest(ZenetUrl(current.address), &*body, kSendTimeoutSeconds);
    // A transport failure is reported before any status is looked at.
    if (!reply.error.empty()) {
        copyAnswer("error: " + reply.error, answer, answerCapacity);
        return 0;
    }
    // The body follows the status code in the answer, e.g. "error: HTTP 500 " and the service's
    // text.
    if (reply.status >= kFirstHttpError) {
        copyAnswer("error: HTTP " + std::to_string(reply.status) + " " + reply.body, answer, answerCapacity);
        return 0;
    }
    // On success the caller gets the service's body, cut to fit the buffer.
    copyAnswer(reply.body, answer, answerCapacity);
    return 1;
}
