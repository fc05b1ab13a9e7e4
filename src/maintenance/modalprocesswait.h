#pragma once

#include <QObject>

class QProcess;

namespace kr3950 {

// Waits for a started process to end while the program's windows stay painted: timers, painting
// and the window system go on, but input to the program (keys, mouse, wheel, touch, drag and drop,
// closing a window) is dropped until the process has ended.
class ModalProcessWait : public QObject {
public:
    static void Wait(QProcess &process);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ModalProcessWait() = default;
};

} // namespace kr3950
