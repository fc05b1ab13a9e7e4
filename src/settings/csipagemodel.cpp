/*
 * Models the CsI detector page, which has six single number fields stored straight to items and
 * two tables: temperature points and autocalibration sources. Each table is shown through a
 * drop-down list and a TableRowEditor that places one row in a set of fields. Fill loads both
 * tables and shows the point nearest the instrument temperature and the first source. Store first
 * calls MoveShown on both editors, then saves the tables and the single fields. ShowItem and
 * ItemOf search the tables before falling back to the detector page.
 */
#include "settings/csipagemodel.h"

#include "settings/comboparammodel.h"
#include "settings/fieldparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"

#include "app/appconfig.h"

#include <algorithm>
#include <cmath>

namespace kr3950 {

namespace {

constexpr int kSerialRow = 0;
constexpr int kSigmaRow = 1;
constexpr int kSigmaSpin = 1015;
constexpr int kTemperatureList = 1020;
constexpr int kSourceList = 1030;
constexpr int kSourceNameColumn = 0;
constexpr int kFirstSource = 0;

// The fields of a temperature point, in page order, and the point's items they show.
constexpr NumberFieldRow kPointRows[] = {
    {1009, u"A", "%0.2f", 0, 0},  {1010, u"B", "%0.4f", 0, 0},  {1011, u"dFWHM", "%0.3f", 0, 0},
    {1016, u"K1", "%0.3f", 0, 0}, {1019, u"K2", "%0.3f", 0, 0},
};

// The fields of an autocalibration source, in page order; the source's name is its list entry.
constexpr NumberFieldRow kSourceRows[] = {
    {1027, u"AutoCalMin1", nullptr, 0, 0},     {1028, u"AutoCalMax1", nullptr, 0, 0},
    {1033, u"AutoCalEner1", "%0.2f", 0, 0},    {1031, u"AutoCalMin2", nullptr, 0, 0},
    {1032, u"AutoCalMax2", nullptr, 0, 0},     {1034, u"AutoCalEner2", "%0.2f", 0, 0},
    {1029, u"AutoCalFWHMcoef", "%0.3f", 0, 0},
};

QStringList pointPaths() {
    QStringList paths;
    for (int n = 1; n <= CsIPageModel::kTemperaturePoints; ++n)
        paths << QStringLiteral("CalibrationData/P%1").arg(n);
    return paths;
}

QStringList sourcePaths() {
    return {QStringLiteral("AutoCalTable/Source1"), QStringLiteral("AutoCalTable/Source2"),
            QStringLiteral("AutoCalTable/Source3")};
}

// The rows' item names become the table's column names in page order, so column i holds field i.
QStringList columnNames(const NumberFieldRow *first, const NumberFieldRow *last) {
    QStringList names;
    for (const NumberFieldRow *row = first; row != last; ++row)
        names << QString::fromUtf16(row->path);
    return names;
}

} // namespace

// In store order after the tables; Serial only when its field is enabled.
const std::array<NumberFieldRow, 6> CsIPageModel::kSingleRows = {{
    {1008, u"DetectorParameters/Serial", nullptr, 0, 0},
    {1013, u"DetectorParameters/Sigma", "%0.1f", 1, 9.9},
    {1012, u"DetectorParameters/Calibration/FWHM1", "%0.3f", 0, 0},
    {1014, u"DetectorParameters/Calibration/ENER1", "%0.2f", 0, 0},
    {1017, u"DetectorParameters/Calibration/FWHM2", "%0.3f", 0, 0},
    {1018, u"DetectorParameters/Calibration/ENER2", "%0.2f", 0, 0},
}};

CsIPageModel::CsIPageModel(SettingsPageContext context)
    : DetectorPageModel(context, kGammaXmlBit),
      points_(kGammaXmlBit, pointPaths(), columnNames(std::begin(kPointRows), std::end(kPointRows))),
      sources_(kGammaXmlBit, sourcePaths(),
               QStringList{QStringLiteral("AutoCalSource")} +
                   columnNames(std::begin(kSourceRows), std::end(kSourceRows))) {
    for (std::size_t i = 0; i < kSingleRows.size(); ++i) {
        singles_[i] = &AddNumberField(kSingleRows[i]);
        // The Sigma spin box is created right after the Sigma field, and Fill passes it to
        // FillFromItem together with that field.
        if (int(i) == kSigmaRow)
            sigmaSpin_ = &Add<SpinParamModel>(kSigmaSpin);
    }
    auto &temperatures = Add<ComboParamModel>(kTemperatureList);
    std::vector<TableRowEditor::Field> pointFields;
    for (std::size_t i = 0; i < std::size(kPointRows); ++i)
        pointFields.push_back({&AddTableField(kPointRows[i]), int(i)});
    pointEditor_ = std::make_unique<TableRowEditor>(points_, temperatures, std::move(pointFields));

    auto &sourceList = Add<ComboParamModel>(kSourceList);
    std::vector<TableRowEditor::Field> sourceFields;
    for (std::size_t i = 0; i < std::size(kSourceRows); ++i)
        sourceFields.push_back({&AddTableField(kSourceRows[i]), int(i) + 1});
    sourceEditor_ = std::make_unique<TableRowEditor>(sources_, sourceList, std::move(sourceFields));
    SetFocusId(kSingleRows[kSigmaRow].id);
}

CsIPageModel::~CsIPageModel() = default;

// Entries are signed degrees written with %+d, so zero appears as "+0".
QStringList CsIPageModel::TemperatureEntries() {
    QStringList entries;
    for (int n = 0; n < kTemperaturePoints; ++n)
        entries << QString::asprintf("%+d", kLowestTemperature + kTemperatureStep * n);
    return entries;
}

int CsIPageModel::FirstTemperaturePoint(int celsius) {
    // Entry n stands for -24 + 4n degrees: n = round((T + 24) / 4), halves up.
    const double index = std::floor(double(celsius - kLowestTemperature) / kTemperatureStep + 0.5);
    return int(std::clamp(index, 0.0, double(kTemperaturePoints - 1)));
}

void CsIPageModel::Fill() {
    const bool technological = config().technologicalMode != 0;
    // Serial can be edited only in technological mode. Otherwise Store skips it and its item keeps
    // its value.
    singles_[kSerialRow]->SetEnabled(technological);
    for (std::size_t i = 0; i < kSingleRows.size(); ++i)
        FillFromItem(*singles_[i], kSingleRows[i], int(i) == kSigmaRow ? sigmaSpin_ : nullptr);

    // The table fields get their formats and ranges here rather than through FillFromItem, because
    // their values come from the loaded tables.
    points_.Load(settings());
    sources_.Load(settings());
    for (const NumberFieldRow &row : kPointRows)
        SetFormatAndRange(*static_cast<FieldParamModel *>(control(row.id)), row);
    for (const NumberFieldRow &row : kSourceRows)
        SetFormatAndRange(*static_cast<FieldParamModel *>(control(row.id)), row);

    pointEditor_->list().SetEntries(TemperatureEntries());
    // The point list opens at the entry nearest the configured instrumentTemperature.
    const int first = FirstTemperaturePoint(config().instrumentTemperature);
    pointEditor_->list().SetCurrent(first);
    pointEditor_->Show(first);
    // The source list's entries are the table's name column, so sources are picked by name.
    sourceEditor_->list().SetEntries(sources_.Column(kSourceNameColumn));
    sourceEditor_->list().SetCurrent(kFirstSource);
    sourceEditor_->Show(kFirstSource);
}

void CsIPageModel::Store() {
    // MoveShown is called on both editors before the tables are saved.
    pointEditor_->MoveShown();
    sourceEditor_->MoveShown();
    points_.Save(settings());
    sources_.Save(settings(), kSourceNameColumn);
    for (std::size_t i = 0; i < kSingleRows.size(); ++i) {
        if (int(i) != kSerialRow || singles_[i]->enabled())
            StoreToItem(*singles_[i], kSingleRows[i]);
    }
}

ParamControlModel *CsIPageModel::ShowItem(QStringView path) {
    int row = 0;
    int column = 0;
    // A path inside either table is answered by that table's editor with ShowCell for the cell's
    // row and column. Any other path goes to the detector page.
    if (points_.Find(path, row, column))
        return pointEditor_->ShowCell(row, column);
    if (sources_.Find(path, row, column))
        return sourceEditor_->ShowCell(row, column);
    return DetectorPageModel::ShowItem(path);
}

QString CsIPageModel::ItemOf(int controlId) const {
    // The table editors are asked first. An empty answer from both means the id belongs to neither
    // table.
    for (const TableRowEditor *editor : {pointEditor_.get(), sourceEditor_.get()}) {
        const QString item = editor->ItemOf(controlId);
        if (!item.isEmpty())
            return item;
    }
    return DetectorPageModel::ItemOf(controlId);
}

// Only a change in either list is handled, through FollowList with that list's editor. Other
// senders, field edits among them, are not acted on here.
void CsIPageModel::OnParamChanged(ParamControlModel *sender) {
    if (sender == &pointEditor_->list())
        FollowList(*pointEditor_);
    else if (sender == &sourceEditor_->list())
        FollowList(*sourceEditor_);
}

} // namespace kr3950
