#pragma once

#include "spectrum/spectrumplot.h"
#include "spectrum/spectrumrecord.h"

#include <QDialog>

#include <map>

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;

namespace kr3950 {

class AppConfig;
class KR3950Library;
class SpectrumPlotWidget;

// The spectrum window (dialog 333 with menu 334): the plot of one spectrum above its information
// text, with Open, Save As and Delete. Run modally on a record the caller keeps until it closes;
// the caller's record is never changed (Open reads into the window's own record).
class CSpectrumView : public QDialog {
    Q_OBJECT
public:
    CSpectrumView(const SpectrumRecord &record, const AppConfig &config, const KR3950Library &library,
                  QWidget *parent = nullptr);
    ~CSpectrumView() override;

    // Shows a record: plot, report, caption. The channel window is left to the caller.
    void BindSpectrum(const SpectrumRecord &record);
    const SpectrumRecord &shownRecord() const { return *shown_; }
    SpectrumPlot &plot() { return plot_; }
    SpectrumPlotWidget *plotWidget() const { return plotWidget_; }
    // The action of a command id (32798 …); nullptr for an unknown id.
    QAction *action(int commandId) const;

    // Reads a file into the window's own record and shows it whole; false (nothing changed) when
    // it is not a spectrum file.
    bool OpenSpectrumFile(const QString &path);

    void OnOpen();
    void OnSaveAs();
    void OnDelete();
    void OnExportPlot();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void LayOut();
    void UpdateCaption();
    void FocusReport();
    void Redraw();
    void RunPlotCommand(void (SpectrumPlot::*command)());
    // The plot as a PNG or SVG picture (by the file's extension); false when it cannot be written.
    bool WritePlotPicture(const QString &target) const;

    const AppConfig &config_;
    const KR3950Library &library_;
    SpectrumPlot plot_;
    const SpectrumRecord *shown_ = nullptr;
    SpectrumRecord ownRecord_;
    std::map<int, QAction *> actions_;
    QAction *nuclideLines_ = nullptr;
    QAction *exportPlot_ = nullptr;
    QMenuBar *menuBar_ = nullptr;
    QToolBar *toolBar_ = nullptr;
    SpectrumPlotWidget *plotWidget_ = nullptr;
    QPlainTextEdit *report_ = nullptr;
    QSize laidOutSize_;
};

} // namespace kr3950
