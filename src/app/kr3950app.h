#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace kr3950 {

class AppConfig;
class CKR2840MainFrame;
class CKR3950Doc;
class KR3950Library;

// The GUI program's start: language pack, application title, the document (which must read the
// instrument's settings files) and the main window. The configuration record and the instance
// lock come before it (main).
class CKR3950App {
public:
    CKR3950App(AppConfig &config, const KR3950Library &library);
    ~CKR3950App();

    // False when the program must end: the document could not read the settings files (it has
    // shown its message). Otherwise the main window is shown.
    bool InitInstance();

    // Where Qt's own translations are read from at start; Qt's translations folder unless set.
    void SetQtTranslationsFolder(const QString &folder) { qtTranslationsFolder_ = folder; }

    CKR3950Doc *document() const { return document_.get(); }
    CKR2840MainFrame *mainFrame() const { return mainFrame_.get(); }

    // With KR3950_SCREENSHOT=<file.png> set, the shown main window saves a picture of itself there
    // once it has been painted and the program ends. With KR3950_SCREENSHOT_WINDOW=NAME[:ARG] the
    // named window is opened over it and pictured instead.
    void ScheduleScreenshot(const QString &path);

private:
    void LoadLanguagePack();

    AppConfig &config_;
    const KR3950Library &library_;
    QString qtTranslationsFolder_;
    std::unique_ptr<CKR3950Doc> document_;
    std::unique_ptr<CKR2840MainFrame> mainFrame_;
    std::unique_ptr<QWidget> screenshotWindow_;
};

} // namespace kr3950
