#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace kr3950 {

// Turns SIGTERM and SIGINT (a logout, Ctrl+C, `kill`) into a call on the thread that owns this
// object, from its event loop, so that the program ends the normal way instead of in the middle of
// whatever it was doing. The signal handler only writes the signal's number into a pipe. One object
// per process; the handlers stay the default ones when the pipe cannot be made.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int signalNumber)> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // The handlers are in place.
    bool installed() const { return notifier_ != nullptr; }

private:
    void ReadSignals();

    std::function<void(int)> onSignal_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kr3950
