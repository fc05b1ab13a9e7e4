#include "guitestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace kr3950::test {

namespace {

constexpr int kPollMs = 10;

} // namespace

GuiInstrument::GuiInstrument() {
    // Window layout goes to a test folder, never to the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    library.BindFile(EmulatorLibraryPath());
}

void GuiInstrument::Construct() {
    config.Construct(program.programPath(), library);
    instrument.ClearLog();
}

ModalDriver::ModalDriver() : timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &ModalDriver::Poll);
    timer_->start(kPollMs);
}

ModalDriver::~ModalDriver() = default;

ModalDriver &ModalDriver::Then(Action action) {
    actions_.push_back(std::move(action));
    return *this;
}

void ModalDriver::Poll() {
    QWidget *modal = QApplication::activeModalWidget();
    // A modal widget counts once it is still the active one at the next poll: between two message
    // boxes of one command the dialog under them is active for a moment only (the first box's
    // loop ends after this timer ran), and must not take the action meant for the second box.
    if (modal != candidate_) {
        candidate_ = modal;
        return;
    }
    // A dialog that becomes active again after a message box over it closed counts as shown again.
    if (modal == nullptr || modal == lastSeen_)
        return;
    lastSeen_ = modal;
    QString description = modal->objectName();
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        description += QStringLiteral(": ") + box->text();
    seen_ << description;
    Action action;
    if (actions_.empty()) {
        unexpected_ << description;
        action = Reject();
    } else {
        action = std::move(actions_.front());
        actions_.pop_front();
    }
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [target, action] {
        if (target)
            action(target);
    });
}

ModalDriver::Action ModalDriver::Press(QMessageBox::StandardButton button) {
    return [button](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box != nullptr && box->button(button) != nullptr)
            box->button(button)->click();
        else if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
    };
}

ModalDriver::Action ModalDriver::EnterPassword(const QString &text) {
    return [text](QWidget *widget) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        auto *edit = widget->findChild<QLineEdit *>(QStringLiteral("edit1008"));
        if (edit != nullptr)
            edit->setText(text);
        if (dialog != nullptr)
            dialog->accept();
    };
}

ModalDriver::Action ModalDriver::Reject() {
    return [](QWidget *widget) {
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        else
            widget->close();
    };
}

ModalDriver::Action ModalDriver::PressEscape() {
    return [](QWidget *widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    };
}

ModalDriver::Action ModalDriver::CloseWindow() {
    return [](QWidget *widget) { widget->close(); };
}

bool WaitFor(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QThread::msleep(kPollMs);
    }
    return true;
}

} // namespace kr3950::test
