#pragma once

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "support/tempinstrument.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>

class QTimer;
class QWidget;

namespace kr3950::test {

// A temporary instrument, the emulator bound to it, a program folder with its ini file and a
// configuration record for them. Call Construct() once the instrument's files are in place.
struct GuiInstrument {
    GuiInstrument();
    void Construct();

    TempInstrument instrument;
    TempProgramFolder program;
    KR3950Library library;
    AppConfig config;
};

// Answers the modal dialogs and message boxes a command opens, in order, from a timer: each newly
// active modal widget gets the next queued action (run after the timer slot returns). A modal
// widget for which no action is queued is recorded as unexpected and rejected, so a test never
// hangs on a modal loop.
class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget *)>;

    ModalDriver();
    ~ModalDriver() override;

    ModalDriver &Then(Action action);
    // Every modal widget seen, as "objectName" or, for message boxes, "objectName: text".
    const QStringList &seen() const { return seen_; }
    const QStringList &unexpected() const { return unexpected_; }
    bool allUsed() const { return actions_.empty(); }

    static Action Press(QMessageBox::StandardButton button);
    static Action EnterPassword(const QString &text);
    static Action Reject();
    // The Escape key, and the window's close button, as the user gives them.
    static Action PressEscape();
    static Action CloseWindow();

private:
    void Poll();

    QTimer *timer_ = nullptr;
    QPointer<QWidget> candidate_;
    QPointer<QWidget> lastSeen_;
    std::deque<Action> actions_;
    QStringList seen_;
    QStringList unexpected_;
};

// Lets the event loop run until the condition holds or the time is up; answers the condition.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs);

} // namespace kr3950::test
