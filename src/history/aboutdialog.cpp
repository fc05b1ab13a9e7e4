/*
 * Builds the About dialog: three labels stacked vertically, then an OK button whose accepted
 * signal closes the dialog. The labels show the application title, the software version and the
 * firmware version taken from the config. Each label's object name is "static" followed by its id.
 */
#include "history/aboutdialog.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "maintenance/fileversion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

constexpr int kSoftwareVersionText = 109;
constexpr int kCaption = 110;
constexpr int kFirmwareVersionText = 166;
constexpr int kApplicationTitle = 57344;

QLabel *addStatic(QWidget *dialog, QVBoxLayout *layout, int id, const QString &text) {
    auto *label = new QLabel(text, dialog);
    label->setObjectName(QStringLiteral("static%1").arg(id));
    layout->addWidget(label);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(const AppConfig &config, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dialog100"));
    setWindowTitle(Text(kCaption));
    auto *layout = new QVBoxLayout(this);
    addStatic(this, layout, 1002, Text(kApplicationTitle));
    // When FormatFileVersion gives no value, the version label stays empty.
    addStatic(this, layout, 1001,
              FormatFileVersion(QString(), Text(kSoftwareVersionText)).value_or(QString()));
    addStatic(this, layout, 1003, Text(kFirmwareVersionText) + QLatin1Char(' ') + config.firmwareVersion);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);
    layout->addWidget(buttons);
}

} // namespace kr3950
