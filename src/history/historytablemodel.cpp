/*
 * Presents the document's current day as a Qt table. Its rows are HistoryRowRef references built
 * by FillRows, and the cell texts are made on demand by a lazily created CHistoryRowWriter.
 * BuildColumns sets the columns for the GPS setting and empties the rows, so FillRows has to
 * follow it before anything is shown. The writer is rebuilt when the filter, units or coordinate
 * setting differ from those it was made with. The texts of the last drawn row are cached, since a
 * view asks for each column of a row in turn.
 */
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
    // Only the value 1 turns on the coordinate columns.
    withCoordinates_ = document_.config().showGpsInfo == 1;
    columns_ = HistoryColumns(withCoordinates_);
    rows_.clear();
    writer_.reset();
    cachedRow_ = -1;
    endResetModel();
}

void CHistoryTableModel::FillRows() {
    beginResetModel();
    rows_ = BuildHistoryRowIndex(document_.records(), document_.filter());
    writer_.reset(); // the texts of the current language
    cachedRow_ = -1;
    endResetModel();
}

qint64 CHistoryTableModel::RecordIndexOfRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return -1;
    return rows_[static_cast<std::size_t>(row)].recordIndex;
}

int CHistoryTableModel::rowCount(const QModelIndex &parent) const {
    // A flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CHistoryTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const CHistoryRowWriter &CHistoryTableModel::writer() const {
    HistoryRowOptions options;
    options.filter = document_.filter();
    options.sievertUnits = document_.config().sievertUnits;
    options.withCoordinates = withCoordinates_;
    options.time = HistoryTimeStyle::UserFormat;
    // The time style is the same for every writer made here, so it is left out of the comparison.
    const bool same = writer_ && writer_->options().filter == options.filter &&
                      writer_->options().sievertUnits == options.sievertUnits &&
                      writer_->options().withCoordinates == options.withCoordinates;
    if (!same) {
        writer_.emplace(options);
        // A new writer can write different texts, so the cached row is dropped.
        cachedRow_ = -1;
    }
    return *writer_;
}

QString CHistoryTableModel::cellText(int row, int column) const {
    // The writer is fetched before the cache check because rebuilding it resets cachedRow_,
    // forcing the row to be written again with the new settings.
    const CHistoryRowWriter &rowWriter = writer();
    if (row != cachedRow_) {
        // The cells come in the order of the columns.
        const HistoryRowRef ref = rows_[static_cast<std::size_t>(row)];
        std::string text;
        std::vector<std::size_t> cellEnds;
        rowWriter.AppendRow(text, document_.records(), ref.recordIndex, ref.part, &cellEnds);
        cachedCells_.clear();
        std::size_t start = 0;
        for (const std::size_t end : cellEnds) {
            cachedCells_.append(QString::fromUtf8(text.data() + start, static_cast<qsizetype>(end - start)));
            // The next cell starts one byte after the end offset, past the tab.
            start = end + 1;
        }
        cachedRow_ = row;
    }
    // A column the row has no cell for gives an empty string.
    return cachedCells_.value(column);
}

QVariant CHistoryTableModel::data(const QModelIndex &index, int role) const {
    // This row check is what keeps the unchecked indexing of rows_ in cellText in range.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const HistoryRowRef ref = rows_[static_cast<std::size_t>(index.row())];
    const HistoryEntry &record = document_.records().entry(ref.recordIndex);
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // Rows alternate two background colours by row number.
        return QBrush(QColor::fromRgb(index.row() % 2 == 0 ? kEvenRowBackground : kOddRowBackground));
    case Qt::ForegroundRole: {
        const std::optional<unsigned> rgb =
            CEventCatalogue::RgbOfColour(CEventCatalogue::TextColourOfCode(record.code));
        // A colour without an RGB value gives no brush, so the view uses its default text colour.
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
