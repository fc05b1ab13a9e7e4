#pragma once

#include "settings/detectorpagemodel.h"
#include "settings/pageitemtable.h"
#include "settings/tableroweditor.h"

#include <memory>

namespace kr3950 {

// What a page of numbered values edits: the items `parent`/`prefix`1 ... `prefix`count, their
// list entries (`entryFormat` with the number) and the one field that shows the chosen value.
struct ValueListLayout {
    const char16_t *parent;
    const char *prefix;
    int count;
    const char *entryFormat;
    NumberFieldRow field; // its path is not used
    bool fullStop;        // values go back with a comma turned into a full stop
};

// A page of numbered values of GAMMA.XML edited through a list (1012, focused) and one field
// (1010) over the page's own copy of the values; the first entry is shown at start.
class ValueListPageModel : public DetectorPageModel {
public:
    static constexpr int kListId = 1012;

    ValueListPageModel(SettingsPageContext context, const ValueListLayout &layout);
    ~ValueListPageModel() override;

    const PageItemTable &values() const { return values_; }

    ParamControlModel *ShowItem(QStringView path) override;
    QString ItemOf(int controlId) const override;

protected:
    void Fill() override;
    void Store() override;
    void OnParamChanged(ParamControlModel *sender) override;

private:
    const ValueListLayout &layout_;
    PageItemTable values_;
    std::unique_ptr<TableRowEditor> editor_;
};

} // namespace kr3950
