#include "app/screenshotwindows.h"

#include "history/kr3950doc.h"
#include "settings/deviceset.h"

#include <cstdio>

namespace kr3950 {

std::unique_ptr<QWidget> OpenScreenshotWindow(const QString &name, ScreenshotContext &context) {
    // Each window adds a branch: if (name == u"spectrum") return ...;
    // settings[:CLASS]: the instrument settings sheet on the page of that class (else the first).
    if (name == u"settings") {
        auto sheet = std::make_unique<CDeviceSet>(context.document.settings(), context.config);
        const int index = context.argument.isEmpty() ? 0 : sheet->model().IndexOf(context.argument);
        if (index < 0) {
            std::fprintf(stderr, "kr3950: the settings sheet has no page \"%s\"\n",
                         qPrintable(context.argument));
            return nullptr;
        }
        sheet->SetActivePage(index);
        return sheet;
    }
    std::fprintf(stderr, "kr3950: no window named \"%s\" to take a picture of\n", qPrintable(name));
    return nullptr;
}

} // namespace kr3950
