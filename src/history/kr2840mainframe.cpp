#include "history/kr2840mainframe.h"

#include "app/stringtable.h"

namespace kr3950 {

namespace {
constexpr int kApplicationTitle = 57344;
}

CKR2840MainFrame::CKR2840MainFrame(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(Text(kApplicationTitle));
    resize(1024, 700);
}

} // namespace kr3950
