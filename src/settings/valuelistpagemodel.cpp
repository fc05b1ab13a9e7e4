/*
 * Runs a page that edits a fixed number of numbered GAMMA.XML values through a list and one field.
 * The constructor builds a page-local item table from the generated paths and a row editor that
 * ties the list to the field. Fill loads the table, sets the field's format and range, fills the
 * list and shows the first entry. Store hands the editor's shown row back before saving the table.
 * Lookups by path or control id try the table and editor first and then fall back to the base
 * page.
 */
#include "settings/valuelistpagemodel.h"

#include "settings/comboparammodel.h"
#include "settings/fieldparammodel.h"
#include "settings/settingsitemtable.h"

namespace kr3950 {

namespace {

constexpr int kFirstEntry = 0;

// With parent DetectorParameters/Thresholds, prefix T and count 11, the paths run from
// DetectorParameters/Thresholds/T1 to DetectorParameters/Thresholds/T11, numbered from 1.
QStringList valuePaths(const ValueListLayout &layout) {
    QStringList paths;
    for (int n = 1; n <= layout.count; ++n)
        paths << QString::fromUtf16(layout.parent) + QLatin1Char('/') + QLatin1String(layout.prefix) +
                     QString::number(n);
    return paths;
}

} // namespace

ValueListPageModel::ValueListPageModel(SettingsPageContext context, const ValueListLayout &layout)
    : DetectorPageModel(context, kGammaXmlBit), layout_(layout),
      values_(kGammaXmlBit, valuePaths(layout), QStringList{QString()}) {
    auto &list = Add<ComboParamModel>(kListId);
    FieldParamModel &field = AddTableField(layout.field);
    editor_ =
        std::make_unique<TableRowEditor>(values_, list, std::vector<TableRowEditor::Field>{{&field, 0}});
    SetFocusId(kListId);
}

ValueListPageModel::~ValueListPageModel() = default;

void ValueListPageModel::Fill() {
    values_.Load(settings());
    SetFormatAndRange(*static_cast<FieldParamModel *>(control(layout_.field.id)), layout_.field);
    QStringList entries;
    for (int n = 1; n <= layout_.count; ++n)
        entries << QString::asprintf(layout_.entryFormat, n);
    editor_->list().SetEntries(entries);
    editor_->list().SetCurrent(kFirstEntry);
    editor_->Show(kFirstEntry);
}

void ValueListPageModel::Store() {
    editor_->MoveShown();
    values_.Save(settings(), layout_.fullStop ? -1 : 0);
}

ParamControlModel *ValueListPageModel::ShowItem(QStringView path) {
    int row = 0;
    int column = 0;
    // Paths outside the page's own table go to the base page.
    if (values_.Find(path, row, column))
        return editor_->ShowCell(row, column);
    return DetectorPageModel::ShowItem(path);
}

QString ValueListPageModel::ItemOf(int controlId) const {
    const QString item = editor_->ItemOf(controlId);
    // An empty answer means the editor does not know the control, so the base page is asked.
    return item.isEmpty() ? DetectorPageModel::ItemOf(controlId) : item;
}

void ValueListPageModel::OnParamChanged(ParamControlModel *sender) {
    if (sender == &editor_->list())
        FollowList(*editor_);
}

} // namespace kr3950
