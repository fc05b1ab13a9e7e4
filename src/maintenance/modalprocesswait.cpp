/*
 * Runs a nested event loop until a process ends, while an application-wide event filter swallows
 * user input and close requests. Wait creates the filter on its own stack, installs it only while
 * the loop runs and removes it afterwards.
 */
#include "maintenance/modalprocesswait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>

namespace kr3950 {

namespace {

// The event types treated as input; all other events, painting and timers among them, pass
// through.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

} // namespace

void ModalProcessWait::Wait(QProcess &process) {
    // A process that is not running would never emit finished, so the loop would never end.
    if (process.state() == QProcess::NotRunning)
        return;
    ModalProcessWait filter;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // errorOccurred can also arrive while the process is still running, as for a timed-out wait.
    // Only an error that leaves it stopped, such as a failed start, ends the wait.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&] {
        if (process.state() == QProcess::NotRunning)
            loop.quit();
    });
    // Installed on the application object, the filter sees the events of every object before they
    // are delivered.
    QCoreApplication::instance()->installEventFilter(&filter);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

bool ModalProcessWait::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Close) {
        // A close event counts as accepted unless ignored.
        event->ignore();
        return true;
    }
    if (IsInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace kr3950
