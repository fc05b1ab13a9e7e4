#include "history/historytablemodel.h"

#include "app/appconfig.h"
#include "app/decimalformat.h"
#include "history/kr3950doc.h"

#include <QBrush>
#include <QColor>

namespace kr3950 {

CHistoryTableModel::CHistoryTableModel(const CKR3950Doc &document, QObject *parent)
    : QAbstractTableModel(parent), document_(document) {
    columns_ = HistoryColumns(false);
}

void CHistoryTableModel::BuildColumns() {
    beginResetModel();
    withCoordinates_ = document_.config().showGpsInfo == 1;
    columns_ = HistoryColumns(withCoordinates_);
    rows_.clear();
    cachedRow_ = -1;
    endResetModel();
}

void CHistoryTableModel::FillRows() {
    beginResetModel();
    rows_ = BuildHistoryRowIndex(document_.records(), document_.filter());
    cachedRow_ = -1;
    endResetModel();
}

qint64 CHistoryTableModel::RecordIndexOfRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return -1;
    return rows_[static_cast<std::size_t>(row)].recordIndex;
}

int CHistoryTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CHistoryTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const HistoryTableRow &CHistoryTableModel::rowTexts(int row) const {
    if (row != cachedRow_) {
        cachedTexts_ = HistoryRowAt(document_.records(), rows_[static_cast<std::size_t>(row)],
                                    document_.filter(), document_.config().sievertUnits, withCoordinates_);
        cachedRow_ = row;
    }
    return cachedTexts_;
}

QString CHistoryTableModel::cellText(int row, HistoryColumn column) const {
    const HistoryTableRow &texts = rowTexts(row);
    switch (column) {
    case HistoryColumn::Time:
        return CDecimalFormat::FormatTimeOfDay(texts.time);
    case HistoryColumn::Event:
        return texts.eventText;
    case HistoryColumn::Value:
        return texts.valueText;
    case HistoryColumn::Longitude:
        return texts.longitudeText;
    case HistoryColumn::Latitude:
        return texts.latitudeText;
    case HistoryColumn::Mark:
        return texts.markText;
    }
    return {};
}

QVariant CHistoryTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const HistoryRowRef ref = rows_[static_cast<std::size_t>(index.row())];
    const HistoryRecord &record = document_.records()[ref.recordIndex];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), columns_[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        return QBrush(QColor::fromRgb(index.row() % 2 == 0 ? kEvenRowBackground : kOddRowBackground));
    case Qt::ForegroundRole: {
        const std::optional<unsigned> rgb =
            CEventCatalogue::RgbOfColour(CEventCatalogue::TextColourOfCode(record.code));
        return rgb ? QVariant(QBrush(QColor::fromRgb(*rgb))) : QVariant();
    }
    case kRecordIndexRole:
        return static_cast<qlonglong>(ref.recordIndex);
    case kEventCodeRole:
        return QString(QChar(record.code));
    default:
        return {};
    }
}

QVariant CHistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return HistoryColumnHeader(columns_[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

} // namespace kr3950
