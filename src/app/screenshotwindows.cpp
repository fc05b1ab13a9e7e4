#include "app/screenshotwindows.h"

#include <cstdio>

namespace kr3950 {

std::unique_ptr<QWidget> OpenScreenshotWindow(const QString &name, ScreenshotContext &context) {
    (void)context;
    // Each window adds a branch: if (name == u"spectrum") return ...;
    std::fprintf(stderr, "kr3950: no window named \"%s\" to take a picture of\n", qPrintable(name));
    return nullptr;
}

} // namespace kr3950
