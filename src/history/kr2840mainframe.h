#pragma once

#include <QMainWindow>

namespace kr3950 {

// The program's main window.
class CKR2840MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CKR2840MainFrame(QWidget *parent = nullptr);
};

} // namespace kr3950
