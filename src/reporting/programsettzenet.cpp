/*
 * Builds the ZENET settings page and keeps its controls consistent with a ReportingForm. The
 * constructor creates the controls, fills them from ReportingFormFromConfig, wires the signals,
 * and lays out two group boxes. form() reads the controls into a ReportingForm, including which
 * groups are enabled; ShowEnabled writes those enabled flags back onto the widgets. Each check-box
 * handler reads form(), recomputes the flags with EnableReporting or EnableGps, shows them and
 * emits modified. Apply hands form() to StoreReportingSettings, and OnTest checks the typed
 * address through TestZenetAddress.
 */
#include "reporting/programsettzenet.h"

#include "app/appconfig.h"
#include "history/numberedmessage.h"
#include "reporting/reportinglibraries.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

// Used to build the page's object name, here "page349".
constexpr int kDialogId = 349;
constexpr int kIntervalDigits = 3;
constexpr int kIntervalMargin = 12;
constexpr int kArrowWidth = 16;
constexpr int kArrowHeight = 11;

// Returns its argument so that a widget can be created, named and stored in one member
// initializer.
template <typename Widget> Widget *named(Widget *widget, const QString &name) {
    widget->setObjectName(name);
    return widget;
}

// NoFocus keeps the keyboard focus in the interval field; auto-repeat keeps stepping while the
// button is held.
QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent) {
    auto *button = named(new QToolButton(parent), name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setFixedSize(kArrowWidth, kArrowHeight);
    return button;
}

} // namespace

// Every control is a child of this page, so Qt deletes them with it; the initializers run in the
// members' declaration order.
CProgramSettZENET::CProgramSettZENET(AppConfig &config, ReportingLibraries &libraries, QWidget *parent)
    : QWidget(parent), config_(config), libraries_(libraries),
      useZenet_(named(new QCheckBox(tr("Send data to ZENET"), this), QStringLiteral("check1046"))),
      address_(named(new QLineEdit(this), QStringLiteral("edit1052"))),
      password_(named(new QLineEdit(this), QStringLiteral("edit1053"))),
      showPassword_(named(new QCheckBox(tr("Show password"), this), QStringLiteral("check1051"))),
      test_(named(new QPushButton(tr("Test"), this), QStringLiteral("button1056"))),
      sendOnAlarm_(named(new QCheckBox(tr("Send on alarm"), this), QStringLiteral("check1047"))),
      sendOnTimer_(named(new QCheckBox(tr("Send on timer"), this), QStringLiteral("check1050"))),
      interval_(named(new QLineEdit(this), QStringLiteral("edit1055"))),
      intervalSpin_(named(new QWidget(this), QStringLiteral("spin1015"))),
      gpsExternal_(named(new QCheckBox(tr("External GPS  (NMEA 0183)"), this), QStringLiteral("check1059"))),
      port_(named(new QComboBox(this), QStringLiteral("combo1057"))),
      baudRate_(named(new QComboBox(this), QStringLiteral("combo1058"))) {
    setObjectName(QStringLiteral("page%1").arg(kDialogId));
    password_->setEchoMode(QLineEdit::Password);
    // With three characters and a digits-only validator the field takes 0 to 999; the validator
    // also accepts an empty text, which reads as 0 later.
    interval_->setMaxLength(kIntervalDigits);
    // Room for the three digits and a little more, not the whole row.
    interval_->setFixedWidth(interval_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                             kIntervalMargin);
    interval_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), interval_));
    // intervalSpin_ is a plain widget holding the two arrow buttons stacked without margins,
    // standing in for a spin box beside the edit field.
    auto *up = arrowButton(Qt::UpArrow, QStringLiteral("up"), intervalSpin_);
    auto *down = arrowButton(Qt::DownArrow, QStringLiteral("down"), intervalSpin_);
    auto *spinLayout = new QVBoxLayout(intervalSpin_);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    spinLayout->addWidget(up);
    spinLayout->addWidget(down);
    // The port can be typed freely; NoInsert keeps typed paths out of the list while currentText
    // still carries them into form().
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert);
    port_->addItems(GpsPortCandidates());
    for (int rate : kGpsBaudRates)
        baudRate_->addItem(QString::number(rate));

    // The values of the configuration record.
    const ReportingForm initial = ReportingFormFromConfig(config_);
    useZenet_->setChecked(initial.useZenet);
    sendOnAlarm_->setChecked(initial.sendOnAlarm);
    sendOnTimer_->setChecked(initial.sendOnTimer);
    gpsExternal_->setChecked(initial.gpsExternal);
    address_->setText(initial.address);
    password_->setText(initial.password);
    port_->setCurrentText(initial.port);
    interval_->setText(initial.interval);
    // A rate missing from kGpsBaudRates reaches here as an empty text; findText then answers -1
    // and the combo box shows no selection.
    baudRate_->setCurrentIndex(baudRate_->findText(initial.baudRate));
    if (initial.baudRate.isEmpty())
        baudRate_->setCurrentIndex(-1);
    ShowEnabled(initial);

    // EnableReporting takes the new checked state: reporting on enables the address group, and the
    // interval only when "Send on timer" is also checked.
    connect(useZenet_, &QCheckBox::clicked, this, [this](bool checked) {
        ReportingForm now = form();
        EnableReporting(now, checked);
        ShowEnabled(now);
        Q_EMIT modified();
    });
    // These boxes are only enabled while reporting is on, so a click on them keeps reporting
    // enabled and only recomputes whether the interval is enabled.
    for (QCheckBox *box : {sendOnAlarm_, sendOnTimer_}) {
        connect(box, &QCheckBox::clicked, this, [this] {
            ReportingForm now = form();
            EnableReporting(now, true);
            ShowEnabled(now);
            Q_EMIT modified();
        });
    }
    connect(gpsExternal_, &QCheckBox::clicked, this, [this] {
        ReportingForm now = form();
        EnableGps(now);
        ShowEnabled(now);
        Q_EMIT modified();
    });
    // clicked, unlike toggled, is not emitted by setChecked, which is why showEvent sets the echo
    // mode itself.
    connect(showPassword_, &QCheckBox::clicked, this, &CProgramSettZENET::OnShowPassword);
    connect(test_, &QPushButton::clicked, this, &CProgramSettZENET::OnTest);
    // The arrows change the text, and the textChanged connection below turns that into a modified
    // signal.
    connect(up, &QToolButton::clicked, this, [this] { StepInterval(1); });
    connect(down, &QToolButton::clicked, this, [this] { StepInterval(-1); });
    // These connections are made after the initial values are set, so filling the page from the
    // configuration does not report a modification.
    for (QLineEdit *edit : {address_, password_, interval_})
        connect(edit, &QLineEdit::textChanged, this, [this] { Q_EMIT modified(); });
    connect(port_, &QComboBox::currentTextChanged, this, [this] { Q_EMIT modified(); });
    connect(baudRate_, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT modified(); });

    auto *zenetGroup = new QGroupBox(this);
    auto *zenet = new QGridLayout(zenetGroup);
    zenet->addWidget(useZenet_, 0, 0, 1, 3);
    zenet->addWidget(new QLabel(tr("Server address (IP addr:port/rpcreceiver):"), zenetGroup), 1, 0, 1, 3);
    zenet->addWidget(address_, 2, 0, 1, 2);
    zenet->addWidget(test_, 2, 2);
    zenet->addWidget(new QLabel(tr("Password"), zenetGroup), 3, 0, 1, 3);
    zenet->addWidget(password_, 4, 0, 1, 2);
    zenet->addWidget(showPassword_, 4, 2);
    zenet->addWidget(sendOnAlarm_, 5, 0);
    zenet->addWidget(sendOnTimer_, 6, 0);
    auto *intervalRow = new QHBoxLayout;
    intervalRow->addWidget(new QLabel(tr("Timer interval, sec"), zenetGroup));
    intervalRow->addWidget(interval_);
    intervalRow->addWidget(intervalSpin_);
    intervalRow->addStretch();
    zenet->addLayout(intervalRow, 7, 0, 1, 3);
    // Column 1 takes the spare width, so the address and password fields widen while the Test and
    // "Show password" column keeps its size.
    zenet->setColumnStretch(1, 1);

    auto *gpsGroup = new QGroupBox(this);
    auto *gps = new QGridLayout(gpsGroup);
    gps->addWidget(gpsExternal_, 0, 0, 1, 2);
    gps->addWidget(new QLabel(tr("Virtual COM Port Name:"), gpsGroup), 1, 0);
    gps->addWidget(port_, 1, 1);
    gps->addWidget(new QLabel(tr("Baud Rate:"), gpsGroup), 2, 0);
    gps->addWidget(baudRate_, 2, 1);
    gps->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(zenetGroup);
    layout->addWidget(gpsGroup);
    layout->addStretch();
}

ReportingForm CProgramSettZENET::form() const {
    ReportingForm now;
    now.useZenet = useZenet_->isChecked();
    now.address = address_->text();
    now.password = password_->text();
    now.sendOnAlarm = sendOnAlarm_->isChecked();
    now.sendOnTimer = sendOnTimer_->isChecked();
    now.interval = interval_->text();
    now.gpsExternal = gpsExternal_->isChecked();
    now.port = port_->currentText();
    // No selection gives an empty rate, which checkForm refuses while the GPS group is enabled.
    now.baudRate = baudRate_->currentIndex() >= 0 ? baudRate_->currentText() : QString();
    // The enabled flags are read from one widget of each group; ShowEnabled always sets a group's
    // widgets together, so one stands for all.
    now.zenetEnabled = address_->isEnabled();
    now.intervalEnabled = interval_->isEnabled();
    now.gpsEnabled = port_->isEnabled();
    return now;
}

void CProgramSettZENET::ShowEnabled(const ReportingForm &form) {
    for (QWidget *widget : std::initializer_list<QWidget *>{address_, test_, password_, showPassword_,
                                                            sendOnAlarm_, sendOnTimer_})
        widget->setEnabled(form.zenetEnabled);
    interval_->setEnabled(form.intervalEnabled);
    intervalSpin_->setEnabled(form.intervalEnabled);
    port_->setEnabled(form.gpsEnabled);
    baudRate_->setEnabled(form.gpsEnabled);
}

// Each time the page becomes active the password shows masked.
void CProgramSettZENET::showEvent(QShowEvent *event) {
    // setChecked does not emit clicked, so OnShowPassword is not called and the echo mode is reset
    // directly.
    showPassword_->setChecked(false);
    password_->setEchoMode(QLineEdit::Password);
    QWidget::showEvent(event);
}

void CProgramSettZENET::OnShowPassword() {
    password_->setEchoMode(showPassword_->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void CProgramSettZENET::StepInterval(int delta) {
    // The qualified name calls the free text-stepping function, not this member, which would call
    // itself.
    interval_->setText(kr3950::StepInterval(interval_->text(), delta));
}

void CProgramSettZENET::OnTest() {
    // The test runs synchronously on this thread, so the wait cursor stays until TestZenetAddress
    // returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int message = TestZenetAddress(libraries_, config_, address_->text());
    QApplication::restoreOverrideCursor();
    // Only kServerConnected is reported as information; every other answer is shown as an error.
    ShowNumberedMessage(this, message,
                        message == kServerConnected ? MessageKind::Information : MessageKind::Error);
}

int CProgramSettZENET::Apply() {
    // A nonzero answer means checkForm refused a value and the configuration is unchanged; the
    // libraries are then left as they are.
    const int refused = StoreReportingSettings(form(), config_);
    if (refused == 0)
        libraries_.UnbindReportingLibraries();
    return refused;
}

} // namespace kr3950
