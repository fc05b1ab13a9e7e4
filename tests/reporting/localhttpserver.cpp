#include "localhttpserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace kr3950::test {

namespace {

// Bounds how long serve and answer can take to see stop_ set by the destructor.
constexpr int kPollMilliseconds = 20;
constexpr auto kRequestDeadline = std::chrono::seconds(2);
// Reading stops at 1 MiB even if the declared body is longer.
constexpr std::size_t kMaxRequestBytes = 1 << 20;

// A TCP socket bound to 127.0.0.1 at a port the system picks.
int boundLoopbackSocket(int &port) {
    // Port 0 lets the system choose; getsockname reads the chosen port back. On failure the result
    // is -1 and port is left untouched.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Searches a lowercased copy so any header case matches, then parses from the original text;
// strtoul skips the space after the colon. "Content-Length: 12" gives 12, and a missing header
// gives 0.
std::size_t contentLength(const std::string &head) {
    const std::string key = "content-length:";
    std::string lower = head;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = lower.find(key);
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + key.size(), nullptr, 10);
}

} // namespace

LocalHttpServer::LocalHttpServer(Mode mode, int status, std::string answer)
    : mode_(mode), status_(status), answer_(std::move(answer)) {
    listenFd_ = boundLoopbackSocket(port_);
    // A failed listen leaves listenFd_ at -1, so no thread starts and the destructor has nothing
    // to close.
    if (listenFd_ >= 0 && listen(listenFd_, 16) != 0) {
        close(listenFd_);
        listenFd_ = -1;
    }
    if (listenFd_ >= 0 && mode_ == Mode::Answer)
        thread_ = std::thread(&LocalHttpServer::serve, this);
}

LocalHttpServer::~LocalHttpServer() {
    // stop_ must be set before the join, or serve would loop forever; the listening socket is
    // closed only after the thread is gone.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listenFd_ >= 0)
        close(listenFd_);
}

QString LocalHttpServer::address(const QString &path) const {
    return QStringLiteral("127.0.0.1:%1/%2").arg(port_).arg(path);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    // Returns a copy taken under the lock, so callers can iterate it while the server thread
    // appends.
    return requests_;
}

int LocalHttpServer::postCount() const {
    int count = 0;
    for (const Request &request : requests())
        count += request.method == "POST" ? 1 : 0;
    return count;
}

void LocalHttpServer::serve() {
    while (!stop_) {
        pollfd waitFor{listenFd_, POLLIN, 0};
        // A 20 ms timeout, so stop_ is checked between connections.
        if (poll(&waitFor, 1, kPollMilliseconds) <= 0)
            continue;
        const int connection = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        answer(connection);
        close(connection);
    }
}

// Reads one request (head and Content-Length body) within the deadline, records it and answers.
void LocalHttpServer::answer(int connection) {
    // The loop ends on stop, deadline, size cap, or a complete message. With the head ending at
    // offset 100 and Content-Length 10, it breaks once 114 bytes are in.
    const auto deadline = std::chrono::steady_clock::now() + kRequestDeadline;
    std::string data;
    std::size_t headEnd = std::string::npos;
    while (!stop_ && std::chrono::steady_clock::now() < deadline && data.size() < kMaxRequestBytes) {
        if (headEnd == std::string::npos)
            headEnd = data.find("\r\n\r\n");
        if (headEnd != std::string::npos &&
            data.size() >= headEnd + 4 + contentLength(data.substr(0, headEnd)))
            break;
        pollfd waitFor{connection, POLLIN, 0};
        if (poll(&waitFor, 1, kPollMilliseconds) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(connection, buffer, sizeof buffer);
        // End of stream or a read error drops the request without recording or replying.
        if (count <= 0)
            return;
        data.append(buffer, static_cast<std::size_t>(count));
    }
    // Without a blank line ending the head, nothing is recorded or sent.
    if (headEnd == std::string::npos)
        return;
    Request request;
    // From "POST /path HTTP/1.1" the method is "POST" and the path "/path".
    const std::size_t methodEnd = data.find(' ');
    const std::size_t pathEnd = data.find(' ', methodEnd + 1);
    request.method = data.substr(0, methodEnd);
    request.path = data.substr(methodEnd + 1, pathEnd - methodEnd - 1);
    // The body is everything after the head, which can be shorter than declared if the deadline or
    // stop ended the read.
    request.body = data.substr(headEnd + 4);
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    // The same status and text/xml body go to every request; Connection: close matches serve
    // closing the socket afterwards.
    const std::string reply =
        "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Type: text/xml\r\n" +
        "Content-Length: " + std::to_string(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_;
    // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE, and the result is
    // ignored.
    const ssize_t written = send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    (void)written;
}

int UnusedLocalPort() {
    // Returns 0 if no socket could be bound.
    int port = 0;
    const int fd = boundLoopbackSocket(port);
    if (fd >= 0)
        close(fd);
    return port;
}

} // namespace kr3950::test
