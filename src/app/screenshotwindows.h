#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace kr3950 {

class CKR2840MainFrame;
class CKR3950Doc;
class AppConfig;

// What a screenshot run needs to open a window of the program on its own.
struct ScreenshotContext {
    AppConfig &config;
    CKR3950Doc &document;
    CKR2840MainFrame &mainFrame;
    // Text after the window name's colon ("spectrum:SPECTRUM/A.xml" → "SPECTRUM/A.xml"), if any.
    QString argument;
    // $KR3950_SCREENSHOT_STEPS: window-specific steps applied before the picture (may be empty).
    QString steps;
};

// Opens the window named by $KR3950_SCREENSHOT_WINDOW ("NAME" or "NAME:ARGUMENT") non-modally,
// for a picture of it. nullptr (with a line on stderr) for an unknown name or a window that
// cannot be opened. Each window of the program adds its name here.
std::unique_ptr<QWidget> OpenScreenshotWindow(const QString &name, ScreenshotContext &context);

} // namespace kr3950
