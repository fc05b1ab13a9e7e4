#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kr3950::test {

// A tiny HTTP server on 127.0.0.1 at a free port, for one test. It answers every request with the
// given status and body and keeps what it received. In silent mode it listens but never accepts,
// like a service that has hung. The thread ends with the object.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    enum class Mode { Answer, Silent };

    explicit LocalHttpServer(Mode mode = Mode::Answer, int status = 200,
                             std::string answer = "<methodResponse/>");
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    bool listening() const { return listenFd_ >= 0; }
    int port() const { return port_; }
    // "127.0.0.1:<port>/<path>", the reporting library's address form.
    QString address(const QString &path = QStringLiteral("rpcreceiver")) const;

    std::vector<Request> requests() const;
    int postCount() const;

private:
    void serve();
    void answer(int connection);

    Mode mode_;
    int status_;
    std::string answer_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens (bound once, then closed).
int UnusedLocalPort();

} // namespace kr3950::test
