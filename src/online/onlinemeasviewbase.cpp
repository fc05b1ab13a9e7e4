#include "online/onlinemeasviewbase.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "online/trendchart.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTimer>

namespace kr3950 {

namespace {

constexpr int kPollPeriodMs = 500;
constexpr int kGammaChart = 1030;
// The windows' own fonts: bold Arial with a line height of 16 and of 48 pixels.
constexpr int kSmallFontHeight = 16;
constexpr int kBigFontHeight = 48;
constexpr const char *kFontFamily = "Arial";

// Bold Arial whose line (ascent plus descent) is `lineHeight` pixels, as a font created with that
// cell height is: the pixel size is the em size, which is less than the line.
QFont lineHeightFont(int lineHeight) {
    QFont font{QLatin1String(kFontFamily)};
    font.setBold(true);
    // The largest pixel size whose line fits.
    for (int pixels = lineHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= lineHeight)
            break;
    }
    return font;
}

Qt::Alignment alignmentOf(OnlineTextAlignment alignment) {
    switch (alignment) {
    case OnlineTextAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case OnlineTextAlignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case OnlineTextAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

COnlineMeasViewBase::COnlineMeasViewBase(const OnlineWindowLayout &layout, const AppConfig &config,
                                         OnlineState &state, OnlineReader reader, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      layout_(layout), config_(config), state_(state), reader_(std::move(reader)),
      poll_(OnlinePollSettings{layout.neutronChannel, config.searchModeEnabled, config.sievertUnits,
                               DateTimeStyle::UserLocale}),
      timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("dialog%1").arg(layout.templateId));
    setWindowTitle(Text(layout.templateId));
    setFixedSize(WindowPixelSize(layout));
    CreateControls();
    // Every text "N/A" and no failed polls (the poll starts so), then the timer and the charts.
    poll_.Reset();
    timer_->setObjectName(QStringLiteral("pollTimer"));
    timer_->setInterval(kPollPeriodMs);
    connect(timer_, &QTimer::timeout, this, &COnlineMeasViewBase::PollOnlineData);
    timer_->start();
    TransferTexts();
    MakeTrendBuffers();
}

COnlineMeasViewBase::~COnlineMeasViewBase() = default;

void COnlineMeasViewBase::CreateControls() {
    const QFont smallFont = lineHeightFont(kSmallFontHeight);
    const QFont bigFont = lineHeightFont(kBigFontHeight);
    for (const OnlineControl &control : layout_.controls) {
        QWidget *widget = nullptr;
        switch (control.kind) {
        case OnlineControlKind::GroupBox:
            widget = new QGroupBox(tr(control.title), this);
            break;
        case OnlineControlKind::TrendChart: {
            const bool gamma = control.id == kGammaChart;
            auto *chart = new CTrendChart(gamma ? poll_.gammaTrend() : poll_.neutronTrend(), this);
            (gamma ? gammaChart_ : neutronChart_) = chart;
            widget = chart;
            break;
        }
        case OnlineControlKind::Text: {
            auto *label = new QLabel(this);
            label->setAlignment(alignmentOf(control.alignment));
            label->setFont(control.font == OnlineFont::Big ? bigFont : smallFont);
            texts_[control.id] = label;
            widget = label;
            break;
        }
        }
        widget->setObjectName(OnlineControlObjectName(control));
        widget->setGeometry(ControlPixelRect(control));
        // Count rate and temperature only in the technological mode.
        widget->setVisible(IsOnlineControlShown(control.id, config_.technologicalMode));
        if (control.kind != OnlineControlKind::TrendChart)
            colourable_.emplace_back(control.id, widget);
    }
}

void COnlineMeasViewBase::MakeTrendBuffers() {
    const QSize gamma = gammaChart_ != nullptr ? gammaChart_->size() : QSize();
    const QSize neutron = neutronChart_ != nullptr ? neutronChart_->size() : QSize();
    poll_.MakeTrendBuffers(gamma.width(), gamma.height(), neutron.width(), neutron.height());
}

void COnlineMeasViewBase::PollOnlineData() {
    const bool read = poll_.PollOnlineData(state_, reader_);
    TransferTexts();
    if (!read)
        return;
    for (CTrendChart *chart : {gammaChart_, neutronChart_}) {
        if (chart != nullptr)
            chart->repaint();
    }
}

void COnlineMeasViewBase::TransferTexts() {
    for (const auto &[id, label] : texts_)
        label->setText(OnlineControlText(poll_.texts(), id).value_or(QString()));
    ApplyAlarmColours();
}

void COnlineMeasViewBase::ApplyAlarmColours() {
    const int alarm = poll_.alarmShown() ? 1 : 0;
    if (alarm == alarmColoured_)
        return;
    alarmColoured_ = alarm;
    for (const auto &[id, widget] : colourable_) {
        const std::optional<unsigned> rgb = OnlineControlTextRgb(id, alarm != 0);
        if (!rgb) {
            widget->setPalette(QPalette()); // the window's own colours again
            continue;
        }
        QPalette palette = widget->palette();
        // Labels draw with WindowText, group box titles with Text.
        palette.setColor(QPalette::WindowText, QColor::fromRgb(*rgb));
        palette.setColor(QPalette::Text, QColor::fromRgb(*rgb));
        widget->setPalette(palette);
    }
}

// Enter closes the window as Esc does, though it has no buttons.
void COnlineMeasViewBase::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A new size starts the trend anew; the frame is fixed, so this happens as the window appears.
void COnlineMeasViewBase::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    if (!event->size().isEmpty())
        MakeTrendBuffers();
}

} // namespace kr3950
