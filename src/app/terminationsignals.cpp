/*
 * Installs SIGTERM and SIGINT handlers that write the signal number as one byte into a
 * non-blocking pipe. A QSocketNotifier on the read end runs ReadSignals from the event loop, which
 * hands each byte to the callback. The destructor restores the default handlers before it closes
 * the pipe.
 */
#include "app/terminationsignals.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace kr3950 {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The write end of the pipe for the handler; -1 when no object is in place.
volatile sig_atomic_t signalPipe = -1;

void onTerminationSignal(int signalNumber) {
    // The handler can interrupt code between a failing call and its errno check, so errno is
    // restored on the way out.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // write may be called from a signal handler; with O_NONBLOCK a full pipe drops the byte
    // instead of blocking inside the handler.
    if (signalPipe >= 0) {
        const ssize_t written = ::write(signalPipe, &byte, 1);
        static_cast<void>(written);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    signalPipe = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { ReadSignals(); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (notifier_) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (const int signalNumber : kSignals)
            ::sigaction(signalNumber, &action, nullptr);
        // The handlers are reset before the pipe closes, so a late signal does not write into a
        // closed descriptor.
        signalPipe = -1;
        notifier_.reset();
    }
    for (const int descriptor : pipe_) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

void TerminationSignals::ReadSignals() {
    unsigned char byte = 0;
    // Drains every pending byte. The non-blocking read fails once the pipe is empty, which ends
    // the loop.
    while (::read(pipe_[0], &byte, 1) == 1) {
        if (onSignal_)
            onSignal_(byte);
    }
}

} // namespace kr3950
