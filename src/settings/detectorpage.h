#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// The window of a detector page. A list change that a shown field refuses (its value cannot go
// into the page's table) shows message 149 and leaves the focus on that field, which is marked.
class CDetectorPage : public CSettingsPage {
    Q_OBJECT
public:
    CDetectorPage(SettingsPageModel &model, int dialogId, const char *context, std::span<const PageRow> rows,
                  QWidget *parent = nullptr);
    ~CDetectorPage() override;

protected:
    // Moves the rows of the page's first grid from its `firstMoved`-th field on beside the fields
    // above them, so that a page of many fields stays low; the tab order stays the model's.
    void FoldRows(int firstMoved);

private:
    void SelectionRefused(int controlId);
};

} // namespace kr3950
